#pragma once

#include <string_view>

#include "board/area_table.h"
#include "board/settings.h"

namespace orbilex {

class Dos;
class ImportObserver;

// Fills areas from slot 1 with the file areas of the board's area control file at ctl_path, in
// file order: a 2.x or 3.x control file, or an areas.toml when its name ends in ".toml". Left
// out are the areas whose tag stands in ctl_exclude (" TAG1 TAG2 "), those whose download
// directory lies on a drive of settings.ExcludeDrive, and (3.x and TOML) those hidden or whose
// ACS holds a word of ctl_exclude_acs. A keyword without its argument stops the run; with an
// observer (the check) it is told instead and its line passed by, and the observer learns where
// each area began.
void ImportAreaControl(Dos& dos, const Settings& settings, AreaTable& areas,
                       std::string_view ctl_path, std::string_view ctl_exclude,
                       std::string_view ctl_exclude_acs = "", ImportObserver* observer = nullptr);

}  // namespace orbilex
