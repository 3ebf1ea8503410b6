/*
 * Checks how DOS path names become host paths on a fake host, and which DOS codes the failures
 * give. The fixture maps drive C to /srv/bbs through an environment variable, and the path tests
 * go through its Resolve helper. The last two tests cover opening files and the table from host
 * errors to DOS codes.
 */
#include <gtest/gtest.h>

#include "platform/dos.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;

// Built anew for each test, so a drive or a host failure set in one does not reach the next.
class DosPathsTest : public ::testing::Test {
 protected:
  DosPathsTest() {
    fake.host.SetEnvironment("ORBILEX_DRIVE_C", "/srv/bbs");
    // FILES/UTIL and files/util are two directories on the host, which lets the tests tell an
    // exact match from a case-insensitive one.
    fake.host.AddFile("/srv/bbs/FILES/UTIL/FILES.BBS", "x");
    fake.host.AddFile("/srv/bbs/files/util/other.txt", "y");
    fake.host.AddFile("/srv/bbs/Mixed/Case.TXT", "z");
    fake.host.AddFile("/srv/bbs/plain", "not a directory");
  }
  // A wrong status is reported with the path but does not end the test. Callers that expect a
  // failure ignore the returned path.
  std::string Resolve(std::string_view path, int expected_status = 0) {
    std::string host_path;
    EXPECT_EQ(fake.dos.ResolvePath(path, host_path), expected_status) << path;
    return host_path;
  }
  FakeSystem fake;
};

TEST_F(DosPathsTest, DrivesMapThroughTheEnvironment) {
  EXPECT_EQ(Resolve("C:\\FILES\\UTIL\\FILES.BBS"), "/srv/bbs/FILES/UTIL/FILES.BBS");
  // Without a separator after the colon the path still starts at the drive's directory.
  EXPECT_EQ(Resolve("c:FILES\\UTIL\\FILES.BBS"), "/srv/bbs/FILES/UTIL/FILES.BBS");
  EXPECT_EQ(Resolve("C:/FILES//UTIL\\\\FILES.BBS"), "/srv/bbs/FILES/UTIL/FILES.BBS");
  Resolve("D:\\FILES", dos::kPathNotFound);
  // A drive set to an empty value counts as not mapped, like D, which has no variable.
  fake.host.SetEnvironment("ORBILEX_DRIVE_E", "");
  Resolve("E:\\FILES", dos::kPathNotFound);
}

TEST_F(DosPathsTest, HostPathsWithoutDrive) {
  EXPECT_EQ(Resolve("/srv/bbs/plain"), "/srv/bbs/plain");
  EXPECT_EQ(Resolve("srv\\bbs\\plain"), "srv/bbs/plain");
  // The ".." is passed on as written, not folded away.
  EXPECT_EQ(Resolve("\\srv\\bbs\\Mixed\\..\\plain"), "/srv/bbs/Mixed/../plain");
}

TEST_F(DosPathsTest, LetterCaseIsMatchedWhenTheExactSpellingIsMissing) {
  // The exact spelling wins; otherwise the first case-insensitive match in byte order.
  EXPECT_EQ(Resolve("C:\\FILES\\UTIL\\files.bbs"), "/srv/bbs/FILES/UTIL/FILES.BBS");
  EXPECT_EQ(Resolve("C:\\files\\util\\other.txt"), "/srv/bbs/files/util/other.txt");
  // "Files" has no exact match, and FILES comes before files in byte order. The search then stays
  // in FILES/UTIL, where there is no other.txt, so the last name keeps the caller's spelling
  // although files/util holds such a file.
  EXPECT_EQ(Resolve("C:\\Files\\Util\\OTHER.TXT"), "/srv/bbs/FILES/UTIL/OTHER.TXT");
  EXPECT_EQ(Resolve("C:\\MIXED\\case.txt"), "/srv/bbs/Mixed/Case.TXT");
  // A file that does not exist keeps its spelling, to be created or reported as not found.
  EXPECT_EQ(Resolve("C:\\mixed\\new.txt"), "/srv/bbs/Mixed/new.txt");
}

TEST_F(DosPathsTest, MissingDirectoriesArePathNotFound) {
  Resolve("C:\\NOPE\\FILES.BBS", dos::kPathNotFound);
  // A file in the place of a directory gives the same code as a missing directory.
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
  // This path opened without error above, so the code can come only from the failure set here.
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
  // Several host errors share one DOS code, such as 3 for a loop and for a name too long. The
  // codes are plain numbers, so a changed constant would show.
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
