/*
 * Exercises a table of stats made ahead of their use: a path is asked for, a helper's Serve or the
 * Take itself makes the stat, and each accepted ask is good for one answer. The fake host counts
 * its stat calls, which tells shared work from repeated work.
 */
#include "ahead/stat_ahead.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "host/host-fake.h"

namespace orbilex {
namespace {

using Op = FakeHost::Op;

class StatAheadTest : public ::testing::Test {
 protected:
  StatAheadTest() {
    host.AddSizedFile("/d/A.ZIP", 10);
    host.AddSizedFile("/d/B.ZIP", 20);
  }
  FakeHost host;
  // Must stay below host: members are built in declaration order, and this one is built from it.
  StatAhead ahead{host};
};

TEST_F(StatAheadTest, APathNeverAskedForIsNotAnswered) {
  EXPECT_FALSE(ahead.Take("/d/A.ZIP"));
  EXPECT_EQ(host.Calls(Op::kStat), 0);
}

TEST_F(StatAheadTest, EachAskedPathIsStatedOnceAndAnsweredAsOftenAsAsked) {
  ahead.Ask("/d/A.ZIP");
  ahead.Ask("/d/B.ZIP");
  ahead.Ask("/d/A.ZIP");  // the same file listed twice
  ahead.Ask("/d/GONE.ZIP");
  EXPECT_TRUE(ahead.HasWork());
  // Joined before the count is read, so the 3 stats (A, B and GONE) are the helper's alone; the
  // second ask for A adds none.
  std::thread helper([&] {
    while (ahead.Serve()) {
    }
  });
  helper.join();
  EXPECT_FALSE(ahead.HasWork());
  EXPECT_EQ(host.Calls(Op::kStat), 3);
  EXPECT_EQ(ahead.Take("/d/A.ZIP")->size, 10u);
  EXPECT_EQ(ahead.Take("/d/B.ZIP")->size, 20u);
  EXPECT_EQ(ahead.Take("/d/A.ZIP")->size, 10u);
  EXPECT_EQ(ahead.Take("/d/GONE.ZIP")->error, HostError::kNotFound);
  EXPECT_FALSE(ahead.Take("/d/A.ZIP"));  // every answer taken
}

TEST_F(StatAheadTest, ALookupMakesTheStatItselfWhenNoHelperCame) {
  ahead.Ask("/d/B.ZIP");
  EXPECT_EQ(ahead.Take("/d/B.ZIP")->size, 20u);
  EXPECT_FALSE(ahead.HasWork());
  EXPECT_FALSE(ahead.Serve());
}

TEST_F(StatAheadTest, AskingStopsAtItsBoundAndAClosedTableServesNothing) {
  for (std::size_t i = 0; i < StatAhead::kMostAsked + 10; ++i) {
    ahead.Ask("/d/F" + std::to_string(i));
  }
  // F0 does not exist, yet its failed stat still counts as an answer.
  EXPECT_TRUE(ahead.Take("/d/F0"));
  EXPECT_FALSE(ahead.Take("/d/F" + std::to_string(StatAhead::kMostAsked + 5)));
  ahead.Close();
  EXPECT_FALSE(ahead.HasWork());
  EXPECT_FALSE(ahead.Serve());
}

}  // namespace
}  // namespace orbilex
