/*
 * Checks the command line in two layers. Tables of words go through ParseCommandLine and the
 * result is compared field by field; then StartOrbilex runs whole on an in-memory host and is
 * judged by its exit status, its console text and the files and call counts left in the host. A
 * start ends by exiting, so RunUntilExit turns that exit into a status the test can compare.
 * Files, planned failures and console text gather in the host, so a new one is built for each
 * start.
 */
#include "driver/command_line.h"

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <system_error>
#include <vector>

#include "driver/usage.h"
#include "host/forwarding_host.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using Action = CommandLine::Action;
using testing::RunUntilExit;

// The words as a failed case names them.
std::string Shown(const std::vector<std::string>& words) {
  // Brackets keep word boundaries and empty words visible: {"a b"} gives [a b], {"a", "b"} gives
  // [a][b] and {""} gives [], while no words at all give an empty string.
  std::string shown;
  for (const std::string& w : words) shown += "[" + w + "]";
  return shown;
}

TEST(ParseCommandLineTest, OptionsWhereverTheyStand) {
  struct Case {
    std::vector<std::string> words;
    Action action;
    bool quiet;
    // No value means that no CONFIG word was taken, which differs from an empty one: the row {""}
    // expects a config holding "".
    std::optional<std::string> config;
    // Empty in each row whose action is not kUnknownOption.
    std::string unknown;
  };
  // Words count from left to right up to the one that settles the result. In {"-q", "--verbose",
  // "my.cfg"} quiet is already set when --verbose is refused, and my.cfg is never taken as config.
  // Help and version end the reading too, so "--help" before "my.cfg" leaves config without a
  // value, while "my.cfg" before "-V" keeps it.
  const Case cases[] = {
      {{}, Action::kRun, false, {}, ""},
      {{"my.cfg"}, Action::kRun, false, "my.cfg", ""},
      {{"my.cfg", "more", "words"}, Action::kRun, false, "my.cfg", ""},  // words after CONFIG
      {{"my.cfg", "-x", "more"}, Action::kUnknownOption, false, "my.cfg", "-x"},
      {{"my.cfg", "--check"}, Action::kCheck, false, "my.cfg", ""},
      {{"my.cfg", "-q"}, Action::kRun, true, "my.cfg", ""},
      {{"my.cfg", "more", "--quiet", "--check"}, Action::kCheck, true, "my.cfg", ""},
      {{"my.cfg", "-V"}, Action::kVersion, false, "my.cfg", ""},
      {{"--suggest=3", "my.cfg"}, Action::kSuggest, false, "my.cfg", ""},
      {{"--suggest"}, Action::kUnknownOption, false, {}, "--suggest"},
      {{"--", "-q"}, Action::kRun, false, "-q", ""},  // "--": the words after are no options
      {{"-q", "--", "--check", "-x"}, Action::kRun, true, "--check", ""},
      {{"my.cfg", "--", "-x"}, Action::kRun, false, "my.cfg", ""},
      {{"--check", "--"}, Action::kCheck, false, {}, ""},
      {{"--", "--"}, Action::kRun, false, "--", ""},
      {{"-h"}, Action::kHelp, false, {}, ""},
      {{"--help", "my.cfg"}, Action::kHelp, false, {}, ""},
      {{"-V"}, Action::kVersion, false, {}, ""},
      {{"--version"}, Action::kVersion, false, {}, ""},
      {{"-q"}, Action::kRun, true, {}, ""},
      {{"--quiet", "my.cfg"}, Action::kRun, true, "my.cfg", ""},
      {{"-q", "-h"}, Action::kHelp, true, {}, ""},
      {{"-x"}, Action::kUnknownOption, false, {}, "-x"},
      {{"-"}, Action::kUnknownOption, false, {}, "-"},
      {{"--HELP"}, Action::kUnknownOption, false, {}, "--HELP"},
      {{"-q", "--verbose", "my.cfg"}, Action::kUnknownOption, true, {}, "--verbose"},
      {{""}, Action::kRun, false, "", ""},
      // The check and a suggestion are tasks of their own: a later word asking for another
      // is refused, whichever order they stand in.
      {{"--check", "--suggest=1"}, Action::kUnknownOption, false, {}, "--suggest=1"},
      {{"--suggest=1", "--check"}, Action::kUnknownOption, false, {}, "--check"},
      {{"--suggest=1", "a.cfg", "--check"}, Action::kUnknownOption, false, "a.cfg", "--check"},
      {{"--suggest=1", "--check", "-h"}, Action::kUnknownOption, false, {}, "--check"},
      {{"--suggest=1", "--suggest=2"}, Action::kUnknownOption, false, {}, "--suggest=2"},
      {{"--suggest=1", "--suggest="}, Action::kUnknownOption, false, {}, "--suggest="},
      {{"--suggest=1", "--suggest=1"}, Action::kSuggest, false, {}, ""},  // the same task again
      {{"--check", "--check"}, Action::kCheck, false, {}, ""},
      {{"--check", "--", "--suggest=1"}, Action::kCheck, false, "--suggest=1", ""},
      {{"-h", "--check", "--suggest=1"}, Action::kHelp, false, {}, ""},
  };
  for (const Case& c : cases) {
    const CommandLine command = ParseCommandLine(c.words);
    const std::string shown = Shown(c.words);
    EXPECT_EQ(command.action, c.action) << shown;
    EXPECT_EQ(command.quiet, c.quiet) << shown;
    EXPECT_EQ(command.config, c.config) << shown;
    EXPECT_EQ(command.unknown_word, c.unknown) << shown;
  }
  // The table has no column for the area, so its text is checked here.
  EXPECT_EQ(ParseCommandLine({"--suggest=12"}).suggest_area, "12");
  EXPECT_EQ(ParseCommandLine({"--suggest="}).suggest_area, "");
  // The refused second word must not overwrite the area that the first one set.
  EXPECT_EQ(ParseCommandLine({"--suggest=3", "--suggest=4"}).suggest_area, "3");
}

