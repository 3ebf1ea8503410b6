#include "outputs/site/entry_fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace orbilex {
namespace {

TEST(SizeTextTest, BytesBelowOneKThenOneDecimalRoundedHalfUp) {
  struct Case {
    std::uint64_t bytes;
    const char* text;
  };
  constexpr std::uint64_t K = 1024;
  const Case cases[] = {
      {0, "0"},
      {986, "986"},
      {1023, "1023"},
      {1024, "1.0K"},
      {1536, "1.5K"},
      {1075, "1.0K"},  // 1.0498 rounds down
      {1076, "1.1K"},  // 1.0508 rounds up
      {1024 + 51, "1.0K"},
      {1024 + 52, "1.1K"},
      {K * K - 1, "1.0M"},  // would be 1024.0K: the next unit
      {K * K, "1.0M"},
      {12 * K * K, "12.0M"},
      {K * K * K - 1, "1.0G"},
      {3 * K * K * K / 2, "1.5G"},
      {2048 * K * K * K, "2048.0G"},  // no unit past G
      {std::numeric_limits<std::uint64_t>::max(), "17179869184.0G"},
  };
  for (const Case& c : cases) EXPECT_EQ(SizeText(c.bytes), c.text) << c.bytes;
}

TEST(DateTextTest, TheDayInTheLocalZone) {
  struct Case {
    std::int64_t seconds;
    std::int64_t offset;
    const char* text;
  };
  const Case cases[] = {
      {1766000000, 0, "2025-12-17"},           // 19:33:20 UTC
      {1766000000, 5 * 3600, "2025-12-18"},    // past midnight east of UTC
      {1766000000, -20 * 3600, "2025-12-16"},  // the day before far west
      {0, 0, "1970-01-01"},
      {-1, 0, "1969-12-31"},
      {951782400, 0, "2000-02-29"},
  };
  for (const Case& c : cases) EXPECT_EQ(DateText(c.seconds, c.offset), c.text) << c.seconds;
}

}  // namespace
}  // namespace orbilex
