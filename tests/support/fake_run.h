#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/configuration.h"
#include "dos/dos.h"
#include "driver/run_end.h"
#include "host/host-fake.h"

namespace orbilex::testing {

inline constexpr int kReturned = -1;

// Runs body; gives the exit status when the run ended inside it, else kReturned.
inline int RunUntilExit(const std::function<void()>& body) {
  try {
    body();
  } catch (const FakeExit& exit) {
    return exit.status;
  }
  return kReturned;
}

// Runs body, a part of the run below the driver: gives the exit status when the run ended inside
// it or when body returned with the run stopped (the driver's EndRun ends it then, as it ends a
// run with what the rooms below it returned), else kReturned.
inline int RunUntilExit(Dos& dos, const std::function<void()>& body) {
  const int status = RunUntilExit(body);
  if (status != kReturned || !dos.Stopped()) return status;
  return RunUntilExit([&dos] { EndRun(dos, Stop::End(0)); });
}

// Puts the run's outputs in place as the driver does: a stop the commit gives becomes the run's.
inline void CommitOutputs(Dos& dos, const std::function<void()>& in_place = {}) {
  if (std::optional<Stop> stop = dos.outputs().Commit(in_place)) dos.Halt(std::move(*stop));
}

// A fake host with the DOS services over it, and the configuration file that a command line of
// config_word (none: ORBILEX.CFG) names.
struct FakeSystem {
  explicit FakeSystem(std::optional<std::string> config_word = std::nullopt)
      : configuration(ConfigurationFileName(config_word)), dos(host) {}
  Text configuration;
  FakeHost host;
  Dos dos;
};

// A listing open for appending on a fake host, for the writers of the listing.
class ListingUnderTest {
 public:
  static constexpr const char* kPath = "/out/ALLFILES.BBS";

  ListingUnderTest() : out(system.dos) {
    system.host.AddDirectory("/out");
    out.CreateEmpty(kPath);
    out.BeginAppending(kPath);
  }
  // Closes the listing and gives its bytes; call once.
  std::string Written() {
    out.CloseFile();
    CommitOutputs(system.dos);
    return system.host.Contents(kPath);
  }

  FakeSystem system;
  OutputFile out;
};

}  // namespace orbilex::testing
