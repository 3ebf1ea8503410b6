#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/area_table.h"
#include "board/settings.h"
#include "dos/dos_paths.h"

namespace orbilex {

// The files a run reads or writes: its configuration, banner, area control file, every area's
// list and its outputs. None of them is an unlisted file of an area, so a listing kept in a
// download area never lists itself and does not change from run to run by itself.
class RunFiles {
 public:
  RunFiles(const Settings& settings, const AreaTable& areas);

  // Whether the file at host_path, called name in its directory, is one of them. Only a file
  // whose name one of them ends in is compared by where it lands.
  bool Holds(DosPaths& paths, const std::string& host_path, std::string_view name) const;

  // Whether host_directory is the web site's (HTMLDIR): its pages change with every run, and
  // what else lies there is the sysop's web matter, no upload.
  bool IsSiteDirectory(DosPaths& paths, const std::string& host_directory) const;

 private:
  std::vector<std::string> paths_;  // DOS paths as configured
  std::vector<std::string> names_;  // their last components, in capitals
  std::string site_directory_;      // HTMLDIR as configured, empty without a site
};

// The files of the area's directory (a DOS path) that no list line names, in byte order of
// name: named holds the names and patterns that the area's list named. Left out are the area's
// own list (list_path), the run's files, and names no list line can mean (control characters);
// the web site's directory has none.
std::vector<FoundFile> FindUnlistedFiles(DosPaths& paths, std::string_view directory,
                                         std::string_view list_path,
                                         const std::vector<std::string>& named,
                                         const RunFiles& run_files);

}  // namespace orbilex
