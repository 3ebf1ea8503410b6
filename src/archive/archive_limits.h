#pragma once

#include <cstddef>
#include <cstdint>

namespace orbilex {

// What reading one archive may cost, counted in bytes and members, never in time, so that a
// result never depends on the machine's speed. Past a bound the archive gives no description.
inline constexpr int kMaxArchiveMembers = 10000;                     // member headers read
inline constexpr std::uint64_t kMaxArchiveBytes = 64 * 1024 * 1024;  // bytes of the file read
inline constexpr std::size_t kMaxDescriptionMember = 64 * 1024;      // bytes of FILE_ID.DIZ

// An uploader's description holds up to 10 lines of up to 45 characters.
inline constexpr std::size_t kDescriptionLines = 10;
inline constexpr std::size_t kDescriptionWidth = 45;

}  // namespace orbilex
