#pragma once

#include "board/settings.h"
#include "check/check_report.h"
#include "check/config_check.h"

namespace orbilex {

// Reports the listing options that the settings together leave without effect: file dates that
// would push the comment column past its last column.
void CheckLayout(const Settings& settings, const ConfigCheck& config, CheckReport& report);

}  // namespace orbilex
