/*
 * Runs ReadConfiguration over small configuration files on a fake host and checks the settings,
 * the area table, the console text and the exit status. ConfigRun holds one such run: its
 * constructor puts the file in place, a test may then add further files, leftovers or failures,
 * and Read does the reading. ReadOk reads in its constructor and expects a normal return, so its
 * settings can be looked at straight away. The tests at the end call ParseColumnNumber and
 * ParseNewDays directly, without a file.
 */
#include "board/configuration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::kReturned;
using testing::RunUntilExit;

// A plain character pointer: it can be added to a std::string, but where the other operand is a
// literal or another such pointer it has to be wrapped in std::string first.
constexpr const char* kReading = "Reading configuration file...\n";

// One run of ReadConfiguration over a configuration file of the given contents (none when
// contents is null) in the current directory, with the given command-line words.
struct ConfigRun {
  // The command line's first word names the configuration file, as StartOrbilex gives it.
  explicit ConfigRun(const char* contents, const std::vector<std::string>& arguments = {})
      : fake(arguments.empty() ? std::nullopt : std::optional<std::string>(arguments[0])) {
    // Null means that there is no file at all, while an empty text gives an empty file, which is
    // read without complaint and yields the defaults.
    if (contents != nullptr) fake.host.AddFile("/ORBILEX.CFG", contents);
  }
  // The text passes through c_str, so a zero byte in it would end the file at that point.
  explicit ConfigRun(const std::string& contents) : ConfigRun(contents.c_str()) {}

  // Gives kReturned when ReadConfiguration came back, otherwise the status the run ended with.
  // What was stored up to that moment stays in settings and areas, so tests can see how far the
  // reading got.
  int Read() {
    return RunUntilExit(
        fake.dos, [this] { ReadConfiguration(fake.dos, fake.configuration, settings, areas); });
  }
  const std::string& Console() const { return fake.host.console(); }

  FakeSystem fake;
  Settings settings;
  AreaTable areas;
};

// Reads contents and expects the run to come back with nothing on the console but its first line.
struct ReadOk : ConfigRun {
  // The console is compared as a whole, so a configuration that brings a warning fails here; such
  // tests use ConfigRun and call Read themselves. A failed expectation is recorded, but the test
  // goes on with the settings as they are.
  explicit ReadOk(const std::string& contents) : ConfigRun(contents) {
    EXPECT_EQ(Read(), kReturned);
    EXPECT_EQ(Console(), kReading);
  }
};

std::string Repeat(char c, std::size_t n) { return std::string(n, c); }

TEST(ReadConfigurationTest, EmptyFileGivesEveryDefaultAndNoAreas) {
  ConfigRun run("");
  run.settings.Colors = true;  // left over from elsewhere: reading starts from the defaults
  run.settings.AllFName = "OLD.BBS";
  // Leftovers in the table as well, one of them in the last slot of the default capacity, so that
  // a reset which stops short would show.
  run.areas.Slot(7).ListPath = "C:\\OLD\\FILES.BBS";
  run.areas.Slot(100).ListName = "OLD.BBS";
  ASSERT_EQ(run.Read(), kReturned);
  EXPECT_EQ(run.Console(), kReading);

  const Settings& s = run.settings;
  EXPECT_EQ(s.ExcludeDrive, "");
  EXPECT_EQ(s.ColBeginComment, 0);
  EXPECT_EQ(s.BannerFile, "");
  EXPECT_FALSE(s.ShowBytesArea || s.ShowEstimatedTime || s.Caps || s.BuildAreaIndex ||
               s.ExtractFreeDown || s.Colors);
  EXPECT_EQ(s.AllFName, "ALLFILES.BBS");
  // Column titles are centred in a fixed width: FILES in 11 characters leaves 3 blanks on each
  // side, DESCRIPTION in 57 leaves 23.
  EXPECT_EQ(s.StrForFile, "   FILES   ");
  EXPECT_EQ(s.StrForDesc, Repeat(' ', 23) + "DESCRIPTION" + Repeat(' ', 23));
  for (const auto* colour : {&s.FileNameColor, &s.FileSizeColor, &s.FileCommentColor,
                             &s.ShowBytesColor, &s.AreaHeaderColor, &s.AreaIndexColor}) {
    EXPECT_EQ(*colour, "");
  }
  for (const auto* text : {&s.SbString1, &s.SbString2, &s.SbString3, &s.IndexTitle}) {
    EXPECT_EQ(*text, "");
  }
  EXPECT_EQ(s.NewFName, "");
  EXPECT_EQ(s.NewDays, 7);
  EXPECT_FALSE(s.ShowBytesBoard);
  EXPECT_EQ(s.BoardString1, "This board offers");
  EXPECT_EQ(s.BoardString2, "bytes in");
  EXPECT_EQ(s.BoardString3, "files");
  for (const auto* path : {&s.Utf8FName, &s.HtmlFName, &s.JsonFName}) EXPECT_EQ(*path, "");
  EXPECT_EQ(run.areas.AreaCount(), 0);
  EXPECT_EQ(run.areas.NextAreaName(), 1);
  for (int k = 1; k <= kAreaCapacity; ++k) {
    EXPECT_EQ(run.areas.Slot(k).ListName, "FILES.BBS") << k;
    EXPECT_EQ(run.areas.Slot(k).ListPath, "") << k;
  }
}

