#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dos/console.h"
#include "dos/dos_codes.h"
#include "dos/dos_paths.h"
#include "dos/output_commit.h"
#include "dos/stop.h"
#include "dos/text_file.h"
#include "host/host.h"

namespace orbilex {

// The DOS services the program is written against, built once over any host: its paths and
// directory search (DosPaths), the console, the outputs' commit, and the run's stop. A helper
// thread of the scan has its own, whose stop is handed to the thread that writes.
class Dos {
 public:
  explicit Dos(Host& host);
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;
  ~Dos() = default;

  Host& host() { return host_; }
  Console& console() { return console_; }
  // The run's outputs, put in place together at its end.
  OutputCommit& outputs() { return outputs_; }

  // Paths, and the directory search with its index of the last directory listed.
  DosPaths& paths() { return paths_; }

  // A host call failed with a shortage (IsShortage): true when room was made and the call is
  // worth another try. The run's own calls get room from the relief, once; a helper thread of the
  // scan gives its area back instead (its relief notes the shortage and answers false).
  bool Relieve(HostError error);
  // What frees room for the run's own calls: the scan's helper threads, which then stop. It
  // answers whether it freed anything.
  void SetRelief(std::function<bool()> relief) { relief_ = std::move(relief); }

  // Whether the run is to stop: a stop was made, or a break has been asked for while the outputs
  // are not yet in place, which is made the stop 255 here. Polled where the run can stop
  // cleanly: between its steps and once per list line.
  [[nodiscard]] bool CheckBreak() {
    if (!outputs_.Committed() && host_.BreakRequested()) [[unlikely]]
      MakeBreakStop();
    return Stopped();
  }

  // Makes the run's stop. The first one made stands: from then on every step returns at once,
  // the console writes nothing, and the driver ends the run with it (EndRun).
  void Halt(Stop stop);
  // The fatal stop of a failed file operation: one console line naming the number and the file.
  void FatalStop(int number, std::string_view what, std::string_view name);
  // A console write failed: nothing more can be said, so the run ends quietly, with 101, or
  // with 255 when a break cut short a write that was blocked.
  void ConsoleFailed(HostError error);
  bool Stopped() const { return stop_.has_value(); }
  const std::optional<Stop>& stop() const { return stop_; }
  // The stop made, handed to the one who ends the run; the console writes again.
  std::optional<Stop> TakeStop();

 private:
  [[gnu::cold, gnu::noinline]] void MakeBreakStop();

  Host& host_;
  Console console_;
  DosPaths paths_;
  OutputCommit outputs_{host_, console_};
  std::function<bool()> relief_;
  std::optional<Stop> stop_;
};

}  // namespace orbilex
