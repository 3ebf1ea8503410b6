/*
 * Checks that RunStartTime takes SOURCE_DATE_EPOCH as the run's time when it is digits alone and
 * no later than the last second of the year 9999, and otherwise falls back to the host's wall
 * clock.
 */
#include "dos/run_clock.h"

#include <gtest/gtest.h>

#include "host/host-fake.h"

namespace orbilex {
namespace {

TEST(RunClockTest, SourceDateEpochIsTheRunsNowWhenItIsADecimalNumber) {
  struct Case {
    const char* value;  // nullptr: not set
    std::int64_t now;
  };
  // Differs from each accepted value in the table, so the result shows which source was used.
  constexpr std::int64_t kWall = 1'766'000'000;
  const Case cases[] = {
      {nullptr, kWall},
      {"1700000000", 1'700'000'000},
      {"0", 0},
      {"0001", 1},
      {"253402300799", 253'402'300'799},  // 9999-12-31T23:59:59Z
      {"0000253402300799", 253'402'300'799},
      {"253402300800", kWall},  // year 10000: no four-digit year
      {"9223372036854775807", kWall},
      {"9223372036854775808", kWall},  // past 64 bits
      {"99999999999999999999999", kWall},
      {"", kWall},
      {"-5", kWall},
      {"+5", kWall},
      {" 5", kWall},
      {"5 ", kWall},
      {"1.5", kWall},
      {"12ab", kWall},
  };
  for (const Case& c : cases) {
    FakeHost host;
    host.SetWallClock(kWall);
    if (c.value != nullptr) host.SetEnvironment("SOURCE_DATE_EPOCH", c.value);
    EXPECT_EQ(RunStartTime(host), c.now) << (c.value ? c.value : "unset");
  }
}

}  // namespace
}  // namespace orbilex
