#pragma once

#include <string>
#include <string_view>

namespace orbilex {

// Why the run ends early, or how it ends: a value handed up to the driver, which alone ends the
// process. It holds the exit status and what the driver writes for it: a fatal stop's line
// ("Fatal error <number> : <what> -> <name>", its number the status), nothing more for an end
// whose lines were written where it happened, or nothing at all when the console itself failed.
struct Stop {
  enum class Kind {
    kEnd,            // the status; the console's open line is finished
    kFatal,          // the fatal stop's line first
    kConsoleFailed,  // the console cannot be written to: not even its open line is finished
  };
  Kind kind = Kind::kEnd;
  int status = 0;
  std::string what;  // kFatal: what failed
  std::string name;  // kFatal: the file it failed on

  static Stop End(int status) { return {Kind::kEnd, status, {}, {}}; }
  static Stop Fatal(int number, std::string_view what, std::string_view name) {
    return {Kind::kFatal, number, std::string(what), std::string(name)};
  }
  static Stop ConsoleFailed(int status) { return {Kind::kConsoleFailed, status, {}, {}}; }

  bool operator==(const Stop&) const = default;
};

}  // namespace orbilex