TEST(ReadConfigurationTest, EveryKeywordInAnyCaseWithOddSpacing) {
  // A blank ends the keyword and a tab does not. The line is split first, then the outer blanks of
  // the argument go, and only then are control characters dropped. So FILESIZECOLOR followed by a
  // tab and a control byte still matches its keyword, and INDEXTITLE keeps the blank that stood
  // behind the tab, where the trimming did not reach it.
  ReadOk run(
      "; a comment line: COLORS ON\r\n"
      "% another comment\r\n"
      "\r\n"
      "     \r\n"
      "  excludedrive \t d: e:  \r\n"
      "ColBeginComment   30\r\n"
      "BannerFile\tNOT.ANS\r\n"
      "bannerfile  Banner.ans  \r\n"
      "\tshowbytesarea on\r\n"
      "SHOWESTIMATEDTIME On\r\n"
      "caps oN\r\n"
      "BuildAreaIndex ON\r\n"
      "allfname  Out\\All Files.BBS  \r\n"
      "strforfile Name\r\n"
      "StrForDesc   Description  \r\n"
      "extractfreedown on\r\n"
      "colors on\r\n"
      "filenamecolor 1;33\r\n"
      "FILESIZECOLOR\t\x01 0;36\r\n"  // the control characters go, the keyword stays
      "filecommentcolor 0;37\r\n"
      "showbytescolor 1;31\r\n"
      "areaheadercolor 1;34\r\n"
      "areaindexcolor 0;32\r\n"
      "sbstring1 Total of\r\n"
      "sbstring2  bytes  in\r\n"
      "sbstring3 files\r\n"
      "indextitle \t The Index\r\n"
      "NewFName  New\\New Files.BBS \r\n"
      "newdays 30\r\n"
      "ShowBytesBoard on\r\n"
      "boardstring1 All  of it\r\n"
      "BOARDSTRING2 bytes, in\r\n"
      "BoardString3 files.\r\n"
      "Utf8FName  Out\\All.UTF  \r\n"
      "htmlfname   files.html\r\n"
      "JSONFNAME files.json\r\n"
      "areapath C:\\Files\\One\\\r\n"
      "AreaName  First  area \r\n"
      "UNKNOWN value\r\n"
      "\t; COLORS ON\r\n");
  const Settings& s = run.settings;
  // Drives are put in capitals; file names, titles and texts keep the letter case of the line.
  EXPECT_EQ(s.ExcludeDrive, "D: E:");
  EXPECT_EQ(s.ColBeginComment, 30);
  EXPECT_EQ(s.BannerFile, "Banner.ans");
  EXPECT_TRUE(s.ShowBytesArea && s.ShowEstimatedTime && s.Caps && s.BuildAreaIndex &&
              s.ExtractFreeDown && s.Colors);
  EXPECT_EQ(s.AllFName, "Out\\All Files.BBS");
  // Name has 4 characters and the column 11; of the 7 blanks left over, 3 go before it and 4
  // behind.
  EXPECT_EQ(s.StrForFile, "   Name    ");
  EXPECT_EQ(s.StrForDesc, Repeat(' ', 23) + "Description" + Repeat(' ', 23));
  EXPECT_EQ(s.FileNameColor, "1;33");
  EXPECT_EQ(s.FileSizeColor, "0;36");
  EXPECT_EQ(s.FileCommentColor, "0;37");
  EXPECT_EQ(s.ShowBytesColor, "1;31");
  EXPECT_EQ(s.AreaHeaderColor, "1;34");
  EXPECT_EQ(s.AreaIndexColor, "0;32");
  EXPECT_EQ(s.SbString1, "Total of");
  EXPECT_EQ(s.SbString2, "bytes  in");
  EXPECT_EQ(s.SbString3, "files");
  EXPECT_EQ(s.IndexTitle, " The Index");  // stored as taken: the blank after the tab stays
  EXPECT_EQ(s.NewFName, "New\\New Files.BBS");
  EXPECT_EQ(s.NewDays, 30);
  EXPECT_TRUE(s.ShowBytesBoard);
  EXPECT_EQ(s.BoardString1, "All  of it");
  EXPECT_EQ(s.BoardString2, "bytes, in");
  EXPECT_EQ(s.BoardString3, "files.");
  EXPECT_EQ(s.Utf8FName, "Out\\All.UTF");
  EXPECT_EQ(s.HtmlFName, "files.html");
  EXPECT_EQ(s.JsonFName, "files.json");
  // The UNKNOWN line is passed by without a message, and the keywords inside comment lines have no
  // effect.
  ASSERT_EQ(run.areas.AreaCount(), 1);
  EXPECT_EQ(run.areas.Slot(1).AreaPath, "C:\\Files\\One\\");
  EXPECT_EQ(run.areas.Slot(1).AreaName, "First  area");
}

