#include "dos/dir_index.h"

#include <array>
#include <cstring>

#include "text/bounded.h"
#include "text/byte_words.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

// Each byte with ASCII letters folded to lower case, looked up: every lookup folds twice.
constexpr auto kFolded = [] {
  std::array<unsigned char, 256> table{};
  for (std::size_t c = 0; c < table.size(); ++c) {
    table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
  }
  return table;
}();

unsigned char FoldByte(char c) { return kFolded[static_cast<unsigned char>(c)]; }
char Fold(char c) { return static_cast<char>(FoldByte(c)); }

// What a pattern's characters hold besides plain name characters, found in one pass.
constexpr unsigned char kWildcard = 1;   // "?" or "*"
constexpr unsigned char kSeparator = 2;  // "\", "/" or ":": the pattern names no file here
constexpr auto kCharClass = [] {
  std::array<unsigned char, 256> table{};
  table['?'] = table['*'] = kWildcard;
  table['\\'] = table['/'] = table[':'] = kSeparator;
  return table;
}();

unsigned char Classes(std::string_view s) {
  unsigned char classes = 0;
  for (const char c : s) classes |= kCharClass[static_cast<unsigned char>(c)];
  return classes;
}

// Names are hashed and compared eight bytes at a time, each word with its ASCII capitals folded
// to small letters; the last word of a name of eight bytes or more is its last eight bytes, so
// that no word reaches past the name.
// A to Z plus 0x20. Each byte's low seven bits sum without a carry into the next byte; the high
// bit of the sums tells "from A on" and "beyond Z", and bytes from 0x80 on are left alone.
std::uint64_t FoldWord(std::uint64_t word) {
  const std::uint64_t low = word & ~kHighBits;
  const std::uint64_t from_a = low + kOnes * (0x80 - 'A');
  const std::uint64_t beyond_z = low + kOnes * (0x80 - 'Z' - 1);
  return word | ((from_a & ~beyond_z & ~word & kHighBits) >> 2);
}

// A name shorter than a word, folded byte by byte into one.
std::uint64_t ShortWord(std::string_view s) {
  std::uint64_t word = 0;
  for (const char c : s) word = (word << 8) | FoldByte(c);
  return word;
}

// The name mixed a word at a time, each byte with its 0x20 bit set: names that differ only in
// letter case meet (and a few more, such as "[" and "{", which FoldedEqual then tells apart).
std::uint32_t FoldedHash(std::string_view s) {
  constexpr std::uint64_t kMix = 0x9E3779B97F4A7C15u;
  constexpr std::uint64_t kCaseBits = kOnes * 0x20;
  std::uint64_t h = s.size() * kMix;
  if (s.size() < 8) {
    h = (h ^ ShortWord(s)) * kMix;
  } else {
    for (std::size_t i = 0; i + 8 < s.size(); i += 8) {
      h = (h ^ (WordAt(s.data() + i) | kCaseBits)) * kMix;
    }
    h = (h ^ (WordAt(s.data() + s.size() - 8) | kCaseBits)) * kMix;
  }
  return static_cast<std::uint32_t>(h >> 32) ^ static_cast<std::uint32_t>(h);
}

bool FoldedEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  if (a.size() < 8) return ShortWord(a) == ShortWord(b);
  for (std::size_t i = 0; i + 8 < a.size(); i += 8) {
    if (FoldWord(WordAt(a.data() + i)) != FoldWord(WordAt(b.data() + i))) return false;
  }
  const std::size_t last = a.size() - 8;
  return FoldWord(WordAt(a.data() + last)) == FoldWord(WordAt(b.data() + last));
}

// Glob matching with one backtrack point per "*": linear in practice, never exponential.
bool GlobMatch(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && (pattern[p] == '?' || Fold(pattern[p]) == Fold(name[n]))) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

bool IsListableName(std::string_view name) {
  return !HasControlByte(name) && name.size() <= kMaxText;
}

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  if (GlobMatch(pattern, name)) return true;
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*") {
    return GlobMatch(pattern.substr(0, pattern.size() - 2), name);
  }
  return false;
}

DirIndex::DirIndex(std::string directory, std::vector<DirEntry> entries)
    : directory_(std::move(directory)) {
  const auto kept = [](const DirEntry& e) {
    return e.name != "." && e.name != ".." && IsListableName(e.name);
  };
  std::size_t count = 0, name_bytes = 0, stamps = 0;
  for (const DirEntry& e : entries) {
    if (!kept(e)) continue;
    ++count;
    if (e.name.size() > kShortName) name_bytes += e.name.size();
    if (e.size) ++stamps;
  }
  names_.reserve(name_bytes);
  records_.reserve(count);
  stamps_.reserve(stamps);
  for (const DirEntry& e : entries) {
    if (!kept(e)) continue;
    Record record;
    if (e.name.size() <= kShortName) {
      std::memcpy(record.name, e.name.data(), e.name.size());
    } else {
      const auto at = static_cast<std::uint32_t>(names_.size());
      std::memcpy(record.name, &at, sizeof at);
      names_.append(e.name);
    }
    record.name_size = static_cast<std::uint8_t>(e.name.size());
    record.kind = static_cast<std::uint8_t>(e.kind);
    record.link = e.link;
    if (e.size) {
      record.stamp = static_cast<std::uint32_t>(stamps_.size());
      stamps_.push_back({*e.size, e.modified});
    }
    records_.push_back(record);
  }
  std::vector<DirEntry>().swap(entries);  // the listing is freed before the table is made
  slots_.assign(SlotsFor(records_.size()), Slot{});
  for (std::size_t i = 0; i < records_.size(); ++i) Insert(static_cast<std::uint32_t>(i));
}

