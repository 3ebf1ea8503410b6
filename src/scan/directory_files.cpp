/*
 * Works out which files of a directory no list line names. The constructor filters the entries,
 * Name marks what each name or pattern matches, and Unnamed returns what is left. Indexes tie
 * names_, named_ and by_folded_name_ together, so names_ must keep its order after construction.
 */
#include "scan/directory_files.h"

#include <algorithm>

#include "dos/dir_index.h"
#include "dos/dos_paths.h"

namespace orbilex {

bool IsSearchable(const DirEntry& entry) {
  return entry.kind == EntryKind::kRegular && !entry.name.empty() && entry.name[0] != '.';
}

bool HasWildcard(std::string_view name) { return name.find_first_of("?*") != std::string::npos; }

std::string FoldedName(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return folded;
}

DirectoryFiles::DirectoryFiles(std::vector<DirEntry> entries, std::string_view skipped_name) {
  std::erase_if(entries,
                [](const DirEntry& e) { return !IsSearchable(e) || !IsListableName(e.name); });
  if (!skipped_name.empty()) {
    // The exact spelling goes first: where "FILES.BBS" and "files.bbs" both exist, only the one
    // meant is dropped.
    auto skipped = std::find_if(entries.begin(), entries.end(),
                                [&](const DirEntry& e) { return e.name == skipped_name; });
    if (skipped == entries.end()) {
      skipped = std::find_if(entries.begin(), entries.end(), [&](const DirEntry& e) {
        return FoldedName(e.name) == FoldedName(skipped_name);
      });
    }
    if (skipped != entries.end()) entries.erase(skipped);
  }
  for (DirEntry& entry : entries) {
    // The size before push_back is the index the name is about to get.
    by_folded_name_[FoldedName(entry.name)].push_back(names_.size());
    names_.push_back(std::move(entry.name));
  }
  named_.assign(names_.size(), false);
}

// A plain name marks every spelling that folds alike through the map; only a wildcard needs the
// walk over all names.
void DirectoryFiles::Name(std::string_view pattern) {
  if (!HasWildcard(pattern)) {
    const auto it = by_folded_name_.find(FoldedName(pattern));
    if (it != by_folded_name_.end()) {
      for (const std::size_t i : it->second) named_[i] = true;
    }
    return;
  }
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (!named_[i] && MatchesPattern(pattern, names_[i])) named_[i] = true;
  }
}

std::vector<std::string> DirectoryFiles::Unnamed() const {
  std::vector<std::string> unnamed;
  for (std::size_t i = 0; i < names_.size(); ++i) {
    if (!named_[i]) unnamed.push_back(names_[i]);
  }
  // Sorted by byte value, so the result does not depend on the directory's own order.
  std::sort(unnamed.begin(), unnamed.end());
  return unnamed;
}

// Returns an empty name when the list lies elsewhere, which the constructor takes as nothing to
// skip. Directories are compared as text, so host_directory must not end in a slash.
std::string ListNameInDirectory(DosPaths& paths, std::string_view list_path,
                                const std::string& host_directory) {
  std::string list_host_path;
  if (paths.ResolvePath(list_path, list_host_path) != 0) return {};
  const std::size_t slash = list_host_path.rfind('/');
  const std::string list_directory =
      slash == std::string::npos ? std::string(".") : list_host_path.substr(0, slash);
  if (FoldedName(list_directory) != FoldedName(host_directory)) return {};
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  return list_host_path.substr(slash + 1);
}

}  // namespace orbilex