TEST(ReadConfigurationTest, SwitchesTurnOnOnlyWithOnAndNeverOff) {
  struct Switch {
    const char* keyword;
    // A pointer to member lets the one loop below set and check each of the switches by its
    // keyword.
    bool Settings::*field;
  };
  const Switch switches[] = {
      {"SHOWBYTESAREA", &Settings::ShowBytesArea},
      {"SHOWESTIMATEDTIME", &Settings::ShowEstimatedTime},
      {"CAPS", &Settings::Caps},
      {"BUILDAREAINDEX", &Settings::BuildAreaIndex},
      {"EXTRACTFREEDOWN", &Settings::ExtractFreeDown},
      {"COLORS", &Settings::Colors},
      {"SHOWBYTESBOARD", &Settings::ShowBytesBoard},
  };
  struct Case {
    std::vector<std::string> arguments;  // one line each, in order
    bool on;
  };
  // Only the whole argument ON counts, in any letter case and after control characters are
  // dropped; "ON x" and "ONX" do nothing. OFF is just another word that does nothing, so after an
  // ON it does not switch back.
  const Case cases[] = {
      {{"ON"}, true},        {{"on"}, true},    {{"On"}, true},   {{"ON", "OFF"}, true},
      {{"OFF", "on"}, true}, {{"OFF"}, false},  {{"yes"}, false}, {{"1"}, false},
      {{"TRUE"}, false},     {{"ON x"}, false}, {{"ONX"}, false}, {{"\tO\x01N\t"}, true},
  };
  for (const Switch& sw : switches) {
    for (const Case& c : cases) {
      std::string contents;
      for (const std::string& argument : c.arguments) {
        contents += std::string(sw.keyword) + " " + argument + "\r\n";
      }
      ReadOk run(contents);
      EXPECT_EQ(run.settings.*sw.field, c.on) << contents;
      // one switch's line touches no other switch
      const int on_count = run.settings.ShowBytesArea + run.settings.ShowEstimatedTime +
                           run.settings.Caps + run.settings.BuildAreaIndex +
                           run.settings.ExtractFreeDown + run.settings.Colors +
                           run.settings.ShowBytesBoard;
      EXPECT_EQ(on_count, c.on ? 1 : 0) << contents;
    }
  }
}

TEST(ReadConfigurationTest, ValuesAreCutToTheirFields) {
  // 65 letters and the 5 characters of .BBS1 make 70, enough to show that a path is not cut where
  // the 57 or 78 characters of other fields end.
  const std::string c70 = Repeat('B', 65) + ".BBS1";
  // ALLFNAME and NEWFNAME take 9 characters with their blank, which leaves 246 for the value. The
  // MORE behind it lies past the 255th character and is never seen.
  const std::string longest = Repeat('L', 255 - 9);        // all that a 255-character line leaves
  ReadOk run("AREANAME " + Repeat('N', 50) + "\r\n" +      //
             "AREAPATH " + Repeat('P', 246) + "\r\n" +     //
             "BANNERFILE " + c70 + "\r\n" +                //
             "ALLFNAME " + longest + "MORE\r\n" +          // the line itself is cut
             "FILENAMECOLOR 1;33;44;5;7\r\n" +             //
             "FILESIZECOLOR 123456789012\r\n" +            //
             "FILECOMMENTCOLOR 123456789012\r\n" +         //
             "SHOWBYTESCOLOR 123456789012\r\n" +           //
             "AREAHEADERCOLOR 123456789012\r\n" +          //
             "AREAINDEXCOLOR 123456789012\r\n" +           //
             "EXCLUDEDRIVE " + Repeat('d', 60) + "\r\n" +  //
             "SBSTRING1 " + Repeat('1', 80) + "\r\n" +     //
             "SBSTRING2 " + Repeat('2', 80) + "\r\n" +     //
             "SBSTRING3 " + Repeat('3', 80) + "\r\n" +     //
             "INDEXTITLE " + Repeat('T', 80) + "\r\n" +    //
             "BOARDSTRING1 " + Repeat('4', 80) + "\r\n" +  //
             "BOARDSTRING2 " + Repeat('5', 80) + "\r\n" +  //
             "BOARDSTRING3 " + Repeat('6', 80) + "\r\n" +  //
             "NEWFNAME " + longest + "\r\n" +              //
             "STRFORFILE  A title longer than eleven \r\n" +  //
             "STRFORDESC " + Repeat('D', 60) + "\r\n");
  const Settings& s = run.settings;
  EXPECT_EQ(run.areas.Slot(1).AreaName, Repeat('N', 46));
  EXPECT_EQ(run.areas.Slot(1).AreaPath, Repeat('P', 246));
  EXPECT_EQ(s.BannerFile, c70);  // paths keep all their characters
  EXPECT_EQ(s.AllFName, longest);
  // The value has 11 characters and a colour field holds 10, so the cut takes the last one without
  // regard to the sense of the code.
  EXPECT_EQ(s.FileNameColor, "1;33;44;5;");
  for (const auto* colour : {&s.FileSizeColor, &s.FileCommentColor, &s.ShowBytesColor,
                             &s.AreaHeaderColor, &s.AreaIndexColor}) {
    EXPECT_EQ(*colour, "1234567890");
  }
  EXPECT_EQ(s.ExcludeDrive, Repeat('D', 57));
  EXPECT_EQ(s.SbString1, Repeat('1', 78));
  EXPECT_EQ(s.SbString2, Repeat('2', 78));
  EXPECT_EQ(s.SbString3, Repeat('3', 78));
  EXPECT_EQ(s.IndexTitle, Repeat('T', 78));
  EXPECT_EQ(s.BoardString1, Repeat('4', 78));
  EXPECT_EQ(s.BoardString2, Repeat('5', 78));
  EXPECT_EQ(s.BoardString3, Repeat('6', 78));
  EXPECT_EQ(s.NewFName, longest);  // a path keeps all its characters
  // The leading blank goes before the cut, so the 11 characters begin with the A.
  EXPECT_EQ(s.StrForFile, "A title lon");
  EXPECT_EQ(s.StrForDesc, Repeat('D', 57));
}

