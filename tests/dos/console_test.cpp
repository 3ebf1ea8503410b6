/*
 * Drives a Console over a fake host and compares the exact bytes that reach its output and error
 * output, and the exit code of the run. Redirected output gathers a line and hands it over at the
 * line end, while a terminal gets text at once with cursor and colour sequences in between. A line
 * filter, once set, judges a line together with its LineKind and decides whether it is written.
 * FinishAtExit or EndRun comes last, because it closes a line that is still open.
 */
#include <gtest/gtest.h>

#include "dos/dos.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::RunUntilExit;

TEST(ConsoleTest, RedirectedOutputIsTheFinalScreenLineWithoutControlBytes) {
  FakeSystem fake;
  Console& c = fake.dos.console();
  c.ClearScreen();
  c.HighIntensity();
  c.SetTextColor(143);
  c.WriteText("Searching in X  ");
  // Columns count from 1, so the 16 characters written so far, both trailing blanks included,
  // leave the cursor at 17.
  const int cell = c.CursorColumn();
  EXPECT_EQ(cell, 17);
  for (char ch : {'|', '/', '-'}) c.PutScreenChar(cell, ch);
  // Going back from 17 to 16 lets " = " overwrite the second trailing blank. Without the move the
  // line would have three blanks before the equals sign instead of two.
  c.MoveCursor(c.CursorColumn() - 1);
  c.SetTextColor(12);
  c.WriteText(" = ");
  c.WriteNumber(3);
  c.WriteText(" files found !");
  EXPECT_EQ(fake.host.console(), "");  // nothing until the line ends
  c.WriteLineEnd();
  c.WriteText("trailing blanks stay  ");
  c.WriteLineEnd();
  EXPECT_EQ(fake.host.console(),
            "Searching in X  = 3 files found !\n"
            "trailing blanks stay  \n");
}

TEST(ConsoleTest, TerminalGetsColoursAndTheSpinnerInPlace) {
  FakeSystem fake;
  fake.host.SetTerminal(true);
  Console c(fake.host);
  c.ClearScreen();
  c.SetTextColor(143);
  c.SetTextColor(5);
  c.WriteText("ab");
  c.PutScreenChar(3, '|');
  c.PutScreenChar(2, 'x');  // not where the cursor is: not drawn
  c.MoveCursor(2);
  c.WriteText("=");
  c.WriteLineEnd();
  // Each colour change starts with 22;25, which turns bold and blink off, so nothing of 143
  // (1;5;37) is left when 5 selects 35. The spinner is followed by \b and the cursor stays at
  // column 3, so MoveCursor(2) needs a single step left, \x1b[1D.
  EXPECT_EQ(fake.host.console(), "\x1b[2J\x1b[H\x1b[22;25;1;5;37m\x1b[22;25;35mab|\b\x1b[1D=\n");
}

TEST(ConsoleTest, NoColorKeepsColourSequencesOff) {
  FakeSystem fake;
  fake.host.SetTerminal(true);
  fake.host.SetEnvironment("NO_COLOR", "1");
  Console c(fake.host);
  c.SetTextColor(14);
  c.HighIntensity();
  c.WriteText("plain");
  // No line end was written: a terminal shows text at once, where redirected output would still
  // hold it back.
  EXPECT_EQ(fake.host.console(), "plain");
}

// A break is polled by the run between its steps and once per list line, never by a console
// write, so the closing message after the listing is in place is never cut short.
TEST(ConsoleTest, ABreakIsNotTakenAtAConsoleWrite) {
  FakeSystem fake;
  Console& c = fake.dos.console();
  fake.host.BreakAfterConsoleWrites(0);
  // An empty write gives the fake its occasion to raise the break without adding to the captured
  // text, so the break is pending before the console writes.
  fake.host.ConsoleWrite("");
  c.WriteText("first");
  c.WriteLineEnd();
  c.PutScreenChar(1, '|');
  EXPECT_EQ(fake.host.console(), "first\n");
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { EXPECT_TRUE(fake.dos.CheckBreak()); }), 255);
}

