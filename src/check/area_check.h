#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/area_table.h"
#include "check/check_report.h"
#include "check/config_check.h"
#include "host/host.h"
#include "scan/new_file_rule.h"

namespace orbilex {

class Dos;
class RunFiles;

// What one area's check counted.
struct AreaCounts {
  std::int64_t names = 0;      // list lines that name a file
  std::int64_t found = 0;      // of those, found in the area's directory
  std::int64_t missing = 0;    // of those, not found
  std::int64_t unlisted = 0;   // files in the directory that no list line names
  std::int64_t found_new = 0;  // of the found, those the new-files rule counts as new
};

// The area directories the check has seen, by the directory itself (not the path's spelling).
class SharedDirectories {
 public:
  // The earlier area whose directory host_directory is, or 0 when it is new (it is then the
  // directory of the area numbered area_number).
  int Add(Host& host, const std::string& host_directory, int area_number);

 private:
  std::vector<std::pair<FileIdentity, int>> seen_;
};

// "area <area_number>" and its title, as the findings name the area.
std::string AreaLabel(const AreaDefinition& area, int area_number);

// Opens the list of the area numbered area_number and indexes its directory as a run would, and
// reports the directory or list that cannot be found, a directory an earlier area has too, the
// files whose names no list line can mean (control characters, too long), a found name listed
// twice, the listed names the directory lacks and the files it holds that no list line names (at
// most ten of each, then their count, unless the report shows all); then the area's counts, and
// how many list lines --suggest gives for it (the unlisted files but run_files and names with a
// blank).
AreaCounts CheckArea(Dos& dos, const AreaTable& areas, int area_number, const DefiningLine& origin,
                     SharedDirectories& shared, const RunFiles& run_files, CheckReport& report,
                     const NewFileRule& new_rule);

}  // namespace orbilex