TEST(ReadConfigurationTest, ColumnTitlesAreCentred) {
  const std::string kFileTitle = "   FILES   ";
  const std::string kDescTitle = Repeat(' ', 23) + "DESCRIPTION" + Repeat(' ', 23);
  struct Case {
    std::string line;
    std::string file_title;
    std::string desc_title;
  };
  // An odd number of blanks puts the extra one behind the title. Fi  le has 6 of 11 characters and
  // gets 2 before and 3 behind; Beschreibung has 12 of 57, which leaves 45, so 22 before and 23
  // behind. A title as wide as its column gets none. An empty string in a case means that this
  // title keeps its default.
  const Case cases[] = {
      {"STRFORFILE Name", "   Name    ", ""},
      {"STRFORFILE  Fi  le \t", "  Fi  le   ", ""},
      {"STRFORFILE 12345678901", "12345678901", ""},
      {"STRFORDESC Description", "", Repeat(' ', 23) + "Description" + Repeat(' ', 23)},
      {"STRFORDESC Beschreibung", "", Repeat(' ', 22) + "Beschreibung" + Repeat(' ', 23)},
  };
  for (const Case& c : cases) {
    ReadOk run(c.line + "\r\n");
    EXPECT_EQ(run.settings.StrForFile, c.file_title.empty() ? kFileTitle : c.file_title) << c.line;
    EXPECT_EQ(run.settings.StrForDesc, c.desc_title.empty() ? kDescTitle : c.desc_title) << c.line;
  }
}

// A control byte next to the blanks keeps them in the argument; the keywords whose setters drop
// them measure the argument without them.
TEST(ReadConfigurationTest, StoredLengthIsWhatTheSetterKeepsBeforeTheCut) {
  // Finds the entry of a keyword by its name. A keyword that is not in the table is recorded as a
  // failure and answered with an empty entry, so the test runs on instead of ending here.
  const auto info = [](std::string_view keyword) {
    for (const KeywordInfo& k : ConfigurationKeywords()) {
      if (k.keyword == keyword) return k;
    }
    ADD_FAILURE() << keyword;
    return KeywordInfo{};
  };
  const std::string padded = "  AB  ";
  // The control byte on either side shields the blanks from the trimming and is then dropped
  // itself, so all four setters are handed two blanks, AB and two blanks.
  ReadOk run(
      "EXCLUDEDRIVE \x01  AB  \x01\r\nSTRFORFILE \x01  AB  \x01\r\nSTRFORDESC \x01  AB  \x01\r\n"
      "SBSTRING1 \x01  AB  \x01\r\n");
  EXPECT_EQ(run.settings.ExcludeDrive, "AB");
  EXPECT_EQ(run.settings.StrForFile, "    AB     ");
  EXPECT_EQ(run.settings.StrForDesc, Repeat(' ', 27) + "AB" + Repeat(' ', 28));
  EXPECT_EQ(run.settings.SbString1, padded);
  // StoredLength has to agree with what the setters did above: these three drop the outer blanks
  // and count 2 characters, while SBSTRING1 keeps all 6. The blanks added by centring do not
  // count.
  for (const std::string_view keyword : {"EXCLUDEDRIVE", "STRFORFILE", "STRFORDESC"}) {
    EXPECT_EQ(StoredLength(info(keyword), padded), 2u) << keyword;
  }
  EXPECT_EQ(StoredLength(info("SBSTRING1"), padded), padded.size());
}

// The last line wins even if its value is of no use: "30 remark" turns the earlier 12 into 0
// rather than leaving it.
TEST(ReadConfigurationTest, LaterLinesReplaceEarlierValues) {
  ReadOk run(
      "COLBEGINCOMMENT 12\r\nCOLBEGINCOMMENT 30 remark\r\n"
      "BANNERFILE A.ANS\r\nBANNERFILE B.ANS\r\n"
      "EXCLUDEDRIVE c:\r\nEXCLUDEDRIVE d:\r\n"
      "STRFORFILE One\r\nSTRFORFILE Two\r\n");
  EXPECT_EQ(run.settings.ColBeginComment, 0);  // not a number
  EXPECT_EQ(run.settings.BannerFile, "B.ANS");
  EXPECT_EQ(run.settings.ExcludeDrive, "D:");
  EXPECT_EQ(run.settings.StrForFile, "    Two    ");
}

TEST(ReadConfigurationTest, TitlesAndDirectoriesPairByPosition) {
  struct Case {
    std::string contents;
    std::vector<std::pair<std::string, std::string>> areas;  // title, directory
  };
  // The nth title belongs to the nth directory, whatever the order of the lines. The number of
  // areas follows the directories: a directory without a title makes an area with an empty one,
  // while a title without a directory, such as N3 or Lonely, makes none.
  const Case cases[] = {
      {"AREAPATH P1\r\nAREANAME N1\r\nAREAPATH P2\r\nAREANAME N2\r\nAREAPATH P3\r\n",
       {{"N1", "P1"}, {"N2", "P2"}, {"", "P3"}}},
      {"AREANAME N1\r\nAREANAME N2\r\nAREAPATH P1\r\nAREAPATH P2\r\nAREAPATH P3\r\n",
       {{"N1", "P1"}, {"N2", "P2"}, {"", "P3"}}},
      {"AREAPATH P1\r\nAREAPATH P2\r\nAREANAME N1\r\nAREANAME N2\r\nAREANAME N3\r\n",
       {{"N1", "P1"}, {"N2", "P2"}}},
      {"AREANAME B\r\nAREAPATH X\r\nAREAPATH Y\r\nAREANAME C\r\n", {{"B", "X"}, {"C", "Y"}}},
      {"AREANAME Lonely\r\n", {}},
  };
  for (const Case& c : cases) {
    ReadOk run(c.contents);
    // Has to stop the test when the count is wrong, since the loop below looks up as many slots as
    // the case lists. Slots count from 1, the list from 0.
    ASSERT_EQ(run.areas.AreaCount(), static_cast<int>(c.areas.size())) << c.contents;
    for (std::size_t i = 0; i < c.areas.size(); ++i) {
      const AreaDefinition& area = run.areas.Slot(static_cast<int>(i) + 1);
      EXPECT_EQ(area.AreaName, c.areas[i].first) << c.contents;
      EXPECT_EQ(area.AreaPath, c.areas[i].second) << c.contents;
      EXPECT_EQ(area.ListName, "FILES.BBS");
    }
  }
}

