/*
 * Tells whether two paths would write to one file, by recording host identities and upper-cased
 * names for each and comparing them from strongest to weakest. The record is a snapshot, so a file
 * made later is not in it.
 */
#include "dos/file_place.h"

#include "dos/dos_paths.h"
#include "text/text_shaping.h"

namespace orbilex {

bool FilePlace::SameFile(const FilePlace& other) const {
  if (file && other.file && *file == *other.file) return true;  // also one file of two links
  // Two files with different identities still reach this test, so "a.txt" and "A.TXT" in one
  // directory count as one.
  if (directory && other.directory) return *directory == *other.directory && name == other.name;
  return path == other.path;
}

FilePlace PlaceOf(Host& host, const std::string& host_path) {
  FilePlace place;
  std::string final_path;
  host.FinalPath(host_path, final_path);  // a refused link is compared as the link itself
  place.path = UpperStr(final_path);
  const std::size_t slash = final_path.rfind('/');
  place.name = UpperStr(slash == std::string::npos ? final_path : final_path.substr(slash + 1));
  place.directory = host.Identify(HostDirectoryOf(final_path));
  place.file = host.Identify(final_path);
  return place;
}

std::optional<FilePlace> PlaceOfDosPath(DosPaths& paths, std::string_view dos_path) {
  std::string host_path;
  if (paths.ResolvePath(dos_path, host_path) != 0) return std::nullopt;
  return PlaceOf(paths.host(), host_path);
}

std::string HostDirectoryOf(std::string_view host_path) {
  const std::size_t slash = host_path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // In "C:/X" the slash follows a colon, so "C:/" is kept; "/a/b" gives "/a".
  const bool root = slash == 0 || host_path[slash - 1] == ':';
  return std::string(host_path.substr(0, root ? slash + 1 : slash));
}

}  // namespace orbilex