TEST(ConsoleTest, ABreakDuringABlockedWriteEndsTheRunWith255) {
  FakeSystem fake;
  fake.host.BreakAfterConsoleWrites(0);
  fake.host.ConsoleWrite("");
  // The failure hits the next host write. WriteText only gathers text while output is redirected,
  // so it is WriteLineEnd, inside RunUntilExit, that meets it.
  fake.host.FailOn(FakeHost::Op::kConsoleWrite, 1, HostError::kInterrupted);
  Console& c = fake.dos.console();
  c.WriteText("lost");
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { c.WriteLineEnd(); }), 255);
}

// Takes the same route as the interrupted write, but the host error decides the exit code: kIo
// gives 101 where kInterrupted gives 255.
TEST(ConsoleTest, AFailingConsoleEndsTheRunQuietlyWith101) {
  FakeSystem fake;
  fake.host.FailOn(FakeHost::Op::kConsoleWrite, 1, HostError::kIo);
  Console& c = fake.dos.console();
  c.WriteText("lost");
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { c.WriteLineEnd(); }), 101);
}

// The reset is sent although no colour was ever set, and it goes out ahead of the closing line
// end. With NO_COLOR set to 1, or with redirected output, only the line end is added.
TEST(ConsoleTest, TheEndOfTheRunResetsTheTerminalsAttributes) {
  struct Case {
    bool terminal;
    const char* no_color;
    const char* ending;  // what the console gets after "X" when the run ends
  };
  for (const Case& c :
       {Case{true, "", "\x1b[0m\n"}, Case{true, "1", "\n"}, Case{false, "", "\n"}}) {
    FakeSystem fake;
    fake.host.SetTerminal(c.terminal);
    fake.host.SetEnvironment("NO_COLOR", c.no_color);
    Console c_console(fake.host);
    c_console.WriteText("X");
    // On a terminal "X" is already in this snapshot. Redirected, the snapshot is still empty and
    // "X" comes out with the ending, which is why the expectation adds it there.
    const std::string before = fake.host.console();
    c_console.FinishAtExit();
    EXPECT_EQ(fake.host.console().substr(before.size()),
              std::string(c.terminal ? "" : "X") + c.ending)
        << c.terminal << c.no_color;
  }
}

TEST(ConsoleTest, AnUnfinishedLineIsWrittenWhenTheRunEnds) {
  FakeSystem fake;
  fake.dos.console().WriteText("Searching in X  ");
  EXPECT_EQ(RunUntilExit([&] { EndRun(fake.dos, Stop::End(0)); }), 0);
  EXPECT_EQ(fake.host.console(), "Searching in X  \n");
}

TEST(ConsoleTest, AQuietConsoleKeepsTheProblemLinesByTheirKindNotTheirWords) {
  using Write = void (*)(Console&);
  struct Case {
    const char* what;
    // A plain function pointer takes only lambdas without captures, so each case works on the
    // console passed to it, which belongs to that case's own FakeSystem.
    Write write;
    const char* kept;
  };
  const Case cases[] = {
      {"error", [](Console& c) { c.Error("File not found -> ORBILEX.CFG"); },
       "Error : File not found -> ORBILEX.CFG\n"},
      {"fatal stop", [](Console& c) { c.Fatal(101, "write failed", "ALLFILES.BBS"); },
       "Fatal error 101 : write failed -> ALLFILES.BBS\n"},
      {"warning", [](Console& c) { c.Warning("more than 100 areas"); },
       "Warning : more than 100 areas\n"},
      {"error in its own words",
       [](Console& c) { c.WriteLine(LineKind::kError, "Parameter missing, command :AREAPATH"); },
       "Parameter missing, command :AREAPATH\n"},
      {"information", [](Console& c) { c.Info("Reading configuration file..."); }, ""},
      {"plain writes",
       [](Console& c) {
         c.WriteText("Searching in AREA\\FILES.BBS  = ");
         c.WriteNumber(3);
         c.WriteLineEnd();
       },
       ""},
      {"information worded like an error",
       [](Console& c) {
         c.WriteText("Error : only the words of one");
         c.WriteLineEnd();
       },
       ""},
      {"empty line", [](Console& c) { c.WriteLineEnd(); }, ""},
      {"problem on an open line",
       [](Console& c) {
         // Text on an open line takes on the kind of the problem that completes it, so the filter
         // keeps the whole line, opening words included.
         c.WriteText("Searching... ");
         c.Warning("area skipped");
       },
       "Searching... Warning : area skipped\n"},
      {"the line after a problem",
       [](Console& c) {
         // The kind lasts for one line only: the information after the error is judged afresh and
         // dropped.
         c.Error("x");
         c.Info("Hasta la Vista...");
       },
       "Error : x\n"},
  };
  for (const Case& c : cases) {
    FakeSystem fake;
    Console& console = fake.dos.console();
    console.SetLineFilter(Console::IsProblem);
    c.write(console);
    EXPECT_EQ(fake.host.console(), c.kept) << c.what;
  }
}

