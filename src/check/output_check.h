#pragma once

#include "board/area_table.h"
#include "board/settings.h"
#include "check/check_report.h"
#include "check/config_check.h"

namespace orbilex {

class Dos;

// Reports what would make a run fail or do harm at its outputs: an output whose directory cannot
// be found (the run cannot create it), two outputs that name one file (the run stops before it
// writes anything) and an output that names one of the run's inputs, an area's list, the
// configuration, the banner or the area control file (the run would replace that input), a web
// site's directory that is a file, and a link template a page may not hold. Files
// are compared as the run compares its outputs: by where they land, not by the path's spelling.
void CheckOutputs(Dos& dos, const Settings& settings, const AreaTable& areas,
                  const ConfigCheck& config, CheckReport& report);

}  // namespace orbilex
