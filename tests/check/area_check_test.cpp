#include "check/area_check.h"

#include <gtest/gtest.h>

#include <string>

#include "check/run_check.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::RunUntilExit;

struct Checked {
  int status;
  std::string console;
};

Checked Check(FakeSystem& fake) {
  const int status = RunUntilExit([&] { RunCheck(fake.dos, false); });
  return {status, fake.host.console()};
}

TEST(AreaCheckTest, ACleanAreaHasNoFindings) {
  FakeSystem fake({"/C.CFG"});
  fake.host.AddFile("/C.CFG", "AREAPATH /A\r\nAREANAME Clean\r\n");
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
  FakeSystem fake({"/C.CFG"});
  fake.host.AddFile("/C.CFG", "AREAPATH /A\r\nAREAPATH C:\\FILES\\GUSPATCH\r\nAREAPATH D:\\X\r\n");
  fake.host.AddFile("/A/FILES.BBS", "");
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
  FakeSystem fake({"/C.CFG"});
  fake.host.AddFile("/C.CFG", "AREAPATH /A\r\nAREANAME Long\r\n");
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

TEST(AreaCheckTest, NothingIsWritten) {
  FakeSystem fake({"/C.CFG"});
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
