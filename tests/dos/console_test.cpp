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
  const int cell = c.CursorColumn();
  EXPECT_EQ(cell, 17);
  for (char ch : {'|', '/', '-'}) c.PutScreenChar(cell, ch);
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
  Console c(fake.dos, fake.host);
  c.ClearScreen();
  c.SetTextColor(143);
  c.SetTextColor(5);
  c.WriteText("ab");
  c.PutScreenChar(3, '|');
  c.PutScreenChar(2, 'x');  // not where the cursor is: not drawn
  c.MoveCursor(2);
  c.WriteText("=");
  c.WriteLineEnd();
  EXPECT_EQ(fake.host.console(), "\x1b[2J\x1b[H\x1b[22;25;1;5;37m\x1b[22;25;35mab|\b\x1b[1D=\n");
}

TEST(ConsoleTest, NoColorKeepsColourSequencesOff) {
  FakeSystem fake;
  fake.host.SetTerminal(true);
  fake.host.SetEnvironment("NO_COLOR", "1");
  Console c(fake.dos, fake.host);
  c.SetTextColor(14);
  c.HighIntensity();
  c.WriteText("plain");
  EXPECT_EQ(fake.host.console(), "plain");
}

// A break is polled by the run between its steps and once per list line, never by a console
// write, so the closing message after the listing is in place is never cut short.
TEST(ConsoleTest, ABreakIsNotTakenAtAConsoleWrite) {
  FakeSystem fake;
  Console& c = fake.dos.console();
  fake.host.BreakAfterConsoleWrites(0);
  fake.host.ConsoleWrite("");
  c.WriteText("first");
  c.WriteLineEnd();
  c.PutScreenChar(1, '|');
  EXPECT_EQ(fake.host.console(), "first\n");
  EXPECT_EQ(RunUntilExit([&] { fake.dos.CheckBreak(); }), 255);
}

TEST(ConsoleTest, ABreakDuringABlockedWriteEndsTheRunWith255) {
  FakeSystem fake;
  fake.host.BreakAfterConsoleWrites(0);
  fake.host.ConsoleWrite("");
  fake.host.FailOn(FakeHost::Op::kConsoleWrite, 1, HostError::kInterrupted);
  Console& c = fake.dos.console();
  c.WriteText("lost");
  EXPECT_EQ(RunUntilExit([&] { c.WriteLineEnd(); }), 255);
}

TEST(ConsoleTest, AFailingConsoleEndsTheRunQuietlyWith101) {
  FakeSystem fake;
  fake.host.FailOn(FakeHost::Op::kConsoleWrite, 1, HostError::kIo);
  Console& c = fake.dos.console();
  c.WriteText("lost");
  EXPECT_EQ(RunUntilExit([&] { c.WriteLineEnd(); }), 101);
}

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
    Console c_console(fake.dos, fake.host);
    c_console.WriteText("X");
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
  EXPECT_EQ(RunUntilExit([&] { fake.dos.EndRun(0); }), 0);
  EXPECT_EQ(fake.host.console(), "Searching in X  \n");
}

}  // namespace
}  // namespace orbilex
