/*
 * Formats a file's size and day as short text, the size in integer arithmetic alone.
 */
#include "outputs/site/entry_fields.h"

#include <array>

#include "outputs/web/iso_time.h"

namespace orbilex {

std::string SizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kStep = 1024;
  if (bytes < kStep) return std::to_string(bytes);
  constexpr std::array<char, 3> kUnits = {'K', 'M', 'G'};
  std::uint64_t unit = kStep;
  std::size_t u = 0;
  while (u + 1 < kUnits.size() && bytes >= unit * kStep) {
    unit *= kStep;
    ++u;
  }
  // Tenths of the unit, rounded half up, without overflow for the largest sizes.
  std::uint64_t tenths = bytes / unit * 10 + ((bytes % unit) * 10 + unit / 2) / unit;
  // Rounding can reach the next unit: 1,048,575 bytes give 1023 whole K and 10 tenths, so tenths
  // is 10240, and counting again in M gives "1.0M".
  if (tenths >= kStep * 10 && u + 1 < kUnits.size()) {
    unit *= kStep;
    ++u;
    tenths = bytes / unit * 10 + ((bytes % unit) * 10 + unit / 2) / unit;
  }
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + kUnits[u];
}

std::string DateText(std::int64_t seconds, std::int64_t local_offset) {
  const std::string iso = IsoUtcTime(seconds + local_offset);
  return iso.substr(0, iso.find('T'));
}

}  // namespace orbilex
