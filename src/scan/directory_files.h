#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/host.h"

namespace orbilex {

class DosPaths;

// A directory entry that a DOS search can find: a plain file whose name does not begin with ".".
bool IsSearchable(const DirEntry& entry);
bool HasWildcard(std::string_view name);
// The name with A to Z in lower case, as names are compared without regard to letter case.
std::string FoldedName(std::string_view name);

// The files of an area's directory that a DOS search can find and a list line can name, and
// which of them a list line names.
class DirectoryFiles {
 public:
  // The entry skipped_name spells is left out: the exact spelling, else the first that equals it
  // without regard to letter case (a host whose names ignore case may give either).
  DirectoryFiles(std::vector<DirEntry> entries, std::string_view skipped_name);

  // Every file that pattern matches is named.
  void Name(std::string_view pattern);
  // The files no list line named, in byte order.
  std::vector<std::string> Unnamed() const;

 private:
  std::vector<std::string> names_;
  std::vector<bool> named_;
  std::unordered_map<std::string, std::vector<std::size_t>> by_folded_name_;
};

// The name the area's list takes in the area's directory (host_directory, resolved), when it
// lies there: the list is no unlisted file of its own area. Empty when it lies elsewhere.
std::string ListNameInDirectory(DosPaths& paths, std::string_view list_path,
                                const std::string& host_directory);

}  // namespace orbilex
