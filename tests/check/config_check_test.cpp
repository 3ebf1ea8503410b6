/*
 * Runs the check over configurations with and without mistakes and compares the findings, line
 * numbers included. Most tests go through RunCheck, EndRun and RunUntilExit and so see the exit
 * status and the whole console. The last one passes a ConfigCheck to ReadConfiguration directly,
 * which lets it look at the area table afterwards. A missing argument that stops an ordinary run
 * is only a finding here, and reading goes on with the next line.
 */
#include "check/config_check.h"

#include <gtest/gtest.h>

#include <string>

#include "board/area_table.h"
#include "board/configuration.h"
#include "board/settings.h"
#include "check/check_report.h"
#include "check/run_check.h"
#include "driver/run_end.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::kReturned;
using testing::RunUntilExit;

TEST(NearestKeywordTest, SlipsOfTheKeyboard) {
  struct Case {
    const char* word;
    const char* nearest;
  };
  // Swapping two neighbouring letters, adding one, leaving one out and typing a wrong one are all
  // forgiven. Among equally near keywords the first wins, so SBSTRING4 gives SBSTRING1. An empty
  // result means that nothing is near enough to suggest.
  const Case cases[] = {
      {"AREAPAHT", "AREAPATH"},            // two letters swapped
      {"SHOWBYTESAERA", "SHOWBYTESAREA"},  // two letters swapped
      {"COLOURS", "COLORS"},               // a letter too many
      {"COLOR", "COLORS"},                 // a letter missing
      {"FILENAMECOLOUR", "FILENAMECOLOR"},
      {"AREANAMES", "AREANAME"},
      {"ALLFNAM", "ALLFNAME"},
      {"CAPZ", "CAPS"},
      {"SBSTRING4", "SBSTRING1"},  // the first of equally near ones
      {"THIS", ""},
      {"REMARK", ""},
      {"COLOURED", ""},  // three slips from COLORS
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestKeyword(c.word), c.nearest) << c.word;
}

// The check's report for a configuration of one line beside a clean area.
std::string FindingsFor(const std::string& line) {
  FakeSystem fake("/ORBILEX.CFG");
  fake.host.AddFile("/ORBILEX.CFG", "AREAPATH /A\r\nAREANAME A\r\n" + line + "\r\n");
  fake.host.AddFile("/A/FILES.BBS", "");
  const int status = RunUntilExit(
      [&] { EndRun(fake.dos, RunCheck(fake.dos, fake.configuration, {.quiet = true})); });
  const std::string console = fake.host.console();
  // Ties the status to the output for every case: a quiet check that prints nothing must end with
  // 0, one that prints something with 1.
  EXPECT_EQ(status, console.empty() ? 0 : 1) << line;
  return console;
}

