#pragma once

#include <string>
#include <string_view>

#include "dos/dos.h"

namespace orbilex {

// What ended a helper's reading of an area early: a fatal stop (its number, what failed and the
// file) or an end of the run (its status). The writing thread makes the same stop when its turn
// comes, after everything the area gave before it.
struct HelperStop {
  bool end_run = false;
  int number = 0;
  std::string what;
  std::string name;
};

// What ended a helper's reading of an area for want of descriptors or memory: the area goes back
// to the writing thread, which reads it as one thread does.
struct HelperShortage {};

// The DOS services of a helper thread, one per area it reads: its own directory index and path
// lookups, no console, and stops that end only the helper's reading of the area (HelperStop is
// thrown to the helper's loop) instead of the run. A shortage is never taken for a missing file
// or directory: it ends the helper's reading too (HelperShortage).
class HelperDos final : public Dos {
 public:
  explicit HelperDos(Host& host) : Dos(host) {}

  [[noreturn]] void EndRun(int status) override { throw HelperStop{true, status, {}, {}}; }
  bool Relieve(HostError error) override {
    if (IsShortage(error)) throw HelperShortage{};
    return false;
  }
  [[noreturn]] void FatalStop(int number, std::string_view what, std::string_view name) override {
    throw HelperStop{false, number, std::string(what), std::string(name)};
  }
};

}  // namespace orbilex
