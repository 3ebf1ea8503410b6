#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/host.h"

namespace orbilex {

class DosPaths;

// Where writing to a host path lands, as far as the host can tell before the file is made: the
// directory it goes into and the name it takes there, and the file itself when it exists. Paths
// that spell one place differently (".", "..", a drive mapped to the current directory, a linked
// directory) compare equal.
struct FilePlace {
  std::string path;  // the final path in capitals, when nothing better is known
  std::string name;  // the last component in capitals: DOS names ignore letter case
  std::optional<FileIdentity> directory;
  std::optional<FileIdentity> file;

  bool SameFile(const FilePlace& other) const;
};

// The place of host_path, after its symbolic links.
FilePlace PlaceOf(Host& host, const std::string& host_path);

// The place of a DOS path as the run resolves it; none when it does not resolve (a drive not
// mapped, a missing directory on the way: creating the file then tells).
std::optional<FilePlace> PlaceOfDosPath(DosPaths& paths, std::string_view dos_path);

// The directory a host path's file goes into: "." for a bare name; the root keeps its separator
// ("/", "C:/"), so that it stays the root.
std::string HostDirectoryOf(std::string_view host_path);

}  // namespace orbilex