TEST(ReadConfigurationTest, AreaLinesAfterAreaFromCtlArePassedByUnread) {
  // After AREAFROMCTL the AREAPATH and AREANAME lines no longer count. Their arguments are not
  // looked at either, which is why the two lines without one do not end the run with status 1 as
  // they otherwise would.
  ConfigRun run(
      "AREAPATH C:\\FIRST\r\n"
      "AREAFROMCTL AREAS.CTL\r\n"
      "AREAPATH C:\\SECOND\r\n"
      "AREAPATH \t\r\n"  // no argument, but never taken
      "AREANAME \t\r\n");
  // The control file must exist, even if empty, or the import would end the run.
  run.fake.host.AddFile("/AREAS.CTL", "");
  EXPECT_EQ(run.Read(), kReturned);
  EXPECT_EQ(run.areas.Slot(1).AreaPath, "C:\\FIRST");  // an empty import leaves it past the count
  EXPECT_EQ(run.areas.Slot(2).AreaPath, "");
  EXPECT_EQ(run.areas.Slot(1).AreaName, "");
}

TEST(ReadConfigurationTest, TheLastExclusionListCountsWhereverItStands) {
  // The import works with the lists as they stand at the end of the file, not at the AREAFROMCTL
  // line. Beta gamma replaces alpha, so ALPHA comes in; BETA and GAMMA go by their tags, and DELTA
  // goes by drive E:, which is named only in the last line.
  ConfigRun run(
      "CTLEXCLUDEAREA alpha\r\n"
      "AREAFROMCTL AREAS.CTL\r\n"
      "CTLEXCLUDEAREA beta gamma\r\n"
      "EXCLUDEDRIVE e:\r\n");
  run.fake.host.AddFile("/AREAS.CTL",
                        "AREA ALPHA\r\nDOWNLOAD C:\\A\r\nEND AREA\r\n"
                        "AREA BETA\r\nDOWNLOAD C:\\B\r\nEND AREA\r\n"
                        "AREA DELTA\r\nDOWNLOAD E:\\D\r\nEND AREA\r\n"
                        "AREA GAMMA\r\nDOWNLOAD C:\\G\r\nEND AREA\r\n");
  EXPECT_EQ(run.Read(), kReturned);
  ASSERT_EQ(run.areas.AreaCount(), 1);
  EXPECT_EQ(run.areas.Slot(1).AreaPath, "C:\\A");
}

TEST(ReadConfigurationTest, TheLastAcsExclusionReachesTheImport) {
  // Sysop and Hidden replace Demoted, so B comes in. A is dropped although the letter case
  // differs, and C is dropped although its level reads Hidden/5: the part from the slash on does
  // not keep it from matching.
  ConfigRun run(
      "CTLEXCLUDEACS Demoted\r\n"
      "AreaFromCtl FILEAREA.CTL\r\n"
      "CtlExcludeAcs sysop  Hidden\r\n");
  run.fake.host.AddFile("/FILEAREA.CTL",
                        "FileArea A\nACS Sysop\nDownload A\nEnd\n"
                        "FileArea B\nACS Demoted\nDownload B\nEnd\n"
                        "FileArea C\nACS Hidden/5\nDownload C\nEnd\n");
  EXPECT_EQ(run.Read(), kReturned);
  ASSERT_EQ(run.areas.AreaCount(), 1);
  EXPECT_EQ(run.areas.Slot(1).AreaTag, "B");
}

TEST(ReadConfigurationTest, LineEndsAndTheEndOfFileMark) {
  struct Case {
    std::string contents;
    bool colors;
    bool caps;
  };
  // The mark 0x1A ends the file at once, in the middle of a line too: "COLORS O" is what remains
  // of the third case, and that turns nothing on. CR, LF or both together, in either order, end a
  // line. The first text is written as two literals because the C and A of CAPS would otherwise be
  // read as further digits of the \x escape.
  const Case cases[] = {
      {"COLORS ON\r\n\x1A"
       "CAPS ON\r\n",
       true, false},
      {"COLORS ON\x1A\r\nCAPS ON\r\n", true, false},
      {"COLORS O\x1AN\r\nCAPS ON\r\n", false, false},
      {"COLORS ON\nCAPS ON\n", true, true},  // LF-only lines, as a Linux editor writes them
      {"COLORS ON\rCAPS ON", true, true},
      {"COLORS ON\n\rCAPS ON\r\n", true, true},
      // a line of any length keeps its first 255 characters; the next line is read
      {"SBSTRING1 " + Repeat('x', 200000) + "\r\nCOLORS ON\r\nCAPS ON", true, true},
  };
  for (const Case& c : cases) {
    ReadOk run(c.contents);
    EXPECT_EQ(run.settings.Colors, c.colors) << c.contents.substr(0, 40);
    EXPECT_EQ(run.settings.Caps, c.caps) << c.contents.substr(0, 40);
  }
}

