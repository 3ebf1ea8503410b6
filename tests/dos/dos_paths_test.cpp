#include <gtest/gtest.h>

#include "dos/dos.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;

class DosPathsTest : public ::testing::Test {
 protected:
  DosPathsTest() {
    fake.host.SetEnvironment("ORBILEX_DRIVE_C", "/srv/bbs");
    fake.host.AddFile("/srv/bbs/FILES/UTIL/FILES.BBS", "x");
    fake.host.AddFile("/srv/bbs/files/util/other.txt", "y");
    fake.host.AddFile("/srv/bbs/Mixed/Case.TXT", "z");
    fake.host.AddFile("/srv/bbs/plain", "not a directory");
  }
  std::string Resolve(std::string_view path, int expected_status = 0) {
    std::string host_path;
    EXPECT_EQ(fake.dos.paths().ResolvePath(path, host_path), expected_status) << path;
    return host_path;
  }
  FakeSystem fake;
};

TEST_F(DosPathsTest, DrivesMapThroughTheEnvironment) {
  EXPECT_EQ(Resolve("C:\\FILES\\UTIL\\FILES.BBS"), "/srv/bbs/FILES/UTIL/FILES.BBS");
  EXPECT_EQ(Resolve("c:FILES\\UTIL\\FILES.BBS"), "/srv/bbs/FILES/UTIL/FILES.BBS");
  EXPECT_EQ(Resolve("C:/FILES//UTIL\\\\FILES.BBS"), "/srv/bbs/FILES/UTIL/FILES.BBS");
  Resolve("D:\\FILES", dos::kPathNotFound);
  fake.host.SetEnvironment("ORBILEX_DRIVE_E", "");
  Resolve("E:\\FILES", dos::kPathNotFound);
}

TEST_F(DosPathsTest, HostPathsWithoutDrive) {
  EXPECT_EQ(Resolve("/srv/bbs/plain"), "/srv/bbs/plain");
  EXPECT_EQ(Resolve("srv\\bbs\\plain"), "srv/bbs/plain");
  EXPECT_EQ(Resolve("\\srv\\bbs\\Mixed\\..\\plain"), "/srv/bbs/Mixed/../plain");
}

// A network path keeps its leading double separator; its server and share are taken as they
// stand, the rest is resolved as any path.
TEST_F(DosPathsTest, NetworkPathsKeepTheirServerAndShare) {
  fake.host.AddFile("/srv/share/Files/LIST.BBS", "x");
  EXPECT_EQ(Resolve("\\\\srv\\share\\FILES\\list.bbs"), "//srv/share/Files/LIST.BBS");
  EXPECT_EQ(Resolve("//srv/share/Files"), "//srv/share/Files");
  Resolve("\\\\srv", dos::kPathNotFound);
  Resolve("\\\\srv\\share\\NOPE\\LIST.BBS", dos::kPathNotFound);
}

TEST_F(DosPathsTest, LetterCaseIsMatchedWhenTheExactSpellingIsMissing) {
  // The exact spelling wins; otherwise the first case-insensitive match in byte order.
  EXPECT_EQ(Resolve("C:\\FILES\\UTIL\\files.bbs"), "/srv/bbs/FILES/UTIL/FILES.BBS");
  EXPECT_EQ(Resolve("C:\\files\\util\\other.txt"), "/srv/bbs/files/util/other.txt");
  EXPECT_EQ(Resolve("C:\\Files\\Util\\OTHER.TXT"), "/srv/bbs/FILES/UTIL/OTHER.TXT");
  EXPECT_EQ(Resolve("C:\\MIXED\\case.txt"), "/srv/bbs/Mixed/Case.TXT");
  // A file that does not exist keeps its spelling, to be created or reported as not found.
  EXPECT_EQ(Resolve("C:\\mixed\\new.txt"), "/srv/bbs/Mixed/new.txt");
}