TEST(ConfigCheckTest, OneFindingPerMistake) {
  struct Case {
    std::string line;
    std::string finding;  // on line 3; empty: none
  };
  const std::string fifty(50, 'x');
  // A lone COLORS is merely passed by, since no blank follows it and it is no keyword line,
  // whereas "COLORS \t" is one with an empty argument and stops a run. Texts are measured after
  // trimming: "A long title" has 12 characters and loses one. A number out of range is told apart
  // from a word that is no number, which is taken as 0.
  const Case cases[] = {
      {"AREAPAHT C:\\FILES", "unknown keyword AREAPAHT (did you mean AREAPATH?)"},
      {"remark without a mark", "unknown keyword REMARK"},
      {"  colours on", "unknown keyword COLOURS (did you mean COLORS?)"},
      {"COLORS\tON",
       "a tab follows COLORS: the line is passed by (a blank must separate keyword "
       "and argument)"},
      {"\tCOLORS\tON now",
       "a tab follows COLORS: the line is passed by (a blank must separate "
       "keyword and argument)"},
      {"COLORS", "COLORS has no argument: the line is passed by"},
      {"COLORS   ", "COLORS has no argument: the line is passed by"},
      {"COLORS \t", "COLORS has no argument: a run stops here"},
      {"SHOWBYTESAREA YES", "SHOWBYTESAREA takes ON, not \"YES\": the switch is not turned on"},
      {"CAPS ON please", "CAPS takes ON, not \"ON please\": the switch is not turned on"},
      {"COLBEGINCOMMENT twenty-two", "COLBEGINCOMMENT \"twenty-two\" is not a number: 0 is taken"},
      {"COLBEGINCOMMENT 30 columns", "COLBEGINCOMMENT \"30 columns\" is not a number: 0 is taken"},
      {"COLBEGINCOMMENT 80", "COLBEGINCOMMENT \"80\" lies outside 0 to 79"},
      {"COLBEGINCOMMENT -1", "COLBEGINCOMMENT \"-1\" lies outside 0 to 79"},
      {"COLBEGINCOMMENT 70000", "COLBEGINCOMMENT \"70000\" lies outside 0 to 79"},
      {"FILENAMECOLOR yellow",
       "FILENAMECOLOR \"yellow\" is not a colour: digits and \";\" only, as between ESC [ and m"},
      {"AREAINDEXCOLOR 1;32;44;5;7",
       "AREAINDEXCOLOR is cut to its first 10 characters (it has 11)"},
      {"STRFORDESC " + fifty + "0123456789",
       "STRFORDESC is cut to its first 57 characters (it has 60)"},
      {"STRFORFILE   A long title   ", "STRFORFILE is cut to its first 11 characters (it has 12)"},
      {"SBSTRING1 " + fifty + fifty, "SBSTRING1 is cut to its first 78 characters (it has 100)"},
      {"COLORS ON" + std::string(291, ' '),
       "the line has 300 characters: only its first 255 are read"},
      // What a run takes as it is meant gives no finding.
      {"COLORS on", ""},
      {"COLBEGINCOMMENT $1E", ""},
      {"COLBEGINCOMMENT 0", ""},
      {"COLBEGINCOMMENT 79", ""},
      {"FILENAMECOLOR 1;33", ""},
      {"STRFORFILE    FILES    ", ""},
      {"\tCOLORS ON", ""},
      {"COLORS \tON", ""},
      {"; COLOURS ON", ""},
      {"% AREAPAHT x", ""},
      {"; " + std::string(300, 'x'), ""},  // a comment loses nothing
      {"", ""},
      {"    ", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindingsFor(c.line), c.finding.empty() ? "" : "/ORBILEX.CFG:3: " + c.finding + "\n")
        << c.line;
  }
}

TEST(ConfigCheckTest, AreaCountsAndCapacity) {
  FakeSystem fake("/C.CFG");
  std::string config = "AREANAME only a title\r\n";
  for (int i = 0; i < 102; ++i) config += "AREAPATH /A\r\n";
  fake.host.AddFile("/C.CFG", config);
  fake.host.AddFile("/A/FILES.BBS", "");
  EXPECT_EQ(RunUntilExit(
                [&] { EndRun(fake.dos, RunCheck(fake.dos, fake.configuration, {.quiet = true})); }),
            1);
  std::string expected =
      "/C.CFG:102: more than 100 areas: this AREAPATH line and those after it are passed by\n"
      "/C.CFG: 100 AREAPATH lines and 1 AREANAME line: the titles pair with the areas by "
      "position\n";
  // Every area after the first shares its directory.
  for (int k = 2; k <= 100; ++k) {
    expected += "/C.CFG:" + std::to_string(k + 1) + ": area " + std::to_string(k) +
                ": directory /A is also the directory of area 1 (only a title)\n";
  }
  EXPECT_EQ(fake.host.console(), expected);
}

TEST(ConfigCheckTest, AMissingArgumentIsNoStop) {
  FakeSystem fake("/C.CFG");
  fake.host.AddFile("/C.CFG", "AREAPATH \t\r\nAREAPAHT x\r\nAREAFROMCTL \r\n");
  EXPECT_EQ(RunUntilExit([&] { EndRun(fake.dos, RunCheck(fake.dos, fake.configuration, {})); }), 1);
  EXPECT_EQ(fake.host.console(),
            "/C.CFG:1: AREAPATH has no argument: a run stops here\n"
            "/C.CFG:2: unknown keyword AREAPAHT (did you mean AREAPATH?)\n"
            "/C.CFG:3: AREAFROMCTL has no argument: the line is passed by\n"
            "0 areas checked: 0 names listed, 0 found, 0 missing, 0 unlisted; 3 findings\n");
}

