/*
 * Checks how ReportDosError turns a status code into a console line and a return value. Code 0
 * writes nothing and returns false; another code starts with a line end, then names the error and
 * the file.
 */
#include "dos/dos_error.h"

#include <gtest/gtest.h>

#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;

TEST(ReportDosErrorTest, EveryFailedStatusWritesOneLineAfterALineEnd) {
  struct Case {
    int code;
    const char* name;
    const char* console;  // empty when nothing is reported
  };
  const Case cases[] = {
      {0, "X", ""},
      {2, "ALLFILES.BBS", "\nError : File not found -> ALLFILES.BBS\n"},
      {3, "C:\\X", "\nError : Path not found -> C:\\X\n"},
      {4, "X", "\nError : DOS error 4 -> X\n"},  // a code without a message: its number
      {5, "X", "\nError : Access denied -> X\n"},
      {6, "X", "\nError : Invalid handle -> X\n"},
      {8, "", "\nError : Not enough memory -> \n"},
      {10, "X", "\nError : Invalid environment -> X\n"},
      {11, "X", "\nError : Invalid format -> X\n"},
      {18, "X", "\nError : No more files -> X\n"},
      {31, "FILES.BBS", "\nError : DOS error 31 -> FILES.BBS\n"},
      {101, "X", "\nError : DOS error 101 -> X\n"},
      {-1, "X", "\nError : DOS error -1 -> X\n"},
  };
  for (const Case& c : cases) {
    FakeSystem fake;
    const bool reported = ReportDosError(fake.dos.console(), c.code, c.name);
    // The expected return value is derived from the expected text: an empty string, as for code 0,
    // means false.
    EXPECT_EQ(reported, *c.console != '\0') << c.code;
    EXPECT_EQ(fake.host.console(), c.console) << c.code;
  }
}

// With text pending, the leading line end only finishes that line, so no blank line comes before
// the error as it does on an untouched console.
TEST(ReportDosErrorTest, TheLeadingLineEndClosesAnUnfinishedLine) {
  FakeSystem fake;
  fake.dos.console().WriteText("Searching in X  ");
  ReportDosError(fake.dos.console(), 2, "X");
  EXPECT_EQ(fake.host.console(), "Searching in X  \nError : File not found -> X\n");
}

}  // namespace
}  // namespace orbilex
