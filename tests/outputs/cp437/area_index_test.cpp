/*
 * Checks the framed index of areas: a title row, a divider and a row for each area, 77 characters
 * wide inside the frame. Index fills an AreaTable with the given names and returns the bytes
 * WriteAreaIndex produced, which are compared whole with rows built by Row and Blanks.
 */
#include "outputs/cp437/area_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::ListingUnderTest;

const std::string kEnd = "\r\n";

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

const std::string kI1 = "\xC9" + std::string(77, '\xCD') + "\xBB" + kEnd;
const std::string kI3 = "\xCC" + std::string(77, '\xCD') + "\xB9" + kEnd;
const std::string kI5 = "\xC8" + std::string(77, '\xCD') + "\xBC" + kEnd;

std::string Row(const std::string& inner) { return "\xBA" + inner + "\xBA" + kEnd; }

std::string Index(const Settings& settings, const std::vector<std::string>& names) {
  AreaTable areas;
  areas.Prepare();
  for (const std::string& name : names) {
    // Each name gets the same path, so the expected rows also rely on AddPath adding an area for a
    // repeated path.
    areas.AddPath("C:\\FILES");
    areas.Slot(areas.AreaCount()).AreaName = name;
  }
  ListingUnderTest listing;
  WriteAreaIndex(listing.out, settings, areas);
  return listing.Written();
}

TEST(WriteAreaIndexTest, NoAreasAndNoTitle) {
  EXPECT_EQ(Index(Settings{}, {}), kEnd + kEnd + kI1 + Row(Blanks(77)) + kI3 + kI5 + kEnd + kEnd);
}

TEST(WriteAreaIndexTest, NamesAreWrittenAsStoredOnePerRow) {
  const std::string name46(46, 'N');
  const std::vector<std::string> names = {"Utilities", "", name46, "  Games "};
  // A name follows one blank and keeps its own: the two leading blanks of Games become three. An
  // empty name still takes a row.
  const std::string rows = Row(" Utilities" + Blanks(67)) + Row(Blanks(77)) +
                           Row(" " + name46 + Blanks(30)) + Row("   Games " + Blanks(68));
  Settings settings;
  settings.IndexTitle = " File Areas ";
  EXPECT_EQ(Index(settings, names), kEnd + kEnd + kI1 +
                                        Row(Blanks(33) + "File Areas" + Blanks(34)) + kI3 + rows +
                                        kI5 + kEnd + kEnd);
}

TEST(WriteAreaIndexTest, ColourComesFirstAndALongTitleIsCut) {
  Settings settings;
  settings.Colors = true;
  settings.AreaIndexColor = "1;32";
  settings.IndexTitle = std::string(76, 't') + "uv";
  // The colour precedes even the two empty lines. Of the 78 title characters 77 fit, so the v is
  // dropped.
  EXPECT_EQ(Index(settings, {"A"}), "\x1b[1;32m" + kEnd + kEnd + kI1 +
                                        Row(std::string(76, 't') + "u") + kI3 +
                                        Row(" A" + Blanks(75)) + kI5 + kEnd + kEnd);
}

}  // namespace
}  // namespace orbilex
