#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/host.h"

namespace orbilex {

// ASCII letters folded to lower case; other bytes unchanged.
std::string FoldCase(std::string_view s);

// Whether name matches the DOS file pattern: "?" is exactly one character, "*" any run, letter
// case is ignored, and a pattern ending in ".*" also matches what its part before ".*" matches.
bool MatchesPattern(std::string_view pattern, std::string_view name);

// One directory read once: answers file searches and letter-case lookups of path components
// without touching the directory again.
class DirIndex {
 public:
  struct Entry {
    std::string name;
    std::string folded;
    EntryKind kind = EntryKind::kOther;
    std::optional<std::uint64_t> size;
    std::uint32_t next_same_fold = kNone;  // the next entry, in byte order, with the same folding
  };
  static constexpr std::uint32_t kNone = UINT32_MAX;

  DirIndex() = default;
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
  const Entry* Exact(std::string_view name) const;
  const Entry* FirstFolded(std::string_view folded) const;

  std::string directory_;
  std::vector<Entry> entries_;  // in ascending byte order of name
  std::unordered_map<std::string_view, std::uint32_t> exact_;
  std::unordered_map<std::string_view, std::uint32_t> folded_;  // first of each fold chain
};

}  // namespace orbilex
