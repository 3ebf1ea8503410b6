/*
 * Checks the text of a file's date in three orders and how the date shifts the column where
 * comments begin. FileDateText turns seconds into fixed-width text; DateColumns gives the columns
 * a date takes and CommentColumn the column that results, both from the same Settings.
 */
#include "outputs/cp437/file_date.h"

#include <gtest/gtest.h>

#include <string>

#include "outputs/cp437/comment_column.h"

namespace orbilex {
namespace {

TEST(FileDateTextTest, EachOrderAndTheYearsDosDates) {
  struct Case {
    const char* when;  // local time
    std::int64_t seconds;
    const char* mdy;
    const char* dmy;
    const char* iso;
  };
  // The seconds count from 1970: 315532800 is the first second of 1980. Outside 1980 to 2107 the
  // text is blank but as wide as a date, 8 or 10 characters, so what follows stays in place.
  const Case cases[] = {
      {"1979-12-31 23:59:59", 315532799, "        ", "        ", "          "},
      {"1980-01-01 00:00:00", 315532800, "01-01-80", "01-01-80", "1980-01-01"},
      {"2000-02-29 12:00:00", 951825600, "02-29-00", "29-02-00", "2000-02-29"},
      {"2026-01-01 00:00:00", 1767225600, "01-01-26", "01-01-26", "2026-01-01"},
      {"2107-12-31 23:59:59", 4354819199, "12-31-07", "31-12-07", "2107-12-31"},
      {"2108-01-01 00:00:00", 4354819200, "        ", "        ", "          "},
      {"1969-12-31 23:59:59", -1, "        ", "        ", "          "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    EXPECT_EQ(FileDateText(DateFormat::kMdy, c.seconds), c.mdy);
    EXPECT_EQ(FileDateText(DateFormat::kDmy, c.seconds), c.dmy);
    EXPECT_EQ(FileDateText(DateFormat::kIso, c.seconds), c.iso);
  }
}

TEST(DateColumnsTest, DatesMoveTheCommentColumnUpTo70) {
  struct Case {
    bool shown;
    DateFormat format;
    int column;
    std::size_t date_columns;
    std::size_t comment_column;
  };
  // A date takes its width and one blank, 9 or 11 columns, and is left out when column plus date
  // would pass 70: 61 + 9 = 70 fits, 62 + 9 does not. The column is held to 0 to 79 first, so -5
  // gives 9 and 200 gives 79.
  const Case cases[] = {
      {false, DateFormat::kMdy, 22, 0, 22}, {true, DateFormat::kMdy, 22, 9, 31},
      {true, DateFormat::kDmy, 0, 9, 9},    {true, DateFormat::kIso, 22, 11, 33},
      {true, DateFormat::kMdy, 61, 9, 70},  {true, DateFormat::kMdy, 62, 0, 62},
      {true, DateFormat::kIso, 59, 11, 70}, {true, DateFormat::kIso, 60, 0, 60},
      {true, DateFormat::kMdy, -5, 9, 9},   {true, DateFormat::kMdy, 200, 0, 79},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    Settings settings;
    settings.ShowFileDate = c.shown;
    settings.DateFormat = c.format;
    settings.ColBeginComment = static_cast<std::int16_t>(c.column);
    EXPECT_EQ(DateColumns(settings), c.date_columns);
    EXPECT_EQ(CommentColumn(settings), c.comment_column);
  }
}

}  // namespace
}  // namespace orbilex
