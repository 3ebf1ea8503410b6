#include "dos/run_clock.h"

#include <string>

#include "host/host.h"

namespace orbilex {
namespace {

// 9999-12-31T23:59:59Z: the last second that ISO 8601's four-digit year can show.
constexpr std::int64_t kLastFourDigitYearSecond = 253'402'300'799;

}  // namespace

std::optional<std::int64_t> SourceDateEpoch(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t seconds = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    seconds = seconds * 10 + digit;
    if (seconds > kLastFourDigitYearSecond) return std::nullopt;  // nor can it overflow
  }
  return seconds;
}

std::int64_t RunStartTime(Host& host) {
  if (const auto text = host.Environment("SOURCE_DATE_EPOCH")) {
    if (const auto seconds = SourceDateEpoch(*text)) return *seconds;
  }
  return host.WallClock();
}

}  // namespace orbilex
