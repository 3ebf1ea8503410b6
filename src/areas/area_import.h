#pragma once

#include <string_view>

#include "areas/area_table.h"
#include "config/settings.h"

namespace orbilex {

class Dos;

// Fills areas from slot 1 with the file areas of the board's area control file at ctl_path, in
// file order, leaving out the areas whose tag stands in ctl_exclude (" TAG1 TAG2 ") and those
// whose download directory lies on a drive of settings.ExcludeDrive.
void ImportAreaControl(Dos& dos, const Settings& settings, AreaTable& areas,
                       std::string_view ctl_path, std::string_view ctl_exclude);

}  // namespace orbilex
