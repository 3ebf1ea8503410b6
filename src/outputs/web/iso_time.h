#pragma once

#include <cstdint>
#include <string>

namespace orbilex {

// Seconds since 1970-01-01 UTC as ISO 8601 in UTC: "2026-12-24T06:00:00Z". Years past 9999 and
// before 0 keep all their digits and a sign.
std::string IsoUtcTime(std::int64_t seconds);

}  // namespace orbilex
