/*
 * Checks the line of download times at 2400, 9600 and 14400, from the minutes and seconds format
 * up to the indent. TimeLine runs WriteDownloadTimes with a given column and size and returns the
 * written line, so one table varies the size and another the column.
 */
#include "outputs/cp437/download_time.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::ListingUnderTest;

TEST(FormatMinSecTest, EachPartHasAtLeastTwoDigits) {
  struct Case {
    std::uint64_t minutes, seconds;
    const char* text;
  };
  // Minutes are not carried into hours, so the first part grows past two digits, as in 144:55.
  const Case cases[] = {{0, 0, "00:00"},  {1, 1, "01:01"},     {9, 59, "09:59"},
                        {10, 0, "10:00"}, {144, 55, "144:55"}, {155614, 45, "155614:45"}};
  for (const Case& c : cases) EXPECT_EQ(FormatMinSec(c.minutes, c.seconds), c.text) << c.text;
}

std::string TimeLine(int column, std::uint64_t size) {
  Settings settings;
  settings.ColBeginComment = static_cast<std::int16_t>(column);
  settings.Colors = true;  // the time line carries no colour of its own
  settings.FileCommentColor = "37";
  ListingUnderTest listing;
  WriteDownloadTimes(listing.out, settings, size);
  return listing.Written();
}

TEST(WriteDownloadTimesTest, TimesInWholeSecondsAtEachRate) {
  struct Case {
    std::uint64_t size;
    const char *t2400, *t9600, *t14400;
  };
  // The rows fit whole-number division by 230, 950 and 1400 bytes a second, with the fraction
  // dropped. For 14030 bytes that gives 61, 14 and 10 seconds; at 2400, 229 bytes are still 0
  // seconds and 230 are 1.
  const Case cases[] = {
      {0, "00:00", "00:00", "00:00"},
      {229, "00:00", "00:00", "00:00"},
      {230, "00:01", "00:00", "00:00"},
      {949, "00:04", "00:00", "00:00"},
      {13800, "01:00", "00:14", "00:09"},
      {14030, "01:01", "00:14", "00:10"},  // exactly 61 seconds at 2400
      {20700, "01:30", "00:21", "00:14"},
      {65536, "04:44", "01:08", "00:46"},
      {1000000, "72:27", "17:32", "11:54"},
      {2000000, "144:55", "35:05", "23:48"},
      {2147483647, "155614:45", "37675:09", "25565:16"},
      {3221225472, "233422:08", "56512:43", "38347:55"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TimeLine(0, c.size), std::string("(2400=") + c.t2400 + "  9600=" + c.t9600 +
                                       "  14400=" + c.t14400 + ")\r\n")
        << c.size;
  }
}

TEST(WriteDownloadTimesTest, IndentIsTheColumnHeldTo0To79) {
  const std::string times = "(2400=01:00  9600=00:14  14400=00:09)\r\n";
  struct Case {
    int column;
    std::size_t blanks;
  };
  // The setting is signed, so -4 has to be raised to 0 before it serves as a length; as a size_t
  // it would ask for an enormous run of blanks.
  const Case cases[] = {{0, 0}, {30, 30}, {79, 79}, {300, 79}, {-4, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TimeLine(c.column, 13800), std::string(c.blanks, ' ') + times) << c.column;
  }
}

}  // namespace
}  // namespace orbilex
