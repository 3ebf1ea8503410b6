#pragma once

#include "dos/stop.h"

namespace orbilex {

class Dos;

// The one place a run ends: the stop's own lines are written (a fatal stop's line, after the
// console's open line is closed), the outputs not yet in place are dropped with their temporary
// files, the console's last line is finished (unless the console itself failed), and the process
// ends with the stop's status, or 0 once the listing is in place. Called by the driver alone,
// with what everything below it returned; it ends the process through the host.
void EndRun(Dos& dos, Stop stop);

}  // namespace orbilex
