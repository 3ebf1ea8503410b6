#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"

namespace orbilex {

// Whether name matches the DOS file pattern: "?" is exactly one character, "*" any run, letter
// case is ignored, and a pattern ending in ".*" also matches what its part before ".*" matches.
bool MatchesPattern(std::string_view pattern, std::string_view name);

// Whether a directory entry's name can be what a list line means: no control byte (0x00 to 0x1F,
// 0x7F) and no more than 255 bytes. The index leaves the other names out, so that no run writes
// them; the check reports them.
bool IsListableName(std::string_view name);

// One directory read once: answers file searches and letter-case lookups of path components
// without touching the directory again. A name without wildcards is found in constant time
// through a hash table of the names' case foldings; the entries that fold alike form a group,
// kept in ascending byte order of name, so "the first in byte order" needs no sorted directory.
class DirIndex {
 public:
  using Entry = DirEntry;

  DirIndex() = default;
  // The entries without "." and "..", and without the names that are not listable.
  DirIndex(std::string directory, std::vector<DirEntry> entries);
  DirIndex(const DirIndex&) = delete;
  DirIndex& operator=(const DirIndex&) = delete;
  DirIndex(DirIndex&&) = default;
  DirIndex& operator=(DirIndex&&) = default;

  const std::string& directory() const { return directory_; }
  std::size_t size() const { return entries_.size(); }

  // The file a DOS directory search for pattern finds: a regular file whose name does not begin
  // with "."; the name equal to the pattern byte for byte, else the first match in byte order.
  // Trailing blanks of the pattern are ignored; a pattern holding "\", "/" or ":" finds nothing.
  const Entry* FindFile(std::string_view pattern) const;

  // The entry a path component names: the exact spelling, else the first entry in byte order
  // that equals it without regard to letter case (a directory, when want_directory).
  const Entry* FindComponent(std::string_view name, bool want_directory) const;

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t first = kNone;  // the group's first entry in byte order; kNone: a free slot
  };

  // The group of entries that fold like name: its first entry, or kNone.
  std::uint32_t Group(std::string_view name) const;
  // The group's entry spelt exactly like name, else its first entry that fits.
  template <class Fits>
  const Entry* Pick(std::string_view name, Fits fits) const;
  void Insert(std::uint32_t index);

  std::string directory_;
  std::vector<Entry> entries_;       // in the order the directory gave them
  std::vector<std::uint32_t> next_;  // the next entry of the same group, in byte order
  std::vector<Slot> slots_;          // open addressing, a power of two at most half full
};

}  // namespace orbilex
