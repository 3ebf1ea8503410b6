#include "driver/command_line.h"

#include <new>
#include <string_view>
#include <system_error>

#include "board/configuration.h"
#include "check/run_check.h"
#include "check/suggest.h"
#include "dos/dos.h"
#include "driver/run_driver.h"
#include "driver/run_end.h"
#include "driver/usage.h"
#include "host/host.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr int kUnknownOptionStatus = 1;
constexpr std::string_view kSuggestOption = "--suggest=";

// Help and version go straight to standard output; one that cannot take them fails the run.
void Print(Host& host, std::string_view text) {
  host.Exit(host.ConsoleWrite(text) == HostError::kNone ? 0 : dos::kWriteFault);
}

// Whether the command line already asks for a task other than action (for area): the check and
// a suggestion, or suggestions for two areas, cannot both be done, and the later word is refused
// rather than taken in silence.
bool OtherTask(const CommandLine& command, CommandLine::Action action, std::string_view area) {
  using Action = CommandLine::Action;
  if (command.action != Action::kCheck && command.action != Action::kSuggest) return false;
  return command.action != action || command.suggest_area != area;
}

// What the command line asks of dos, once help and version are told.
void RunCommand(Dos& dos, const CommandLine& command, std::string_view configuration) {
  if (command.quiet && command.action != CommandLine::Action::kCheck) {
    dos.console().SetLineFilter(Console::IsProblem);
  }
  if (command.action == CommandLine::Action::kUnknownOption) {
    dos.console().WriteLine(LineKind::kError, Join({"Unknown option : ", command.unknown_word}));
    return EndRun(dos, Stop::End(kUnknownOptionStatus));
  }
  if (command.action == CommandLine::Action::kCheck) {
    return EndRun(dos,
                  RunCheck(dos, configuration,
                           {.quiet = command.quiet, .all = command.all, .json = command.json}));
  }
  if (command.action == CommandLine::Action::kSuggest) {
    return EndRun(dos, RunSuggest(dos, configuration, command.suggest_area));
  }
  RunOrbilex(dos, configuration);
}

// The stop of a run that ran out of memory or threads: "Fatal error 8 : Not enough memory ->
// orbilex", the DOS code of too little memory.
Stop ShortOfRoom() {
  return Stop::Fatal(dos::kNotEnoughMemory, DosErrorMessage(dos::kNotEnoughMemory), "orbilex");
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& words) {
  CommandLine command;
  bool options_end = false;
  for (const std::string& word : words) {
    if (options_end || word.empty() || word[0] != '-') {
      if (!command.config) command.config = word;
      continue;
    }
    if (word == "--") {
      options_end = true;
    } else if (word == "-q" || word == "--quiet") {
      command.quiet = true;
    } else if (word == "--check" && !OtherTask(command, CommandLine::Action::kCheck, "")) {
      command.action = CommandLine::Action::kCheck;
    } else if (word == "--all") {
      command.all = true;
    } else if (word == "--json") {
      command.json = true;
    } else if (word.starts_with(kSuggestOption) &&
               !OtherTask(command, CommandLine::Action::kSuggest,
                          word.substr(kSuggestOption.size()))) {
      command.action = CommandLine::Action::kSuggest;
      command.suggest_area = word.substr(kSuggestOption.size());
    } else if (word == "-h" || word == "--help") {
      command.action = CommandLine::Action::kHelp;
      break;
    } else if (word == "-V" || word == "--version") {
      command.action = CommandLine::Action::kVersion;
      break;
    } else {
      command.action = CommandLine::Action::kUnknownOption;
      command.unknown_word = word;
      break;
    }
  }
  // --all and --json shape the check's report; a run and --suggest have none.
  const bool runs = command.action == CommandLine::Action::kRun ||
                    command.action == CommandLine::Action::kSuggest;
  if (runs && (command.all || command.json)) {
    command.action = CommandLine::Action::kUnknownOption;
    command.unknown_word = command.json ? "--json" : "--all";
  }
  return command;
}

void StartOrbilex(Host& host, const std::vector<std::string>& words) {
  const CommandLine command = ParseCommandLine(words);
  switch (command.action) {
    case CommandLine::Action::kHelp:
      return Print(host, UsageText());
    case CommandLine::Action::kVersion:
      return Print(host, VersionText());
    default:
      break;
  }
  const Text configuration = ConfigurationFileName(command.config);
  Dos dos(host);
  // Memory or a thread that the run cannot get, wherever it is asked for (the helpers give their
  // work back instead): the outputs' temporary files go as they do at any stop, and the run ends
  // with the fatal stop 8 on one console line, not in an abort.
  try {
    RunCommand(dos, command, configuration);
  } catch (const std::bad_alloc&) {
    EndRun(dos, ShortOfRoom());
  } catch (const std::system_error&) {
    EndRun(dos, ShortOfRoom());
  }
}

}  // namespace orbilex
