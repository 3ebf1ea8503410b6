#include "driver/run_end.h"

#include <optional>

#include "dos/dos.h"

namespace orbilex {

void EndRun(Dos& dos, Stop stop) {
  // A stop made before this one stands; the console writes again for the last lines.
  if (std::optional<Stop> made = dos.TakeStop()) stop = std::move(*made);
  Console& console = dos.console();
  if (stop.kind == Stop::Kind::kFatal) {
    console.WriteLineEnd();
    console.Fatal(stop.status, stop.what, stop.name);
    // The console failed while it said so: the run ends as that failure ends it.
    if (std::optional<Stop> failed = dos.TakeStop()) stop = std::move(*failed);
  }
  dos.outputs().Discard();
  if (stop.kind != Stop::Kind::kConsoleFailed) console.FinishAtExit();
  dos.host().Exit(dos.outputs().Committed() ? 0 : stop.status);
}

}  // namespace orbilex