// Once AREAFROMCTL names the control file, the import fills the table: the AREAPATH and AREANAME
// lines before it are overwritten, those after it passed by.
TEST(ConfigCheckTest, AreaLinesThatTheImportReplaces) {
  FakeSystem fake("/C.CFG");
  fake.host.AddFile("/C.CFG",
                    "AREANAME old title\r\n"
                    "AREAPATH /OLD\r\n"
                    "AREAPATH \t\r\n"     // stops a run: told as such, nothing to overwrite
                    "AREAFROMCTL \t\r\n"  // names no file
                    "AREAFROMCTL /AREA.CTL\r\n"
                    "AREAPATH /LATER\r\n"
                    "AREAFROMCTL /AREA.CTL\r\n"
                    "areaname later title\r\n");
  fake.host.AddFile("/AREA.CTL", "Area ONE\r\n Download /A\r\nEnd Area\r\n");
  fake.host.AddFile("/A/FILES.BBS", "");
  EXPECT_EQ(RunUntilExit(
                [&] { EndRun(fake.dos, RunCheck(fake.dos, fake.configuration, {.quiet = true})); }),
            1);
  EXPECT_EQ(fake.host.console(),
            "/C.CFG:3: AREAPATH has no argument: a run stops here\n"
            "/C.CFG:4: AREAFROMCTL has no argument: a run stops here\n"
            "/C.CFG:1: AREANAME is overwritten by the areas that AREAFROMCTL (line 5) imports\n"
            "/C.CFG:2: AREAPATH is overwritten by the areas that AREAFROMCTL (line 5) imports\n"
            "/C.CFG:6: AREAPATH is passed by: AREAFROMCTL (line 5) imports the areas\n"
            "/C.CFG:8: AREANAME is passed by: AREAFROMCTL (line 5) imports the areas\n");
}

TEST(ConfigCheckTest, AConfigurationThatCannotBeOpenedEndsAsARunDoes) {
  FakeSystem fake("/NONE.CFG");
  // The status is 2, as for any file that is not found, and not the 1 that stands for findings.
  // The error line is all that is printed, without counts or a total.
  EXPECT_EQ(RunUntilExit([&] { EndRun(fake.dos, RunCheck(fake.dos, fake.configuration, {})); }), 2);
  EXPECT_EQ(fake.host.console(), "Error : File not found -> /NONE.CFG\n");
}

}  // namespace
}  // namespace orbilex

namespace orbilex {
namespace {

// A control-file keyword without its argument is a finding on its line, where a run stops; the
// check passes the line by and reads on, so the area after it is still checked.
TEST(ConfigCheckTest, AControlFileKeywordWithoutArgumentIsAFinding) {
  struct Case {
    std::string block;
    std::string finding;  // on line 2 of the control file
  };
  const Case cases[] = {
      {"Area 1\r\n  FileInfo \t\r\n  Download /A\r\nEnd Area\r\n", "FILEINFO"},
      {"Area 1\r\n  Download \t\r\nEnd Area\r\n", "DOWNLOAD"},
      {"Area 1\r\n  FileList \t\r\n  Download /A\r\nEnd Area\r\n", "FILELIST"},
      {"\r\nArea \t\r\n  Download /A\r\nEnd Area\r\n", "AREA"},
      {"FileArea a\r\n  Desc\r\n  Download /A\r\nEnd\r\n", "DESC"},
      {"FileArea a\r\n  description ; none\r\n  Download /A\r\nEnd\r\n", "DESCRIPTION"},
      {"FileArea a\r\n  Download\t\r\nEnd\r\n", "DOWNLOAD"},
      {"FileArea a\r\n  FileList %\r\n  Download /A\r\nEnd\r\n", "FILELIST"},
      {"\r\nFileArea\r\n  Download /A\r\nEnd\r\n", "FILEAREA"},
  };
  for (const Case& c : cases) {
    FakeSystem fake("/C.CFG");
    fake.host.AddFile("/C.CFG", "AREAFROMCTL /AREA.CTL\r\n");
    // The same sound area follows each faulty block. Finding it in the table proves that reading
    // went on past the mistake.
    fake.host.AddFile("/AREA.CTL", c.block + "Area LAST\r\n  Download /B\r\nEnd Area\r\n");
    CheckReport report(fake.dos, {.quiet = true});
    ConfigCheck check(report);
    Settings settings;
    AreaTable areas;
    EXPECT_EQ(
        RunUntilExit(
            fake.dos,
            [&] { ReadConfiguration(fake.dos, fake.configuration, settings, areas, &check); }),
        kReturned)
        << c.block;
    // Without the check's console filter the import's own progress line shows too.
    EXPECT_EQ(fake.host.console(), "\nProcessing /AREA.CTL...\n/AREA.CTL:2: " + c.finding +
                                       " has no argument: a run stops here\n")
        << c.block;
    // How many areas there are depends on whether the faulty block still yields one, so only a
    // minimum is required. Slots count from 1, which makes the count itself the number of the last
    // area.
    ASSERT_GE(areas.AreaCount(), 1) << c.block;
    EXPECT_EQ(areas.Slot(areas.AreaCount()).AreaPath, "/B") << c.block;
  }
}

}  // namespace
}  // namespace orbilex