// --all and --json shape the check's report: a run has no use for them.
TEST(ParseCommandLineTest, CheckReportOptions) {
  struct Case {
    std::vector<std::string> words;
    Action action;
    bool all;
    bool json;
    std::string unknown;
  };
  // Whether --all and --json are in place can only be judged once the other words are known:
  // "--json" before "--check" is accepted, but "--json" with no check is refused and named as the
  // unknown word. The flag itself stays set even in a refused row, and -h after --all still gives
  // help.
  const Case cases[] = {
      {{"--check", "--all"}, Action::kCheck, true, false, ""},
      {{"--json", "--check", "my.cfg"}, Action::kCheck, false, true, ""},
      {{"-q", "--check", "--json", "--all"}, Action::kCheck, true, true, ""},
      {{"--all"}, Action::kUnknownOption, true, false, "--all"},
      {{"--json", "my.cfg"}, Action::kUnknownOption, false, true, "--json"},
      {{"--all", "-h"}, Action::kHelp, true, false, ""},
      {{"--suggest=1", "--json"}, Action::kUnknownOption, false, true, "--json"},
  };
  for (const Case& c : cases) {
    const CommandLine command = ParseCommandLine(c.words);
    const std::string shown = Shown(c.words);
    EXPECT_EQ(command.action, c.action) << shown;
    EXPECT_EQ(command.all, c.all) << shown;
    EXPECT_EQ(command.json, c.json) << shown;
    EXPECT_EQ(command.unknown_word, c.unknown) << shown;
  }
}

struct Started {
  int status;
  std::string console;
};

Started Start(FakeHost& host, const std::vector<std::string>& words) {
  // The run must be over before the console is read, as the run is what fills it. The host stays
  // with the caller, who can then look at its files and calls.
  const int status = RunUntilExit([&] { StartOrbilex(host, words); });
  return {status, host.console()};
}

TEST(StartOrbilexTest, HelpAndVersionGoToStandardOutput) {
  struct Case {
    std::vector<std::string> words;
    std::string_view text;
  };
  const Case cases[] = {
      {{"-h"}, UsageText()},
      {{"--help"}, UsageText()},
      {{"-V"}, VersionText()},
      {{"--version"}, VersionText()},
  };
  for (const Case& c : cases) {
    FakeHost host;
    const Started started = Start(host, c.words);
    EXPECT_EQ(started.status, 0) << c.words[0];
    EXPECT_EQ(started.console, c.text) << c.words[0];

    FakeHost full;
    // The first console write fails, so help or version text that could not be delivered must not
    // end with status 0.
    full.FailOn(FakeHost::Op::kConsoleWrite, 1, HostError::kNoSpace);
    EXPECT_EQ(Start(full, c.words).status, 101) << c.words[0] << " on a full device";
  }
}

TEST(StartOrbilexTest, AnUnknownOptionReadsAndWritesNothing) {
  FakeHost host;
  // A usable configuration and an existing area stand ready, so the zero counts below come from
  // the refusal and not from a lack of anything to read.
  host.AddFile("/ORBILEX.CFG", "AREAPATH /AREA\r\n");
  host.AddDirectory("/AREA");
  const Started started = Start(host, {"-x", "ORBILEX.CFG"});
  EXPECT_EQ(started.status, 1);
  EXPECT_EQ(started.console, "Unknown option : -x\n");
  EXPECT_EQ(host.Calls(FakeHost::Op::kOpenRead), 0);
  EXPECT_EQ(host.Calls(FakeHost::Op::kCreateTemp), 0);
}

