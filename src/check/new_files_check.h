#pragma once

#include <cstdint>

#include "board/settings.h"
#include "check/check_report.h"
#include "check/config_check.h"

namespace orbilex {

// The files of the areas that take part in the new-files listing (not NoNew, not CD).
struct NewFilesCounts {
  std::int64_t found = 0;      // listed and in the directory
  std::int64_t found_new = 0;  // of those, new
};

// With NEWFNAME set and a window of at most a week, nearly every file of a board of some size
// being new tells of files copied without their times: every one of them would be in the
// new-files listing.
void CheckNewFilesShare(const Settings& settings, const ConfigCheck& config,
                        const NewFilesCounts& counts, CheckReport& report);

}  // namespace orbilex