TEST(ReadConfigurationTest, TheCommandLineWordNamesTheFile) {
  // The word may have blanks around it. ConfigRun hands on only the first word, so the second one
  // in the last case has no effect.
  const std::vector<std::string> words[] = {
      {"/some/other.cfg"}, {"  /some/other.cfg  "}, {"/some/other.cfg", "/ORBILEX.CFG"}};
  for (const std::vector<std::string>& arguments : words) {
    // The file with the usual name exists as well, so Caps staying off shows that the named file
    // is read in its place and not in addition to it.
    ConfigRun run("CAPS ON\r\n", arguments);
    run.fake.host.AddFile("/some/other.cfg", "COLORS ON\r\n");
    EXPECT_EQ(run.Read(), kReturned);
    EXPECT_TRUE(run.settings.Colors) << arguments[0];
    EXPECT_FALSE(run.settings.Caps) << arguments[0];
  }
}

TEST(ReadConfigurationTest, AFileThatCannotBeOpenedEndsTheRunWithItsCode) {
  struct Case {
    std::vector<std::string> arguments;
    int status;
    std::string report;
  };
  // A missing file in an existing directory gives 2, a missing directory 3, and the code is also
  // the exit status. The report shows the name without the blanks around it.
  const Case cases[] = {
      {{}, 2, "Error : File not found -> ORBILEX.CFG"},
      {{"/missing/my.cfg"}, 3, "Error : Path not found -> /missing/my.cfg"},
      {{" other.cfg "}, 2, "Error : File not found -> other.cfg"},
  };
  for (const Case& c : cases) {
    ConfigRun run(nullptr, c.arguments);
    EXPECT_EQ(run.Read(), c.status);
    EXPECT_EQ(run.Console(), std::string(kReading) + "\n" + c.report + "\n");
  }
}

TEST(ReadConfigurationTest, AnOpeningErrorWithoutMessageIsReportedByNumberAndEndsTheRun) {
  ConfigRun run("COLORS ON\r\n");
  // The file is there and only its opening fails. The code has no wording of its own, so the
  // report gives its number, which is the exit status too.
  run.fake.host.FailOn(FakeHost::Op::kOpenRead, 1, HostError::kTooManyFiles);  // DOS code 4
  EXPECT_EQ(run.Read(), 4);
  EXPECT_EQ(run.Console(), std::string(kReading) + "\nError : DOS error 4 -> ORBILEX.CFG\n");
  EXPECT_FALSE(run.settings.Colors);
}

TEST(ReadConfigurationTest, FailedReadOrCloseIsTheFatalStop) {
  {
    // Each half has its own block and its own run, so the failure set up for one cannot reach the
    // other.
    ConfigRun run("COLORS ON\r\n");
    run.fake.host.FailOn(FakeHost::Op::kRead, 1, HostError::kIo);
    EXPECT_EQ(run.Read(), 100);
  }
  {
    ConfigRun run("COLORS ON\r\n");
    run.fake.host.FailOn(FakeHost::Op::kClose, 1, HostError::kIo);
    const int status = run.Read();
    // The exact code is left open here; what counts is that a failed close ends the run, and not
    // with the status of success.
    EXPECT_NE(status, kReturned);
    EXPECT_NE(status, 0);
  }
}

TEST(ReadConfigurationTest, MissingArgumentStopsTheRun) {
  for (const std::string keyword : {"BANNERFILE", "UTF8FNAME", "HTMLFNAME", "JSONFNAME"}) {
    // The tab behind the blank is dropped, which leaves no argument. CAPS stands after the faulty
    // line, so its staying off shows that the reading stopped there.
    ConfigRun run("COLORS ON\r\n" + keyword + " \t\r\nCAPS ON\r\n");
    EXPECT_EQ(run.Read(), 1);
    EXPECT_EQ(run.Console(), std::string(kReading) + "Parameter missing, command :" + keyword +
                                 "\n"
                                 "Correct this problem and run again !\n");
    EXPECT_FALSE(run.settings.Caps);
  }
}

TEST(ReadConfigurationTest, EveryNewKeywordNeedsItsArgument) {
  for (const char* keyword :
       {"NEWFNAME", "NEWDAYS", "SHOWBYTESBOARD", "BOARDSTRING1", "BOARDSTRING2", "BOARDSTRING3"}) {
    // CAPS before the faulty line is read as usual; COLORS after it must not be reached.
    ConfigRun run("CAPS ON\r\n" + std::string(keyword) + " \t\r\nCOLORS ON\r\n");
    EXPECT_EQ(run.Read(), 1) << keyword;
    EXPECT_EQ(run.Console(), std::string(kReading) + "Parameter missing, command :" + keyword +
                                 "\nCorrect this problem and run again !\n");
    EXPECT_FALSE(run.settings.Colors) << keyword;
  }
}