// A path that must name a directory passes by a file whose name differs only in letter case,
// at its end as in its middle.
TEST(DosDirectoryPathsTest, TheLastComponentOfADirectoryIsADirectory) {
  FakeSystem fake;
  fake.host.SetEnvironment("ORBILEX_DRIVE_D", "/d");
  fake.host.AddFile("/d/FILES/Sw87", "a file");
  fake.host.AddDirectory("/d/FILES/sw87");
  fake.host.AddFile("/d/files/sw87/Deep", "a file");
  fake.host.AddDirectory("/d/FILES/sw87/DEEP");
  fake.host.AddFile("/d/Top", "a file");
  fake.host.AddDirectory("/d/top");
  fake.host.AddFile("/d/FILES/ONLYFILE", "a file");
  struct Case {
    const char* path;
    int status;
    const char* host_path;
  };
  const Case cases[] = {
      {"D:\\FILES\\SW87", 0, "/d/FILES/sw87"},
      {"D:\\FILES\\Sw87", 0, "/d/FILES/sw87"},  // the exact spelling is the file
      {"D:\\FILES\\SW87\\DEEP", 0, "/d/FILES/sw87/DEEP"},
      {"D:\\FILES\\SW87\\Deep", 0, "/d/FILES/sw87/DEEP"},
      {"D:\\Top", 0, "/d/top"},
      {"D:\\FILES\\ONLYFILE", dos::kPathNotFound, ""},
      {"D:\\FILES\\NOTHERE", dos::kPathNotFound, ""},
  };
  for (const Case& c : cases) {
    std::string host_path;
    EXPECT_EQ(fake.dos.paths().ResolvePath(c.path, host_path, true), c.status) << c.path;
    if (c.status == 0) {
      EXPECT_EQ(host_path, c.host_path) << c.path;
    }
  }
  // A file path still takes the exact spelling of a file.
  std::string host_path;
  EXPECT_EQ(fake.dos.paths().ResolvePath("D:\\FILES\\Sw87", host_path), 0);
  EXPECT_EQ(host_path, "/d/FILES/Sw87");
  // The directory search looks in the directory.
  fake.host.AddSizedFile("/d/FILES/sw87/TOOL.ZIP", 7);
  EXPECT_EQ(fake.dos.paths().FindFile("D:\\FILES\\SW87", "TOOL.ZIP").status, 0);
  EXPECT_EQ(fake.dos.paths().FindFile("D:\\FILES\\Sw87", "TOOL.ZIP").size, 7u);
}

// A list of many lines in an area whose directory is missing, or cannot be read, resolves and
// reads it once, not once per line.
TEST(DosDirectoryPathsTest, AFailedDirectoryIsRememberedForTheNextSearches) {
  FakeSystem fake;
  fake.host.AddDirectory("/area");
  for (int i = 0; i < 1000; ++i) {
    EXPECT_EQ(fake.dos.paths().FindFile("/missing/area", "FILE.ZIP").status, dos::kPathNotFound);
  }
  EXPECT_LE(fake.host.Calls(FakeHost::Op::kStat), 2);
  EXPECT_LE(fake.host.Calls(FakeHost::Op::kListDirectory), 1);

  const int listed = fake.host.Calls(FakeHost::Op::kListDirectory);
  fake.host.FailOn(FakeHost::Op::kListDirectory, 1, HostError::kAccess);
  for (int i = 0; i < 1000; ++i)
    EXPECT_NE(fake.dos.paths().FindFile("/area", "FILE.ZIP").status, 0);
  EXPECT_EQ(fake.host.Calls(FakeHost::Op::kListDirectory), listed + 1);
}

