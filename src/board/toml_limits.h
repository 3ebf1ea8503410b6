#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orbilex {

// The TOML parser builds a dotted key's tables by recursion, one level per part, and holds the
// whole file in memory: both are bounded before it sees a file.
inline constexpr std::size_t kMostTomlBytes = 16 * 1024 * 1024;
inline constexpr int kMostTomlKeyParts = 256;

// The line (from 1) of the first key or table header in text with more than most_parts dotted
// parts; none when there is no such key. Strings and comments are passed over; a value that
// looks like a dotted key counts as one, which only an invalid file can hold.
std::optional<std::uint32_t> LineOfOverlongKey(std::string_view text,
                                               int most_parts = kMostTomlKeyParts);

}  // namespace orbilex
