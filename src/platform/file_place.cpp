#include "platform/file_place.h"

#include "text/text_helpers.h"

namespace orbilex {

bool FilePlace::SameFile(const FilePlace& other) const {
  if (file && other.file && *file == *other.file) return true;  // also one file of two links
  if (directory && other.directory) return *directory == *other.directory && name == other.name;
  return path == other.path;
}

FilePlace PlaceOf(Host& host, const std::string& host_path) {
  FilePlace place;
  const std::string final_path = host.FinalPath(host_path);
  place.path = UpperStr(final_path);
  const std::size_t slash = final_path.rfind('/');
  std::string directory = ".";
  if (slash != std::string::npos) {
    // The root keeps its separator ("/", "C:/"), so that it stays the root.
    const bool root = slash == 0 || final_path[slash - 1] == ':';
    directory = final_path.substr(0, root ? slash + 1 : slash);
  }
  place.name = UpperStr(slash == std::string::npos ? final_path : final_path.substr(slash + 1));
  place.directory = host.Identify(directory);
  place.file = host.Identify(final_path);
  return place;
}

}  // namespace orbilex