TEST(StartOrbilexTest, QuietShowsOnlyTheErrorLines) {
  for (const bool terminal : {false, true}) {
    FakeHost host;
    host.SetTerminal(terminal);
    // The first area does not exist and the second does: the run must report the one, go on to the
    // other and still end with status 0.
    host.AddFile("/ORBILEX.CFG", "AREAPATH /NOPE\r\nAREAPATH /AREA\r\n");
    host.AddFile("/AREA/FILES.BBS", "A.ZIP  a file\r\n");
    host.AddSizedFile("/AREA/A.ZIP", 10);
    const Started started = Start(host, {"-q", "/ORBILEX.CFG"});
    EXPECT_EQ(started.status, 0) << terminal;
    // The whole console is compared, so any progress line that slips through in quiet mode fails
    // the test, on a terminal or not.
    EXPECT_EQ(started.console, "Error : Path not found -> /NOPE\\FILES.BBS\n") << terminal;
    EXPECT_TRUE(host.Exists("/ALLFILES.BBS")) << terminal;
  }
}

TEST(StartOrbilexTest, QuietKeepsTheExitStatusAndTheStopLine) {
  FakeHost host;
  // Only blanks follow the keyword, which counts as a missing parameter and stops the run.
  host.AddFile("/ORBILEX.CFG", "AREAPATH \t\r\n");
  const Started started = Start(host, {"--quiet", "/ORBILEX.CFG"});
  EXPECT_EQ(started.status, 1);
  EXPECT_EQ(started.console, "Parameter missing, command :AREAPATH\n");
}

// A host whose listing of one directory throws what a run short of memory or threads meets.
class ThrowingHost final : public ForwardingHost {
 public:
  ThrowingHost(Host& inner, bool bad_alloc) : ForwardingHost(inner), bad_alloc_(bad_alloc) {}
  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override {
    // Other directories are still listed by the inner host, so the run gets through its
    // configuration and fails only once it is searching the area.
    if (path != "/AREA") return ForwardingHost::ListDirectory(path, entries);
    if (bad_alloc_) throw std::bad_alloc();
    // The error std::thread throws when the system cannot start another thread.
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  }

 private:
  bool bad_alloc_;
};

// Memory or a thread that the run cannot get, wherever it is asked for, is the fatal stop 8 in
// the driver: its line, the earlier listing kept, no temporary file left; never std::terminate.
TEST(StartOrbilexTest, RunningShortOfMemoryOrThreadsIsTheFatalStop8) {
  for (const bool bad_alloc : {true, false}) {
    FakeHost fake;
    fake.SetEnvironment("ORBILEX_THREADS", "1");
    fake.AddFile("/ORBILEX.CFG", "AREAPATH /AREA\r\n");
    fake.AddFile("/AREA/FILES.BBS", "A.ZIP  a file\r\n");
    fake.AddSizedFile("/AREA/A.ZIP", 10);
    // Stands where the run would put its new listing, so unchanged contents show that nothing
    // replaced it.
    fake.AddFile("/ALLFILES.BBS", "earlier");
    ThrowingHost host(fake, bad_alloc);
    // The run sees only the wrapper, but the calls it forwards land in the fake, which is why
    // console and files are read from there.
    EXPECT_EQ(RunUntilExit([&] { StartOrbilex(host, {"/ORBILEX.CFG"}); }), 8) << bad_alloc;
    const std::string& console = fake.console();
    // Both exceptions must give the same text, so a missing thread is reported as missing memory
    // too. The line of the search under way is ended first, and the fatal line is the last one.
    EXPECT_TRUE(
        console.ends_with("Searching in /AREA\\FILES.BBS  \n"
                          "Fatal error 8 : Not enough memory -> orbilex\n"))
        << console;
    EXPECT_EQ(fake.Contents("/ALLFILES.BBS"), "earlier");
    for (const std::string& name : fake.Names("/")) {
      EXPECT_FALSE(name.starts_with(".orbilex-")) << name << " left";
    }
  }
}

// The run stops at the word it does not know: a quiet one says why too.
TEST(StartOrbilexTest, QuietShowsAnUnknownOption) {
  FakeHost host;
  // The host is empty, as the refusal needs no configuration. Quiet is already in force when -x is
  // met.
  const Started started = Start(host, {"-q", "-x"});
  EXPECT_EQ(started.status, 1);
  EXPECT_EQ(started.console, "Unknown option : -x\n");
}

}  // namespace
}  // namespace orbilex
