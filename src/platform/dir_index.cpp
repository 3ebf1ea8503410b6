/*
 * Looks up names in one directory's entries, by exact bytes first and then ignoring ASCII case.
 * The constructor sorts the entries by name and builds two maps of positions in entries_, one by
 * exact name and one by folded name; names that fold alike are chained through next_same_fold.
 * FindFile and FindComponent walk such a chain, while a wildcard pattern scans entries_, so that
 * after the exact name the first fit in byte order wins.
 */
#include "platform/dir_index.h"

#include <algorithm>

namespace orbilex {

std::string FoldCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

namespace {

char Fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool HasWildcard(std::string_view s) { return s.find_first_of("?*") != std::string_view::npos; }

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
      // The last "*" takes one more byte and matching resumes after it: with "*.txt" and
      // "a.b.txt", "t" fails on "b", and the star grows until the second dot fits.
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool IsSearchable(const DirIndex::Entry& e) {
  return e.kind == EntryKind::kRegular && !e.name.empty() && e.name[0] != '.';
}

}  // namespace

bool MatchesPattern(std::string_view pattern, std::string_view name) {
  if (GlobMatch(pattern, name)) return true;
  // A final ".*" also matches names without an extension: "README.*" is tried again as "README",
  // and "*.*" as "*".
  if (pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*") {
    return GlobMatch(pattern.substr(0, pattern.size() - 2), name);
  }
  return false;
}

DirIndex::DirIndex(std::string directory, std::vector<DirEntry> entries)
    : directory_(std::move(directory)) {
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
  entries_.reserve(entries.size());
  for (auto& e : entries) {
    if (e.name == "." || e.name == "..") continue;
    Entry entry;
    entry.folded = FoldCase(e.name);
    entry.name = std::move(e.name);
    entry.kind = e.kind;
    entry.size = e.size;
    entries_.push_back(std::move(entry));
  }
  exact_.reserve(entries_.size());
  folded_.reserve(entries_.size());
  // Walk backwards so that each fold chain ends up headed by its first entry in byte order.
  for (std::size_t i = entries_.size(); i-- > 0;) {
    const auto index = static_cast<std::uint32_t>(i);
    exact_.emplace(entries_[i].name, index);
    auto [it, inserted] = folded_.try_emplace(entries_[i].folded, index);
    // With "A.TXT" at 0 and "a.txt" at 1, position 1 enters the map first; then 0 links to 1 and
    // takes its place as head.
    if (!inserted) {
      entries_[i].next_same_fold = it->second;
      it->second = index;
    }
  }
}

const DirIndex::Entry* DirIndex::Exact(std::string_view name) const {
  const auto it = exact_.find(name);
  return it == exact_.end() ? nullptr : &entries_[it->second];
}

const DirIndex::Entry* DirIndex::FirstFolded(std::string_view folded) const {
  const auto it = folded_.find(folded);
  return it == folded_.end() ? nullptr : &entries_[it->second];
}

const DirIndex::Entry* DirIndex::FindFile(std::string_view pattern) const {
  while (!pattern.empty() && pattern.back() == ' ') pattern.remove_suffix(1);
  if (pattern.empty() || pattern.find_first_of("\\/:") != std::string_view::npos) return nullptr;
  // Tried before the wildcard test, so a file whose own name contains "?" or "*" can be found by
  // it.
  if (const Entry* exact = Exact(pattern); exact != nullptr && IsSearchable(*exact)) return exact;
  if (!HasWildcard(pattern)) {
    for (const Entry* e = FirstFolded(FoldCase(pattern)); e != nullptr;
         e = e->next_same_fold == kNone ? nullptr : &entries_[e->next_same_fold]) {
      if (IsSearchable(*e)) return e;
    }
    return nullptr;
  }
  for (const Entry& e : entries_) {
    if (IsSearchable(e) && MatchesPattern(pattern, e.name)) return &e;
  }
  return nullptr;
}

const DirIndex::Entry* DirIndex::FindComponent(std::string_view name, bool want_directory) const {
  auto fits = [&](const Entry& e) { return !want_directory || e.kind == EntryKind::kDirectory; };
  // An exact match of the wrong kind does not end the search: a file "DATA" does not hide a
  // directory "data".
  if (const Entry* exact = Exact(name); exact != nullptr && fits(*exact)) return exact;
  for (const Entry* e = FirstFolded(FoldCase(name)); e != nullptr;
       e = e->next_same_fold == kNone ? nullptr : &entries_[e->next_same_fold]) {
    if (fits(*e)) return e;
  }
  return nullptr;
}

}  // namespace orbilex