// DATEFORMAT, NEWSORT and JSONFORMAT take one of their words in any letter case; anything else
// is the first word, whatever an earlier line gave.
TEST(ReadConfigurationTest, ChoicesTakeTheirWordsAndFallBackToTheFirst) {
  struct Case {
    const char* lines;
    DateFormat date_format;
    NewSort new_sort;
    int json_format;
  };
  // The argument has to be one of the words as a whole: "DMY ISO" and "02" are not. A wrong word
  // does not leave the earlier choice alone, so ISO followed by YMD ends at kMdy, and 2 followed
  // by 3 ends at 1.
  const Case cases[] = {
      {"", DateFormat::kMdy, NewSort::kList, 1},
      {"DATEFORMAT dmy\r\nNEWSORT Date\r\nJSONFORMAT 2\r\n", DateFormat::kDmy, NewSort::kDate, 2},
      {"DATEFORMAT ISO\r\n", DateFormat::kIso, NewSort::kList, 1},
      {"DATEFORMAT ISO\r\nDATEFORMAT YMD\r\n", DateFormat::kMdy, NewSort::kList, 1},
      {"NEWSORT DATE\r\nNEWSORT newest\r\n", DateFormat::kMdy, NewSort::kList, 1},
      {"JSONFORMAT 2\r\nJSONFORMAT 3\r\n", DateFormat::kMdy, NewSort::kList, 1},
      {"DATEFORMAT DMY ISO\r\nJSONFORMAT 02\r\n", DateFormat::kMdy, NewSort::kList, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines);
    ReadOk run(c.lines);
    EXPECT_EQ(run.settings.DateFormat, c.date_format);
    EXPECT_EQ(run.settings.NewSort, c.new_sort);
    EXPECT_EQ(run.settings.JsonFormat, c.json_format);
  }
}

TEST(ReadConfigurationTest, TheDateAndBulletinKeywordsNeedTheirArgument) {
  for (const char* keyword : {"SHOWFILEDATE", "DATEFORMAT", "SHOWRUNDATE", "NEWTITLE", "NEWRANGE",
                              "NEWSORT", "NEWSTRING1", "NEWSTRING2", "JSONFORMAT"}) {
    // The same check as for the keywords above, by status and by the line that is no longer read.
    ConfigRun run("CAPS ON\r\n" + std::string(keyword) + " \t\r\nCOLORS ON\r\n");
    EXPECT_EQ(run.Read(), 1) << keyword;
    EXPECT_FALSE(run.settings.Colors) << keyword;
  }
}

TEST(ReadConfigurationTest, AnOutOfRangeNewDaysGivesTheDefaultNotTheEarlierValue) {
  // 3651 is one more than the highest value allowed. It does not leave the earlier 30 standing but
  // sets the 7 that also holds without any NEWDAYS line.
  ReadOk run("NEWDAYS 30\r\nNEWDAYS 3651\r\n");
  EXPECT_EQ(run.settings.NewDays, 7);
}

TEST(ReadConfigurationTest, AreasPastTheCapacityAreIgnoredWithOneWarning) {
  struct Case {
    int paths;             // AREAPATH lines P1, P2, ...
    std::string trailing;  // lines after them
    bool warned;
  };
  // Only directories bring the warning. It comes with the first AREAPATH line past the 100th, even
  // one without an argument, which would end the run if there were still room, and it is not
  // repeated for later ones.
  const Case cases[] = {
      {100, "", false},
      {100, "AREANAME \t\r\n", false},  // a title past the capacity is not even taken
      {101, "", true},
      {102, "", true},
      {100, "AREAPATH \t\r\n", true},  // past the capacity its argument is not taken
      {100, "AREAPATH X\r\nAREAPATH \t\r\nAREAPATH Y\r\n", true},
  };
  for (const Case& c : cases) {
    std::string contents;
    for (int k = 1; k <= c.paths; ++k) contents += "AREAPATH P" + std::to_string(k) + "\r\n";
    // One title more than the table holds. It is dropped without a word, as the first case shows,
    // which expects no warning.
    for (int k = 1; k <= 101; ++k) contents += "AREANAME N" + std::to_string(k) + "\r\n";
    contents += c.trailing;
    ConfigRun run(contents);
    EXPECT_EQ(run.Read(), kReturned) << c.paths << c.trailing;
    const std::string warning =
        c.warned ? "Warning : " + CapacityWarning(kAreaCapacity) + "\n" : "";
    EXPECT_EQ(run.Console(), kReading + warning) << c.paths << c.trailing;
    EXPECT_EQ(run.areas.AreaCount(), 100);
    EXPECT_EQ(run.areas.Slot(100).AreaPath, "P100");
    EXPECT_EQ(run.areas.Slot(100).AreaName, "N100");
  }
}

TEST(ReadConfigurationTest, MaxAreasSetsTheCapacityOnceBeforeAnyArea) {
  struct Case {
    std::string head;  // lines before 250 AREAPATH lines
    std::string tail;  // lines after them
    int capacity;
  };
  // The first valid value from 1 to 10000 holds, provided that no title or directory has been read
  // yet. A refused line writes nothing to the console and does not use up the chance: 0 followed
  // by 150 gives 150. The value 2OO is written with two letters O and so is no number.
  const Case cases[] = {
      {"", "", 100},
      {"MAXAREAS 200\r\n", "", 200},
      {"MAXAREAS 1\r\n", "", 1},
      {"MAXAREAS 10000\r\n", "", 10000},
      {"MAXAREAS 200\r\nMAXAREAS 200\r\n", "", 200},  // the same value again
      {"MAXAREAS 200\r\nMAXAREAS 300\r\n", "", 200},  // another value: passed by
      {"MAXAREAS 0\r\n", "", 100},                    // out of range: passed by
      {"MAXAREAS 10001\r\n", "", 100},
      {"MAXAREAS 2OO\r\n", "", 100},
      {"MAXAREAS 0\r\nMAXAREAS 150\r\n", "", 150},  // a valid one after a bad one holds
      {"AREANAME T\r\nMAXAREAS 200\r\n", "", 100},  // too late, after a title
      {"", "MAXAREAS 300\r\n", 100},                // too late, after the areas
  };
  for (const Case& c : cases) {
    std::string contents = c.head;
    // 250 directories overfill the capacities below that and fit into 10000, so each case also
    // shows whether the warning names the capacity in force.
    for (int k = 1; k <= 250; ++k) contents += "AREAPATH P" + std::to_string(k) + "\r\n";
    ConfigRun run(contents + c.tail);
    EXPECT_EQ(run.Read(), kReturned) << c.head << c.tail;
    EXPECT_EQ(run.areas.Capacity(), c.capacity) << c.head << c.tail;
    EXPECT_EQ(run.areas.AreaCount(), std::min(c.capacity, 250)) << c.head << c.tail;
    const std::string warning =
        c.capacity < 250 ? "Warning : " + CapacityWarning(c.capacity) + "\n" : "";
    EXPECT_EQ(run.Console(), kReading + warning) << c.head << c.tail;
  }
  EXPECT_EQ(CapacityWarning(250), "more than 250 areas, only the first 250 are listed !");
}

