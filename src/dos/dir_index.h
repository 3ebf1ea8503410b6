#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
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
// The index holds little memory per entry (a helper ahead holds the index of its area's
// directory within the pool's memory): the names one after another in one text, a small record
// for each entry, and a size and time only for the entries that the directory read gave them.
class DirIndex {
 public:
  // An entry as the index answers it; its name lies in the index and lives as long as it.
  struct Entry {
    std::string_view name;
    EntryKind kind = EntryKind::kOther;
    std::optional<std::uint64_t> size;  // when the directory read gave it
    std::int64_t modified = 0;
    bool link = false;
  };

  DirIndex() = default;
  // The entries without "." and "..", and without the names that are not listable; the listing
  // is freed once the index holds them.
  DirIndex(std::string directory, std::vector<DirEntry> entries);
  DirIndex(const DirIndex&) = delete;
  DirIndex& operator=(const DirIndex&) = delete;
  DirIndex(DirIndex&&) = default;
  DirIndex& operator=(DirIndex&&) = default;

  const std::string& directory() const { return directory_; }
  std::size_t size() const { return records_.size(); }
  // The bytes the index holds.
  std::size_t Footprint() const;
  // The most bytes an index of a listing of entries whose names take name_bytes holds.
  static std::size_t FootprintFor(std::size_t entries, std::size_t name_bytes);

  // The file a DOS directory search for pattern finds: a regular file whose name does not begin
  // with "."; the name equal to the pattern byte for byte, else the first match in byte order.
  // Trailing blanks of the pattern are ignored; a pattern holding "\", "/" or ":" finds nothing.
  std::optional<Entry> FindFile(std::string_view pattern) const;

  // The entry a path component names: the exact spelling, else the first entry in byte order
  // that equals it without regard to letter case (a directory, when want_directory).
  std::optional<Entry> FindComponent(std::string_view name, bool want_directory) const;

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  // The name of a record lies in it where it is short, so that a lookup reads one record and
  // the name behind it together; a longer one lies in names_, at the offset the record holds.
  static constexpr std::size_t kShortName = 20;
  struct Record {
    char name[kShortName] = {};
    std::uint32_t next = kNone;   // the next entry of the same group, in byte order
    std::uint32_t stamp = kNone;  // in stamps_, when the directory read gave a size
    std::uint8_t name_size = 0;   // a listable name holds at most 255 bytes
    std::uint8_t kind = static_cast<std::uint8_t>(EntryKind::kOther);
    bool link = false;
    EntryKind Kind() const { return static_cast<EntryKind>(kind); }
  };
  static_assert(sizeof(Record) == 32);

  struct Stamp {
    std::uint64_t size = 0;
    std::int64_t modified = 0;
  };
  struct Slot {
    std::uint32_t hash = 0;
    std::uint32_t first = kNone;  // the group's first entry in byte order; kNone: a free slot
  };

 public:
  // What the index reckons to hold for an entry beside a long name: its record, a size and time,
  // and about two slots of the hash table.
  static constexpr std::size_t kEntryBytes = sizeof(Record) + sizeof(Stamp) + 2 * sizeof(Slot);

 private:
  // The hash table's slots for entries: a power of two, at most two thirds full.
  static std::size_t SlotsFor(std::size_t entries);
  std::string_view NameOf(std::uint32_t index) const {
    const Record& record = records_[index];
    if (record.name_size <= kShortName) return {record.name, record.name_size};
    std::uint32_t at = 0;
    std::memcpy(&at, record.name, sizeof at);
    return {names_.data() + at, record.name_size};
  }
  Entry EntryOf(std::uint32_t index) const;
  bool Searchable(std::uint32_t index) const;
  // The group of entries that fold like name: its first entry, or kNone.
  std::uint32_t Group(std::string_view name) const;
  // The group's entry spelt exactly like name, else its first entry that fits.
  template <class Fits>
  std::optional<Entry> Pick(std::string_view name, Fits fits) const;
  void Insert(std::uint32_t index);

  std::string directory_;
  std::string names_;            // every entry's name, one after another
  std::vector<Record> records_;  // in the order the directory gave them
  std::vector<Stamp> stamps_;
  std::vector<Slot> slots_;  // open addressing
};

}  // namespace orbilex
