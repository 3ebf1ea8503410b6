/*
 * Picks the run's start time: SOURCE_DATE_EPOCH where it is a plain decimal number, else the
 * host's clock.
 */
#include "platform/run_clock.h"

#include <limits>
#include <string>

#include "platform/host.h"

namespace orbilex {

std::optional<std::int64_t> SourceDateEpoch(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::int64_t seconds = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    const int digit = c - '0';
    // Tested before multiplying, since signed overflow is undefined: after 922337203685477580 a
    // digit 7 still fits, an 8 is refused.
    if (seconds > (std::numeric_limits<std::int64_t>::max() - digit) / 10) return std::nullopt;
    seconds = seconds * 10 + digit;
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
