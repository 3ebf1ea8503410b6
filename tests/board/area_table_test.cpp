/*
 * Checks the area table by itself: slots counted from 1, with one counter for the next directory
 * and another for the next title. AddPath and AddName each fill the slot of their own counter, so
 * the two may run apart, and the number of areas follows the directories. Prepare resets the
 * counters and the list fields, and EffectiveListPath works out where an area's list lies.
 */
#include "board/area_table.h"

#include <gtest/gtest.h>

#include <string>

namespace orbilex {
namespace {

TEST(AreaTableTest, EffectiveListPath) {
  struct Case {
    std::string area_path;
    std::string list_path;
    std::string effective;
  };
  // A list path of its own wins; otherwise the directory, a backslash and the list name are
  // joined. In the last case 250 and 10 characters make 260, so the final five are lost.
  const Case cases[] = {
      {"C:\\FILES\\NEW", "", "C:\\FILES\\NEW\\FILES.BBS"},
      {"C:\\FILES\\NEW\\", "", "C:\\FILES\\NEW\\\\FILES.BBS"},  // the backslash always
      {"C:\\FILES\\NEW", "D:\\LISTS\\NEW.BBS", "D:\\LISTS\\NEW.BBS"},
      {"", "", "\\FILES.BBS"},
      {"", "D:\\LISTS\\NEW.BBS", "D:\\LISTS\\NEW.BBS"},
      {std::string(250, 'P'), "", std::string(250, 'P') + "\\FILE"},  // cut to 255
  };
  for (const Case& c : cases) {
    AreaTable table;
    table.Prepare();
    table.AddPath(c.area_path);
    table.Slot(1).ListPath = c.list_path;
    EXPECT_EQ(EffectiveListPath(table, 1).str(), c.effective) << c.area_path << c.list_path;
  }
}

TEST(AreaTableTest, PrepareGivesEverySlotItsListAndResetsTheCounters) {
  AreaTable table;
  EXPECT_EQ(table.AreaCount(), 0);  // before preparing, both counters are 0
  table.Slot(3).ListPath = "X";
  table.Slot(3).AreaPath = "C:\\KEPT";
  // Moves the counters away from their start, so the values expected after Prepare can only come
  // from Prepare.
  table.SetImportedAreaCount(8);
  table.AddPath("C:\\NINTH");
  table.Prepare();
  EXPECT_EQ(table.NextAreaPath(), 1);
  EXPECT_EQ(table.NextAreaName(), 1);
  EXPECT_EQ(table.AreaCount(), 0);
  for (int k = 1; k <= kAreaCapacity; ++k) {
    EXPECT_EQ(table.Slot(k).ListName, "FILES.BBS") << k;
    EXPECT_EQ(table.Slot(k).ListPath, "") << k;
  }
  EXPECT_EQ(table.Slot(3).AreaPath, "C:\\KEPT");  // titles and directories are not touched
}

TEST(AreaTableTest, TitlesAndDirectoriesFillTheirOwnCounters) {
  AreaTable table;
  table.Prepare();
  table.AddName("B");
  table.AddPath("X");
  table.AddPath("Y");
  table.AddName(std::string(50, 'C'));
  table.AddName("Beyond the last directory");
  // Three titles but two directories make two areas; the third title still moves its own counter
  // on to 4.
  EXPECT_EQ(table.AreaCount(), 2);
  EXPECT_EQ(table.Slot(1).AreaName, "B");
  EXPECT_EQ(table.Slot(1).AreaPath, "X");
  EXPECT_EQ(table.Slot(2).AreaName, std::string(46, 'C'));
  EXPECT_EQ(table.Slot(2).AreaPath, "Y");
  EXPECT_EQ(table.NextAreaName(), 4);
}

TEST(AreaTableTest, StoresNothingPastTheCapacity) {
  AreaTable table;
  table.Prepare();
  for (int k = 1; k <= kAreaCapacity; ++k) {
    ASSERT_TRUE(table.HasRoomForPath());
    ASSERT_TRUE(table.HasRoomForName());
    table.AddPath("P" + std::to_string(k));
    table.AddName("N" + std::to_string(k));
  }
  EXPECT_FALSE(table.HasRoomForPath());
  EXPECT_FALSE(table.HasRoomForName());
  // Ignored without an error: the counters stay one past the capacity and the last slot keeps its
  // contents.
  table.AddPath("P101");
  table.AddName("N101");
  EXPECT_EQ(table.AreaCount(), kAreaCapacity);
  EXPECT_EQ(table.NextAreaName(), kAreaCapacity + 1);
  EXPECT_EQ(table.Slot(kAreaCapacity).AreaPath, "P100");
  EXPECT_EQ(table.Slot(kAreaCapacity).AreaName, "N100");
}

}  // namespace
}  // namespace orbilex
