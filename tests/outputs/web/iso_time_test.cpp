/*
 * Checks the conversion of signed seconds since 1970 to a UTC text against fixed pairs, among them
 * leap days, years below 0 and years past 9999.
 */
#include "outputs/web/iso_time.h"

#include <gtest/gtest.h>

#include <limits>

namespace orbilex {
namespace {

TEST(IsoTimeTest, SecondsSince1970AsUtc) {
  struct Case {
    std::int64_t seconds;
    const char* text;
  };
  // Several rows stand on the two sides of a boundary: 253'402'300'799 is the last second of a
  // four-digit year and one more gives five digits, while -62'167'219'201 falls before year 0 and
  // gets a sign.
  const Case cases[] = {
      {0, "1970-01-01T00:00:00Z"},
      {1'766'000'000, "2025-12-17T19:33:20Z"},
      {951'782'400, "2000-02-29T00:00:00Z"},
      {-1, "1969-12-31T23:59:59Z"},
      {-86'400 * 365, "1969-01-01T00:00:00Z"},
      {253'402'300'799, "9999-12-31T23:59:59Z"},
      {253'402'300'800, "10000-01-01T00:00:00Z"},
      {-62'167'219'200, "0000-01-01T00:00:00Z"},
      {-62'167'219'201, "-0001-12-31T23:59:59Z"},
      {4'107'542'400, "2100-03-01T00:00:00Z"},  // 2100 is no leap year
  };
  for (const Case& c : cases) EXPECT_EQ(IsoUtcTime(c.seconds), c.text) << c.seconds;
  // The ends of the range give some text and no crash.
  EXPECT_FALSE(IsoUtcTime(std::numeric_limits<std::int64_t>::max()).empty());
  EXPECT_FALSE(IsoUtcTime(std::numeric_limits<std::int64_t>::min()).empty());
}

}  // namespace
}  // namespace orbilex
