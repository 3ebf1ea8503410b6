/*
 * Lays out small boards in a fake host, runs the whole check over them and compares the exit
 * status and the complete console text. The output mixes findings, a count line for each area that
 * could be read, and a closing total. Findings alone decide the status: 0 without any, 1
 * otherwise. Because the text is compared as a whole, a changed wording, order or count shows up
 * here at once.
 */
#include "check/area_check.h"

#include <gtest/gtest.h>

#include <string>

#include "check/run_check.h"
#include "driver/run_end.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::RunUntilExit;

struct Checked {
  int status;
  std::string console;
};

// RunCheck hands back its result and EndRun ends the run with it, which RunUntilExit catches and
// returns as the status. The configuration is the one the FakeSystem was constructed with, so its
// file must have been added before.
Checked Check(FakeSystem& fake) {
  const int status =
      RunUntilExit([&] { EndRun(fake.dos, RunCheck(fake.dos, fake.configuration, {})); });
  return {status, fake.host.console()};
}

TEST(AreaCheckTest, ACleanAreaHasNoFindings) {
  FakeSystem fake("/C.CFG");
  fake.host.AddFile("/C.CFG", "AREAPATH /A\r\nAREANAME Clean\r\n");
  // Two names are listed although three files match: the indented line continues the description
  // of a.zip, and B*.TXT counts once for both B1.TXT and b2.txt. Capitals do not matter. The list
  // itself and the subdirectory are not reported as unlisted either.
  fake.host.AddFile("/A/files.bbs", "a.zip  one\r\n            more\r\nB*.TXT  texts\r\n");
  fake.host.AddSizedFile("/A/A.ZIP", 1);
  fake.host.AddSizedFile("/A/B1.TXT", 1);
  fake.host.AddSizedFile("/A/b2.txt", 1);
  fake.host.AddSizedFile("/A/.hidden", 1);  // no DOS search finds it
  fake.host.AddDirectory("/A/SUB");
  const Checked checked = Check(fake);
  EXPECT_EQ(checked.status, 0);
  EXPECT_EQ(checked.console,
            "area 1 (Clean): 2 names listed, 2 found, 0 missing, 0 unlisted\n"
            "1 area checked: 2 names listed, 2 found, 0 missing, 0 unlisted; no findings\n");
}

TEST(AreaCheckTest, AnUnmappedDriveIsNamed) {
  FakeSystem fake("/C.CFG");
  fake.host.AddFile("/C.CFG", "AREAPATH /A\r\nAREAPATH C:\\FILES\\GUSPATCH\r\nAREAPATH D:\\X\r\n");
  fake.host.AddFile("/A/FILES.BBS", "");
  // With drive D: mapped, D:\X is a plain missing directory and gets no hint, unlike the path on
  // the unmapped C:. The total of 3 findings is made up of the pairing line and the two
  // directories; the "skipped" lines do not count.
  fake.host.SetEnvironment("ORBILEX_DRIVE_D", "/");
  const Checked checked = Check(fake);
  EXPECT_EQ(checked.status, 1);
  EXPECT_EQ(checked.console,
            "/C.CFG: 3 AREAPATH lines and 0 AREANAME lines: the titles pair with the areas by "
            "position\n"
            "area 1: 0 names listed, 0 found, 0 missing, 0 unlisted\n"
            "/C.CFG:2: area 2: directory C:\\FILES\\GUSPATCH not found; drive C: is not mapped "
            "(set ORBILEX_DRIVE_C)\n"
            "area 2: skipped, its list cannot be opened\n"
            "/C.CFG:3: area 3: directory D:\\X not found\n"
            "area 3: skipped, its list cannot be opened\n"
            "3 areas checked: 0 names listed, 0 found, 0 missing, 0 unlisted; 3 findings\n");
}