// The areas below a directory that the configuration spells in other capitals than the disk
// find it once: no failing lookup of the spelling and no listing of the directory above it for
// each, also while each area's own directory is listed in between.
TEST(DosDirectoryPathsTest, ADirectoryMatchedInOtherCapitalsIsFoundOnce) {
  FakeSystem fake;
  fake.host.SetEnvironment("ORBILEX_DRIVE_C", "/bbs");
  for (int i = 0; i < 20; ++i)
    fake.host.AddSizedFile("/bbs/files/a" + std::to_string(i) + "/F.ZIP", 3);
  for (int i = 0; i < 20; ++i) {
    const std::string area = "C:\\FILES\\a" + std::to_string(i);
    std::string host_path;
    EXPECT_EQ(fake.dos.paths().ResolvePath(area + "\\FILES.BBS", host_path), 0);
    EXPECT_EQ(host_path, "/bbs/files/a" + std::to_string(i) + "/FILES.BBS");
    EXPECT_EQ(fake.dos.paths().FindFile(area, "F.ZIP").size, 3u);
  }
  EXPECT_EQ(fake.host.Calls(FakeHost::Op::kStat, "/bbs/FILES"), 1);
  EXPECT_EQ(fake.host.Calls(FakeHost::Op::kListDirectory, "/bbs"), 1);
  // A directory met in its own spelling is looked up as before.
  std::string host_path;
  EXPECT_EQ(fake.dos.paths().ResolvePath("C:\\files\\a3", host_path, true), 0);
  EXPECT_EQ(host_path, "/bbs/files/a3");
}

TEST_F(DosPathsTest, MissingDirectoriesArePathNotFound) {
  Resolve("C:\\NOPE\\FILES.BBS", dos::kPathNotFound);
  Resolve("C:\\plain\\FILES.BBS", dos::kPathNotFound);
}

TEST_F(DosPathsTest, OpeningReportsDosCodes) {
  InputFile file(fake.dos);
  EXPECT_EQ(file.OpenForReading("C:\\FILES\\UTIL\\FILES.BBS"), 0);
  EXPECT_EQ(file.CloseFile(), 0);
  EXPECT_EQ(file.OpenForReading("C:\\FILES\\UTIL\\MISSING.BBS"), dos::kFileNotFound);
  EXPECT_EQ(file.OpenForReading("C:\\NOWHERE\\FILES.BBS"), dos::kPathNotFound);
  EXPECT_EQ(file.OpenForReading("C:\\FILES"), dos::kAccessDenied);  // a directory
  EXPECT_EQ(file.OpenForReading("Q:\\FILES.BBS"), dos::kPathNotFound);
  fake.host.FailOn(FakeHost::Op::kOpenRead, 1, HostError::kAccess);
  EXPECT_EQ(file.OpenForReading("C:\\FILES\\UTIL\\FILES.BBS"), dos::kAccessDenied);
  fake.host.FailOn(FakeHost::Op::kOpenRead, 1, HostError::kTooManyFiles);
  EXPECT_EQ(file.OpenForReading("C:\\FILES\\UTIL\\FILES.BBS"), dos::kTooManyOpenFiles);
  fake.host.FailOn(FakeHost::Op::kOpenRead, 1, HostError::kNoMemory);
  EXPECT_EQ(file.OpenForReading("C:\\FILES\\UTIL\\FILES.BBS"), dos::kNotEnoughMemory);
}

TEST(DosCodesTest, HostErrorsMapToDosCodes) {
  struct Case {
    HostError error;
    int code;
  };
  const Case cases[] = {
      {HostError::kNotFound, 2},    {HostError::kNotDirectory, 3}, {HostError::kLoop, 3},
      {HostError::kNameTooLong, 3}, {HostError::kAccess, 5},       {HostError::kIsDirectory, 5},
      {HostError::kReadOnly, 5},    {HostError::kBusy, 5},         {HostError::kTooManyFiles, 4},
      {HostError::kNoMemory, 8},    {HostError::kIo, 31},
  };
  for (const auto& c : cases) EXPECT_EQ(DosCodeForOpen(c.error), c.code);
}

}  // namespace
}  // namespace orbilex
