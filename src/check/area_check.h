#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/area_table.h"
#include "check/check_report.h"
#include "check/config_check.h"

namespace orbilex {

class Dos;
class Host;

// What one area's check counted.
struct AreaCounts {
  std::int64_t names = 0;     // list lines that name a file
  std::int64_t found = 0;     // of those, found in the area's directory
  std::int64_t missing = 0;   // of those, not found
  std::int64_t unlisted = 0;  // files in the directory that no list line names
};

// "area <k>" and its title, as the findings name the area.
std::string AreaLabel(const Area& area, int k);

// Opens area k's list and indexes its directory as a run would, and reports the directory or
// list that cannot be found, the listed names the directory lacks and the files it holds that no
// list line names (at most ten of each, then their count); then the area's counts.
AreaCounts CheckArea(Dos& dos, const AreaTable& areas, int k, const AreaOrigin& origin,
                     CheckReport& report);

}  // namespace orbilex