TEST(ReadConfigurationTest, CodePageIsKnownOnceTheWholeFileIsRead) {
  struct Case {
    std::string contents;
    int status;
    int code_page;
  };
  const std::string unknown =
      "Error : CODEPAGE 1251 is not one of 437 850 852 857 860 861 863 "
      "865 866\n";
  // The number is checked only when the whole file has been read, so a wrong line is made good by
  // a later right one, as with 1251 and then 852. If the last one is wrong, the run ends with
  // status 1 and the setting stays at 437, not at the 866 given before it.
  const Case cases[] = {
      {"", kReturned, 437},
      {"CODEPAGE 866\r\n", kReturned, 866},
      {"codepage 850\r\n", kReturned, 850},
      {"CODEPAGE 1251\r\nCODEPAGE 852\r\n", kReturned, 852},  // the last line counts
      {"CODEPAGE 866\r\nCODEPAGE 1251\r\n", 1, 437},
      {"CODEPAGE 0866\r\n", 1, 437},  // written as the list writes it, nothing else
      {"  CODEPAGE   866  \r\nCAPS ON\r\n", kReturned, 866},
  };
  for (const Case& c : cases) {
    ConfigRun run(c.contents);
    EXPECT_EQ(run.Read(), c.status) << c.contents;
    EXPECT_EQ(run.settings.CodePage, c.code_page) << c.contents;
    if (c.status == 1) {
      EXPECT_NE(run.Console().find("Error : CODEPAGE "), std::string::npos) << c.contents;
    }
  }
  ConfigRun run("CODEPAGE 1251\r\n");
  EXPECT_EQ(run.Read(), 1);
  // The report names the refused number and lists those that are known, and nothing follows it.
  EXPECT_EQ(run.Console(), kReading + unknown);
}

TEST(ParseColumnNumberTest, NumberRule) {
  struct Case {
    const char* text;
    int value;
  };
  // Leading blanks, one sign and then decimal digits, or $ with hexadecimal digits, make a number;
  // anything behind it, even a blank, makes the whole text 0. The result is the low 16 bits taken
  // as signed: 70000 is 0x11170, which leaves 0x1170 or 4464, and 40000 becomes 40000 - 65536 =
  // -25536. A decimal number beyond 32 bits gives 0, while a hexadecimal one is cut instead.
  const Case cases[] = {
      {"30", 30},
      {"-3", -3},
      {"+7", 7},
      {"0", 0},
      {"-0", 0},
      {"000000000000000042", 42},
      {"   30", 30},
      {"$1E", 30},
      {"$1e", 30},
      {"-$10", -16},
      {"+$10", 16},
      {"70000", 4464},
      {"40000", -25536},
      {"32767", 32767},
      {"32768", -32768},
      {"2147483647", -1},
      {"-2147450880", -32768},  // in range, low 16 bits 0x8000
      {"2147483648", 0},        // outside the signed 32-bit range
      {"2147483649", 0},
      {"-2147483649", 0},
      {"99999999999999999999999", 0},
      {"$FFFFFFFFFF", -1},  // hexadecimal keeps its low bits
      {"$12345", 0x2345},
      {"30 remark", 0},
      {"30 ", 0},
      {"3 0", 0},
      {"- 3", 0},
      {"word", 0},
      {"1E", 0},
      {"0x1E", 0},
      {"$G", 0},
      {"$-1", 0},
      {"+-1", 0},
      {"", 0},
      {"   ", 0},
      {"+", 0},
      {"-", 0},
      {"$", 0},
      {"-$", 0},
  };
  for (const Case& c : cases) {
    // The quotes around the text make leading and trailing blanks visible when a case fails.
    EXPECT_EQ(ParseColumnNumber(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(ParseNewDaysTest, DecimalDigitsFromOneTo3650ElseSeven) {
  struct Case {
    const char* text;
    int days;
  };
  // Only digits count, with no sign, blank or $, and the value has to lie from 1 to 3650; leading
  // zeros do no harm. Anything else gives 7, also a number far too long for an int. In the last
  // case a byte above the ASCII range stands before the digits, in a literal of its own because
  // the 3 and 0 would otherwise belong to the \x escape.
  const Case cases[] = {
      {"1", 1},
      {"7", 7},
      {"30", 30},
      {"3650", 3650},
      {"0003650", 3650},
      {"01", 1},
      {"0", 7},
      {"000", 7},
      {"3651", 7},
      {"99999999999999999999", 7},
      {"-1", 7},
      {"+30", 7},
      {"$1E", 7},
      {"30 days", 7},
      {"3 0", 7},
      {"thirty", 7},
      {"30x", 7},
      {"", 7},
      {"1.5", 7},
      {"\xB3"
       "30",
       7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseNewDays(c.text), c.days) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace orbilex
