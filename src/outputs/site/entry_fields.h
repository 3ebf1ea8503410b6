#pragma once

#include <cstdint>
#include <string>

namespace orbilex {

// A file's size as a caller reads it at a glance: below 1,024 bytes in bytes ("986"), else in K,
// M or G of 1,024 with one decimal, rounded half up ("1.5K", "12.0M"); a size that rounds up to
// 1,024 of a unit is shown in the next one ("1.0M", not "1024.0K").
std::string SizeText(std::uint64_t bytes);

// The day of a moment as YYYY-MM-DD, local_offset seconds ahead of UTC.
std::string DateText(std::int64_t seconds, std::int64_t local_offset);

}  // namespace orbilex