TEST(AreaCheckTest, LongNamesAreFoundAsARunFindsThem) {
  FakeSystem fake("/C.CFG");
  fake.host.AddFile("/C.CFG", "AREAPATH /A\r\nAREANAME Long\r\n");
  // The first name is matched in its full 16 characters. No file is called LONGFILENAME.ZIP, so
  // its first 12 columns, "LONGFILENAME", are tried and found.
  fake.host.AddFile(
      "/A/FILES.BBS",
      "AmigaFax1_42.lha  found whole\r\nLONGFILENAME.ZIP  found by columns 1 to 12\r\n");
  fake.host.AddSizedFile("/A/AmigaFax1_42.lha", 1);
  fake.host.AddSizedFile("/A/LONGFILENAME", 1);
  const Checked checked = Check(fake);
  EXPECT_EQ(checked.status, 0);
  EXPECT_EQ(checked.console,
            "area 1 (Long): 2 names listed, 2 found, 0 missing, 0 unlisted\n"
            "1 area checked: 2 names listed, 2 found, 0 missing, 0 unlisted; no findings\n");
}

// A finding about an imported area names the control-file line where the area began: its Area
// or FileArea line, or its [[area]] table.
TEST(AreaCheckTest, AnImportedAreaIsNamedByTheLineThatBeganIt) {
  struct Case {
    const char* control_path;
    std::string control;
    std::string findings;
  };
  const Case cases[] = {
      {"/AREA.CTL",
       "; areas\r\nArea ONE\r\n  Download /NONE1\r\nEnd Area\r\nArea SKIPPED\r\nEnd Area\r\n"
       "FileDivisionBegin d\r\n\r\n  FileArea two\r\n  Download /NONE2\r\n  End\r\n"
       "FileDivisionEnd\r\nFileArea hidden\r\n Type Hidden\r\n Download /X\r\nEnd\r\n"
       "FileArea three\r\n Download /NONE3",
       "/AREA.CTL:2: area 1: directory /NONE1 not found\n"
       "/AREA.CTL:5: area 2: list \\FILES.BBS not found\n"
       "/AREA.CTL:9: area 3: directory /NONE2 not found\n"
       "/AREA.CTL:17: area 4: directory /NONE3 not found\n"},
      {"/areas.toml",
       "# areas\n[[area]]\nname = 'one'\ndownload = '/NONE1'\n\n[[area]]\nname = 'hidden'\n"
       "types = ['Hidden']\ndownload = '/X'\n\n  [[area]]\n  name = 'two'\n  download = '/NONE2'\n",
       "/areas.toml:2: area 1: directory /NONE1 not found\n"
       "/areas.toml:11: area 2: directory /NONE2 not found\n"},
  };
  for (const Case& c : cases) {
    FakeSystem fake("/C.CFG");
    fake.host.AddFile("/C.CFG", std::string("AREAFROMCTL ") + c.control_path + "\r\n");
    fake.host.AddFile(c.control_path, c.control);
    // With quiet set, the count lines and the closing total are left out, so the console holds the
    // findings and nothing else.
    const int status = RunUntilExit(
        [&] { EndRun(fake.dos, RunCheck(fake.dos, fake.configuration, {.quiet = true})); });
    EXPECT_EQ(status, 1) << c.control_path;
    EXPECT_EQ(fake.host.console(), c.findings) << c.control_path;
  }
}