TEST(ConsoleTest, TheFilterSeesEachLinesKindAndAnUnfinishedOneAtTheEnd) {
  FakeSystem fake;
  Console& c = fake.dos.console();
  std::string seen;
  c.SetLineFilter([&seen](std::string_view line, LineKind kind) {
    seen += std::string(line) + "=" + std::to_string(static_cast<int>(kind)) + ";";
    return true;
  });
  c.Info("a");
  c.Warning("b");
  c.Error("c");
  c.Fatal(5, "d", "e");
  // Plain text alone would be kind 0, but the error joins this line and makes it one line of kind
  // 2, passed to the filter once.
  c.WriteText("unfinished ");
  c.WriteLine(LineKind::kError, "f");
  c.WriteText("left open");
  EXPECT_EQ(RunUntilExit([&] { EndRun(fake.dos, Stop::End(0)); }), 0);
  EXPECT_EQ(seen,
            "a=0;Warning : b=1;Error : c=2;Fatal error 5 : d -> e=3;unfinished f=2;left open=0;");
  EXPECT_EQ(fake.host.console(),
            "a\nWarning : b\nError : c\nFatal error 5 : d -> e\nunfinished f\nleft open\n");
}

// A run whose standard output is data (--suggest's list lines) says its problems on standard
// error, also on a terminal and for a line the end of the run finishes; its information lines
// stay with the filter.
TEST(ConsoleTest, ProblemsCanGoToStandardErrorApartFromTheData) {
  for (const bool terminal : {false, true}) {
    FakeSystem fake;
    fake.host.SetTerminal(terminal);
    Console c(fake.host);
    // Information passes only when the whole line equals "kept information"; a line of another
    // kind always passes.
    c.SetLineFilter([](std::string_view line, LineKind kind) {
      return kind != LineKind::kInfo || line == "kept information";
    });
    c.ProblemsToStandardError();
    c.SetTextColor(12);
    c.Info("Reading configuration file...");
    c.Info("kept information");
    c.Warning("this build reads no archives");
    // Has to be held back even on a terminal, since only the error that follows settles that the
    // line belongs on standard error.
    c.WriteText("Searching... ");
    c.Error("File not found -> A\\FILES.BBS");
    c.Fatal(100, "read failed", "A\\FILES.BBS");
    c.WriteLine(LineKind::kError, "Two outputs name the same file : X");
    c.Warning("left open");
    // Starts a new information line after the warning closed its own. FinishAtExit offers it to
    // the filter, which refuses it, so it shows up in neither stream.
    c.WriteText(" and unfinished");
    c.FinishAtExit();
    EXPECT_EQ(fake.host.console(), "kept information\n") << terminal;
    EXPECT_EQ(fake.host.errors(),
              "Warning : this build reads no archives\n"
              "Searching... Error : File not found -> A\\FILES.BBS\n"
              "Fatal error 100 : read failed -> A\\FILES.BBS\n"
              "Two outputs name the same file : X\n"
              "Warning : left open\n")
        << terminal;
  }
}

}  // namespace
}  // namespace orbilex
