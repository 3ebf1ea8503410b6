#pragma once

#include "check/check_report.h"
#include "dos/stop.h"

namespace orbilex {

class Dos;

// "orbilex --check": reads the configuration and the area control file as a run does, opens every
// list and indexes every area directory, and reports each finding on a line of its own, then
// each area's counts and a summary (left out when quiet); with --json one JSON document of the
// findings and notes instead. Writes no listing and changes nothing.
// Exit status 0 without findings, 1 with; a configuration or control file that cannot be opened
// ends it with its DOS code, as in a run. Gives how the check ends: the stop the driver ends it
// with.
[[nodiscard]] Stop RunCheck(Dos& dos, std::string_view configuration, const CheckOptions& options);

}  // namespace orbilex