std::size_t DirIndex::SlotsFor(std::size_t entries) {
  std::size_t capacity = 8;
  while (2 * capacity < 3 * entries) capacity *= 2;
  return capacity;
}

std::size_t DirIndex::Footprint() const {
  return sizeof(DirIndex) + directory_.capacity() + names_.capacity() +
         records_.capacity() * sizeof(Record) + stamps_.capacity() * sizeof(Stamp) +
         slots_.capacity() * sizeof(Slot);
}

std::size_t DirIndex::FootprintFor(std::size_t entries, std::size_t name_bytes) {
  // A directory's path, and a size and time for every entry, as a host may give them.
  constexpr std::size_t kPath = 256;
  return sizeof(DirIndex) + kPath + name_bytes + entries * (sizeof(Record) + sizeof(Stamp)) +
         SlotsFor(entries) * sizeof(Slot);
}

DirIndex::Entry DirIndex::EntryOf(std::uint32_t index) const {
  const Record& record = records_[index];
  Entry entry;
  entry.name = NameOf(index);
  entry.kind = record.Kind();
  entry.link = record.link;
  if (record.stamp != kNone) {
    entry.size = stamps_[record.stamp].size;
    entry.modified = stamps_[record.stamp].modified;
  }
  return entry;
}

bool DirIndex::Searchable(std::uint32_t index) const {
  const Record& record = records_[index];
  return record.Kind() == EntryKind::kRegular && record.name_size > 0 && NameOf(index)[0] != '.';
}

void DirIndex::Insert(std::uint32_t index) {
  const std::string_view name = NameOf(index);
  const std::uint32_t hash = FoldedHash(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    Slot& slot = slots_[s];
    if (slot.first == kNone) {
      slot = {hash, index};
      return;
    }
    if (slot.hash == hash && FoldedEqual(NameOf(slot.first), name)) {
      // Groups hold the few spellings of one name: an ordered insert is cheap.
      std::uint32_t* link = &slot.first;
      while (*link != kNone && NameOf(*link) < name) link = &records_[*link].next;
      records_[index].next = *link;
      *link = index;
      return;
    }
  }
}

std::uint32_t DirIndex::Group(std::string_view name) const {
  if (slots_.empty()) return kNone;
  const std::uint32_t hash = FoldedHash(name);
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    const Slot& slot = slots_[s];
    if (slot.first == kNone) return kNone;
    if (slot.hash == hash && FoldedEqual(NameOf(slot.first), name)) return slot.first;
  }
}

template <class Fits>
std::optional<DirIndex::Entry> DirIndex::Pick(std::string_view name, Fits fits) const {
  const std::uint32_t first = Group(name);
  for (std::uint32_t i = first; i != kNone; i = records_[i].next) {
    if (NameOf(i) == name) {
      if (fits(i)) return EntryOf(i);
      break;
    }
  }
  for (std::uint32_t i = first; i != kNone; i = records_[i].next) {
    if (fits(i)) return EntryOf(i);
  }
  return std::nullopt;
}

std::optional<DirIndex::Entry> DirIndex::FindFile(std::string_view pattern) const {
  while (!pattern.empty() && pattern.back() == ' ') pattern.remove_suffix(1);
  const unsigned char classes = Classes(pattern);
  if (pattern.empty() || (classes & kSeparator) != 0) return std::nullopt;
  const auto searchable = [this](std::uint32_t i) { return Searchable(i); };
  if ((classes & kWildcard) == 0) return Pick(pattern, searchable);
  // A name spelt like the pattern, wildcard characters and all, is the exact match.
  for (std::uint32_t i = Group(pattern); i != kNone; i = records_[i].next) {
    if (NameOf(i) == pattern && Searchable(i)) return EntryOf(i);
  }
  std::uint32_t first = kNone;
  for (std::uint32_t i = 0; i < records_.size(); ++i) {
    if ((first == kNone || NameOf(i) < NameOf(first)) && Searchable(i) &&
        MatchesPattern(pattern, NameOf(i))) {
      first = i;
    }
  }
  if (first == kNone) return std::nullopt;
  return EntryOf(first);
}

std::optional<DirIndex::Entry> DirIndex::FindComponent(std::string_view name,
                                                       bool want_directory) const {
  return Pick(name, [&](std::uint32_t i) {
    return !want_directory || records_[i].Kind() == EntryKind::kDirectory;
  });
}

}  // namespace orbilex
