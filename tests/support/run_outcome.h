#pragma once

#include <ostream>
#include <string>

#include "support/fake_run.h"

namespace orbilex::testing {

// What a run showed: its exit status (kReturned when it went on), console and output events, as
// the tests that compare two runs of one board hold them.
struct Outcome {
  int status = kReturned;
  std::string console;
  std::string events;
  bool operator==(const Outcome&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "status " << o.status << "\n--- console\n"
             << o.console << "--- events\n"
             << o.events;
}

}  // namespace orbilex::testing
