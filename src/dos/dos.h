#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos/console.h"
#include "dos/dos_codes.h"
#include "dos/dos_paths.h"
#include "dos/output_commit.h"
#include "dos/text_file.h"
#include "host/host.h"

namespace orbilex {

// The DOS services the program is written against, built once over any host: its paths and
// directory search (DosPaths), the console, the outputs' commit, and the end of the run. A helper
// thread of the scan has its own, whose stops are handed to the thread that writes (HelperDos).
class Dos {
 public:
  explicit Dos(Host& host);
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;
  virtual ~Dos() = default;

  Host& host() { return host_; }
  Console& console() { return console_; }
  // The run's outputs, put in place together at its end.
  OutputCommit& outputs() { return outputs_; }

  // Paths, and the directory search with its index of the last directory listed.
  DosPaths& paths() { return paths_; }

  // A host call failed with a shortage (IsShortage): true when room was made and the call is
  // worth another try. The run's own calls get room from the relief, once; a helper thread of the
  // scan gives its area back instead (HelperDos).
  virtual bool Relieve(HostError error);
  // What frees room for the run's own calls: the scan's helper threads, which then stop. It
  // answers whether it freed anything.
  void SetRelief(std::function<bool()> relief) { relief_ = std::move(relief); }

  // Ends the run with 255 when a break has been asked for and the outputs are not yet in place.
  // Polled where the run can stop cleanly: between its steps and once per list line.
  void CheckBreak();

  // Ends the run: the console line is finished, unfinished outputs are dropped. Once the
  // listing is in place the status is 0 whatever ends the run.
  [[noreturn]] virtual void EndRun(int status);
  // The fatal stop of a failed file operation: one console line naming the number and the file.
  [[noreturn]] virtual void FatalStop(int number, std::string_view what, std::string_view name);
  // A console write failed: nothing more can be said, so the run ends quietly, with 101, or
  // with 255 when a break cut short a write that was blocked.
  [[noreturn]] void ConsoleFailed(HostError error);

 private:
  Host& host_;
  Console console_;
  DosPaths paths_;
  OutputCommit outputs_{*this};
  std::function<bool()> relief_;
  bool ending_ = false;
};

}  // namespace orbilex