// A name no list line can mean (a control byte, more than 255 bytes) is told once, escaped, and
// is no unlisted file; the other files are checked as before.
TEST(AreaCheckTest, UnlistableNamesAreToldEscaped) {
  FakeSystem fake("/C.CFG");
  // Both areas use /A, so its files are gone through twice. That shows which findings are told
  // once, the three unlistable names, and which come back for each area, the unlisted one. With
  // the pairing line and the shared directory this makes 7.
  fake.host.AddFile("/C.CFG", "AREAPATH /A\r\nAREANAME Names\r\nAREAPATH /A\r\n");
  fake.host.AddFile("/A/FILES.BBS", "OK.ZIP  listed\r\n");
  fake.host.AddSizedFile("/A/OK.ZIP", 1);
  fake.host.AddSizedFile("/A/" + std::string(256, 'L'), 1);
  fake.host.AddSizedFile("/A/" + std::string(255, 'K'), 1);  // long, but a list line can mean it
  // Joined from pieces because a string made from one literal would end at its first NUL, and the
  // name would be just "NUL".
  fake.host.AddSizedFile(std::string("/A/NUL") + '\0' + "BYTE", 1);
  fake.host.AddSizedFile("/A/\x1b[2J", 1);
  const Checked checked = Check(fake);
  EXPECT_EQ(checked.status, 1);
  EXPECT_EQ(checked.console,
            "/C.CFG: 2 AREAPATH lines and 1 AREANAME line: the titles pair with the areas by "
            "position\n"
            "/A: a file name with control characters cannot be listed: \\x1B[2J\n"
            "/A: a file name with control characters cannot be listed: " +
                std::string(256, 'L') + "\n" +
                "/A: a file name with control characters cannot be listed: NUL\\x00BYTE\n"
                "/A: " +
                std::string(255, 'K') +
                " is in the directory, but no list line names it\n"
                "area 1 (Names): 1 name listed, 1 found, 0 missing, 1 unlisted\n"
                "1 unlisted files: orbilex --suggest=1 gives their list lines\n"
                "/C.CFG:3: area 2: directory /A is also the directory of area 1 (Names)\n"
                "/A: " +
                std::string(255, 'K') +
                " is in the directory, but no list line names it\n"
                "area 2: 1 name listed, 1 found, 0 missing, 1 unlisted\n"
                "1 unlisted files: orbilex --suggest=2 gives their list lines\n"
                "2 areas checked: 2 names listed, 2 found, 0 missing, 2 unlisted; 7 findings\n");
}

// A directory that is there but cannot be listed is told once; its listed names are not each
// reported missing.
TEST(AreaCheckTest, AnUnreadableDirectoryIsToldOnce) {
  FakeSystem fake("/C.CFG");
  fake.host.AddFile("/C.CFG", "AREAPATH /A\r\nAREANAME Locked\r\n");
  fake.host.AddFile("/A/FILES.BBS", "ONE.ZIP  one\r\nTWO.ZIP  two\r\n");
  fake.host.AddSizedFile("/A/ONE.ZIP", 1);
  // The failure is set for each of the first 20 listings, so that a second attempt at the same
  // directory does not succeed.
  for (int nth = 1; nth <= 20; ++nth) {
    fake.host.FailOn(FakeHost::Op::kListDirectory, nth, HostError::kAccess);
  }
  const Checked checked = Check(fake);
  EXPECT_EQ(checked.status, 1);
  // Both names count as missing, even ONE.ZIP, which is there, but only the unreadable directory
  // is a finding.
  EXPECT_EQ(checked.console,
            "/C.CFG:1: area 1 (Locked): directory /A cannot be read (Access denied)\n"
            "area 1 (Locked): 2 names listed, 0 found, 2 missing, 0 unlisted\n"
            "1 area checked: 2 names listed, 0 found, 2 missing, 0 unlisted; 1 finding\n");
}

TEST(AreaCheckTest, NothingIsWritten) {
  FakeSystem fake("/C.CFG");
  // ALLFNAME names a file and the listed X.ZIP does not exist, so the check has something to
  // report. Even so it may create no temporary file, write nothing and leave no handle open.
  fake.host.AddFile("/C.CFG", "AREAPATH /A\r\nAREANAME A\r\nALLFNAME /ALL.BBS\r\n");
  fake.host.AddFile("/A/FILES.BBS", "X.ZIP  gone\r\n");
  EXPECT_EQ(Check(fake).status, 1);
  EXPECT_EQ(fake.host.Calls(FakeHost::Op::kCreateTemp), 0);
  EXPECT_EQ(fake.host.Calls(FakeHost::Op::kWrite), 0);
  EXPECT_FALSE(fake.host.Exists("/ALL.BBS"));
  EXPECT_EQ(fake.host.OpenHandles(), 0u);
}

}  // namespace
}  // namespace orbilex
