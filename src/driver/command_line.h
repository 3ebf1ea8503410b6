#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbilex {

class Host;

// What the command line asks for. Every word that begins with "-" is an option, wherever it
// stands, up to a word "--"; the first other word is CONFIG, and further ones are not looked at.
// Help, version and an unknown option end the reading: the first of them decides. --check and
// --suggest=N are one task each: a word asking for another task than an earlier one is unknown.
struct CommandLine {
  enum class Action { kRun, kHelp, kVersion, kCheck, kSuggest, kUnknownOption };
  Action action = Action::kRun;
  bool quiet = false;                 // -q, --quiet: only error and warning lines on the console
  bool all = false;                   // --all (with --check): every missing and unlisted file
  bool json = false;                  // --json (with --check): the findings as a JSON document
  std::optional<std::string> config;  // none: ORBILEX.CFG in the current directory
  std::string unknown_word;           // kUnknownOption: the word as given
  std::string suggest_area;           // kSuggest: N of --suggest=N as given
};

CommandLine ParseCommandLine(const std::vector<std::string>& words);

// The whole program for its command-line words: help, version, the check or the run. It ends the
// process with the run's exit status (EndRun, or the host's Exit for help and version).
void StartOrbilex(Host& host, const std::vector<std::string>& words);

}  // namespace orbilex
