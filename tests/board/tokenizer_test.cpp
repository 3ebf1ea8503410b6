/*
 * Runs single configuration lines through ParseKeyword, ParseArgument and the smaller cuts
 * IsCommentOrEmpty, FirstWord and KeywordOf, and compares the results byte by byte. Keywords come
 * back upper-cased and without control bytes, while arguments keep the case they were written in.
 * ParseArgument can end the run, so its calls stand inside RunUntilExit with a new FakeSystem for
 * each line, whose console then holds either nothing or the error text.
 */
#include "board/tokenizer.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::kReturned;
using testing::RunUntilExit;

TEST(ParseKeywordTest, KeywordOfEachKindOfLine) {
  struct Case {
    std::string line;
    std::string keyword;
  };
  const Case cases[] = {
      {"", ""},
      {"    ", ""},
      {"; COLORS ON", ""},
      {";COLORS ON", ""},
      {"   %COLORS ON", ""},
      {"colors on", "COLORS"},
      {"  CoLoRs   ON  ", "COLORS"},
      {"COLORS", ""},      // a keyword counts only when a blank follows it
      {"COLORS    ", ""},  // trailing blanks are trimmed first
      {"COLORS\tON", ""},  // a tab does not separate
      {"COLORS\tX Y", "COLORSX"},
      {"\tCOLORS ON", "COLORS"},
      {"\t;COLORS ON", ";COLORS"},  // the comment mark counts only first
      {"CO\x01LORS ON", "COLORS"},
      {"\x82t\x84 x", "\x90T\x8E"},  // code page 437 letters upper-cased, kept
      {"x\xA0 y", "X\xA0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseKeyword(c.line).str(), c.keyword) << c.line;
  }
}

// The parts of the cut, as the check takes them: a first word is there also when no blank
// follows it.
TEST(ParseKeywordTest, PartsOfTheCut) {
  struct Case {
    std::string trimmed;
    bool comment_or_empty;
    std::string first_word;
    std::string keyword_of_it;
  };
  const Case cases[] = {
      {"", true, "", ""},
      {";COLORS ON", true, ";COLORS", ";COLORS"},
      {"%x", true, "%x", "%X"},
      {"colors on", false, "colors", "COLORS"},
      {"COLORS", false, "COLORS", "COLORS"},
      {"COLORS\tON", false, "COLORS\tON", "COLORSON"},
      {"CO\x01LORS ON", false, "CO\x01LORS", "COLORS"},
      {"\x82t\x84 x", false, "\x82t\x84", "\x90T\x8E"},
  };
  for (const Case& c : cases) {
    // FirstWord and KeywordOf take no notice of comment marks: ";COLORS ON" still gives ";COLORS".
    // A caller therefore has to ask IsCommentOrEmpty as well.
    EXPECT_EQ(IsCommentOrEmpty(c.trimmed), c.comment_or_empty) << c.trimmed;
    EXPECT_EQ(FirstWord(c.trimmed), c.first_word) << c.trimmed;
    EXPECT_EQ(KeywordOf(FirstWord(c.trimmed)).str(), c.keyword_of_it) << c.trimmed;
  }
}

TEST(ParseArgumentTest, ArgumentKeepsCaseAndInnerBlanks) {
  struct Case {
    std::string line;
    std::string argument;
  };
  // Only blanks are trimmed, and control bytes go afterwards. In "BANNERFILE \t BANNER.TXT" the
  // argument starts at the tab, which shields the blank behind it, so " BANNER.TXT" remains.
  const Case cases[] = {
      {"colors on", "on"},
      {"AREANAME My  Files   ", "My  Files"},
      {"   AREANAME   Title  ", "Title"},
      {"\tCOLORS ON", "ON"},
      {"BANNERFILE \t BANNER.TXT", " BANNER.TXT"},  // the tab goes after the trimming
      {"BANNERFILE BANNER.TXT \t", "BANNER.TXT "},
      {"AREAPATH \t \t", " "},
      {"KEY a\tb\x1F"
       "c",
       "abc"},
      {"COLORS\tX Y", "Y"},
      {"FILEINFO A \xE4 B", "A \xE4 B"},
  };
  for (const Case& c : cases) {
    FakeSystem fake;
    std::string argument;
    EXPECT_EQ(RunUntilExit(fake.dos, [&] { argument = ParseArgument(fake.dos, c.line).str(); }),
              kReturned)
        << c.line;
    EXPECT_EQ(argument, c.argument) << c.line;
    EXPECT_EQ(fake.host.console(), "") << c.line;
  }
}

TEST(ParseArgumentTest, MissingArgumentStopsTheRunNamingTheKeyword) {
  struct Case {
    std::string line;
    std::string keyword;
  };
  // The tab after the blank keeps that blank from being trimmed, so the line has a keyword. Its
  // argument is then empty once the control bytes are dropped, and the run ends with status 1. In
  // "AREAPATH \t \t" above, a blank is left over, which is enough of an argument.
  const Case cases[] = {
      {"COLORS \t", "COLORS"},
      {"  colors \t  ", "COLORS"},
      {"AREAPATH \x01\t\x1A", "AREAPATH"},
      {"\tFileInfo \t", "FILEINFO"},
  };
  for (const Case& c : cases) {
    FakeSystem fake;
    EXPECT_EQ(RunUntilExit(fake.dos, [&] { ParseArgument(fake.dos, c.line); }), 1) << c.line;
    EXPECT_EQ(fake.host.console(), "Parameter missing, command :" + c.keyword +
                                       "\nCorrect this problem and run again !\n")
        << c.line;
  }
}

}  // namespace
}  // namespace orbilex
