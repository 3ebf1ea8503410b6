/*
 * Pins, byte for byte, the header box with the centred area name and the box with the totals of
 * bytes and files. The expected lines are built from frame bytes by the constants and small
 * helpers, while Header and Totals run the writers against a ListingUnderTest and return what was
 * written. A framed line is 79 characters and a two-byte line end, so the tests check their own
 * expectation for 81 bytes before they compare the output.
 */
#include "outputs/cp437/area_frames.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::ListingUnderTest;

const std::string kEnd = "\r\n";

std::string Blanks(std::size_t n) { return std::string(n, ' '); }
std::string Run(std::size_t n, char c) { return std::string(n, c); }

const std::string kH1 = "\xC9" + Run(77, '\xCD') + "\xBB" + kEnd;
// The three columns are 11, 7 and 57 wide; with the two dividers they fill the 77 places between
// the outer frame bytes.
const std::string kH3 =
    "\xCC" + Run(11, '\xCD') + "\xCB" + Run(7, '\xCD') + "\xCB" + Run(57, '\xCD') + "\xB9" + kEnd;
const std::string kH4 = "\xBA" + Blanks(3) + "FILES" + Blanks(3) + "\xBA BYTES \xBA" + Blanks(23) +
                        "DESCRIPTION" + Blanks(23) + "\xBA" + kEnd;
const std::string kH5 =
    "\xC8" + Run(11, '\xCD') + "\xCA" + Run(7, '\xCD') + "\xCA" + Run(57, '\xCD') + "\xBC" + kEnd;
const std::string kT1 = "\xDA" + Run(77, '\xC4') + "\xBF" + kEnd;
const std::string kT3 = "\xC0" + Run(77, '\xC4') + "\xD9" + kEnd;

std::string H2(std::size_t left, const std::string& name, std::size_t right) {
  return "\xBA" + Blanks(left) + name + Blanks(right) + "\xBA" + kEnd;
}

std::string Header(const Settings& settings, const std::string& area_name) {
  AreaTable areas;
  areas.Prepare();
  areas.AddPath("C:\\A");
  areas.AddPath("C:\\B");
  // The name goes to the second of two areas, so a header that took the first one would fail the
  // comparison.
  areas.Slot(2).AreaName = area_name;
  ListingUnderTest listing;
  WriteAreaHeader(listing.out, settings, areas, 2);
  return listing.Written();
}

TEST(WriteAreaHeaderTest, FramesTheCentredAreaName) {
  struct Case {
    std::string name;
    std::string h2;
  };
  // With 46 characters 31 blanks are left, which split into 15 and 16: the odd blank goes to the
  // right.
  const std::string name46(46, 'N');
  const Case cases[] = {
      {"Utilities", H2(34, "Utilities", 34)},
      {name46, H2(15, name46, 16)},
      {"   Games  ", H2(36, "Games", 36)},  // the header trims the name
      {"", H2(38, " ", 38)},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(c.h2.size(), 81u) << c.name;
    EXPECT_EQ(Header(Settings{}, c.name), kEnd + kH1 + c.h2 + kH3 + kH4 + kH5 + kEnd) << c.name;
  }
}

TEST(WriteAreaHeaderTest, ColourLeadsTheTopLineWithoutReset) {
  Settings settings;
  settings.AreaHeaderColor = "1;37";
  const std::string plain = kH1 + H2(34, "Utilities", 34) + kH3 + kH4 + kH5 + kEnd;
  EXPECT_EQ(Header(settings, "Utilities"), kEnd + plain);
  // The escape sequence follows the leading empty line and comes just before the frame.
  settings.Colors = true;
  EXPECT_EQ(Header(settings, "Utilities"), kEnd + "\x1b[1;37m" + plain);
}

std::string Totals(const Settings& settings, std::int64_t files, std::uint64_t bytes) {
  ListingUnderTest listing;
  WriteAreaTotals(listing.out, settings, files, bytes);
  return listing.Written();
}

std::string T2(const std::string& centred) { return "\xB3" + centred + "\xB3" + kEnd; }

TEST(WriteAreaTotalsTest, BoxStatesBytesThenFiles) {
  struct Case {
    const char *sb1, *sb2, *sb3;
    std::int64_t files;
    std::uint64_t bytes;
    std::string t2;
  };
  const std::string x70(70, 'x');
  // Single blanks join the parts before centring. With empty strings the text is a blank, 0, two
  // blanks, 0 and a blank, six characters, so the other 71 places split into 35 and 36 and the
  // first digit follows 36 blanks. The second case has a byte count above the signed 32-bit range.
  const Case cases[] = {
      {"", "", "", 0, 0, T2(Blanks(36) + "0  0" + Blanks(37))},
      {"Total:", "bytes in", "files", 12, 3221225472,
       T2(Blanks(21) + "Total: 3221225472 bytes in 12 files" + Blanks(21))},
      {x70.c_str(), "yyyy", "zzzz", 3, 12345, T2(x70 + " 12345 ")},  // first 77 characters
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.ShowBytesArea = true;
    settings.SbString1 = c.sb1;
    settings.SbString2 = c.sb2;
    settings.SbString3 = c.sb3;
    ASSERT_EQ(c.t2.size(), 81u) << c.sb1;
    EXPECT_EQ(Totals(settings, c.files, c.bytes), kEnd + kT1 + c.t2 + kT3 + kEnd + kEnd + kEnd)
        << c.sb1;
  }
}

TEST(WriteAreaTotalsTest, WithoutTheBoxOnlyTwoEmptyLinesCloseTheBlock) {
  Settings settings;
  // Colours are on, yet no escape is expected, because the colour belongs to the box and
  // ShowBytesArea is not switched on here.
  settings.Colors = true;
  settings.ShowBytesColor = "33";
  EXPECT_EQ(Totals(settings, 5, 500), kEnd + kEnd);
}

TEST(WriteAreaTotalsTest, ColourLeadsTheTopLine) {
  Settings settings;
  settings.ShowBytesArea = true;
  settings.Colors = true;
  settings.ShowBytesColor = "33";
  EXPECT_EQ(
      Totals(settings, 1, 10),
      kEnd + "\x1b[33m" + kT1 + T2(Blanks(36) + "10  1" + Blanks(36)) + kT3 + kEnd + kEnd + kEnd);
}

}  // namespace
}  // namespace orbilex
