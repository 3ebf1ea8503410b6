#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/run_driver.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::RunUntilExit;

constexpr std::int64_t kNow = 1767225600;
constexpr std::int64_t kDay = 86400;
constexpr const char* kListing = "/out/ALLFILES.BBS";
constexpr const char* kNewFiles = "/out/NEWFILES.BBS";

// A whole run on the in-memory host: two areas, one with an old and a new file, one with old
// files only; both listings have earlier versions on the disk.
struct NewFilesRun {
  NewFilesRun() {
    FakeHost& host = fake.host;
    host.SetEnvironment("SOURCE_DATE_EPOCH", std::to_string(kNow));
    host.AddFile("/ORBILEX.CFG",
                 "ALLFNAME /out/ALLFILES.BBS\r\n"
                 "NEWFNAME /out/NEWFILES.BBS\r\n"
                 "BANNERFILE /BANNER.TXT\r\n"
                 "BUILDAREAINDEX ON\r\n"
                 "SHOWBYTESBOARD ON\r\n"
                 "AREAPATH /one\r\nAREANAME One\r\n"
                 "AREAPATH /two\r\nAREANAME Two\r\n");
    host.AddFile("/BANNER.TXT", "Banner\r\n");
    host.AddFile("/one/FILES.BBS",
                 "OLD.ZIP      An old file\r\n"
                 "             its continuation\r\n"
                 "NEW.ZIP      A new file\r\n"
                 "             its continuation\r\n");
    host.AddFile("/two/FILES.BBS", "STALE.ZIP    Old as well\r\n");
    host.AddSizedFile("/one/OLD.ZIP", 100);
    host.AddSizedFile("/one/NEW.ZIP", 200);
    host.AddSizedFile("/two/STALE.ZIP", 300);
    host.SetModified("/one/OLD.ZIP", kNow - 7 * kDay - 1);
    host.SetModified("/one/NEW.ZIP", kNow - 7 * kDay);
    host.SetModified("/two/STALE.ZIP", kNow - 100 * kDay);
    host.AddFile(kListing, "earlier listing");
    host.AddFile(kNewFiles, "earlier new files");
  }

  int Run() {
    return RunUntilExit([this] { RunOrbilex(fake.dos, fake.configuration); });
  }

  std::vector<std::string> Temporaries() const {
    std::vector<std::string> found;
    for (const auto& name : fake.host.Names("/out")) {
      if (name != "ALLFILES.BBS" && name != "NEWFILES.BBS") found.push_back(name);
    }
    return found;
  }

  FakeSystem fake;
};

std::string Between(const std::string& text, const std::string& from, const std::string& to) {
  const auto begin = text.find(from);
  const auto end = text.find(to, begin);
  return begin == std::string::npos || end == std::string::npos ? ""
                                                                : text.substr(begin, end - begin);
}

TEST(NewFilesRunTest, OnlyTheNewFileAndItsAreaWithTheirOwnTotals) {
  NewFilesRun run;
  ASSERT_EQ(run.Run(), 0);
  const std::string listing = run.fake.host.Contents(kListing);
  const std::string new_files = run.fake.host.Contents(kNewFiles);
  EXPECT_EQ(new_files.rfind("Banner\r\n", 0), 0u);
  EXPECT_NE(listing.find("OLD.ZIP"), std::string::npos);
  EXPECT_EQ(new_files.find("OLD.ZIP"), std::string::npos);
  EXPECT_EQ(new_files.find("its continuation"), new_files.rfind("its continuation"));
  EXPECT_NE(new_files.find("NEW.ZIP"), std::string::npos);
  EXPECT_EQ(new_files.find("Two"), std::string::npos);  // no block, no index row
  EXPECT_NE(Between(listing, "\xB3", "\r\n").find("600 bytes in 3 files"), std::string::npos);
  EXPECT_NE(Between(new_files, "\xB3", "\r\n").find("200 bytes in 1 files"), std::string::npos);
  EXPECT_NE(run.fake.host.console().find(
                " = 1 files found !\nNew files listing : 1 files in 1 areas -> /out/NEWFILES.BBS\n"
                "\n\nHasta la Vista..."),
            std::string::npos)
      << run.fake.host.console();
  EXPECT_TRUE(run.Temporaries().empty());
  EXPECT_EQ(run.fake.host.OpenHandles(), 0u);
}

// When every file is new and every area has one, the new-files listing is the listing byte for
// byte, whatever the settings: the same layout, banner (with its 0x1A rule), index and totals.
TEST(NewFilesRunTest, WithEveryFileNewItIsTheListingItself) {
  const char* const settings[] = {
      "",
      "BUILDAREAINDEX ON\r\nINDEXTITLE Index\r\nSHOWBYTESAREA ON\r\nSHOWBYTESBOARD ON\r\n"
      "SHOWESTIMATEDTIME ON\r\nCOLBEGINCOMMENT 22\r\nCAPS ON\r\nEXTRACTFREEDOWN ON\r\n",
      "COLORS ON\r\nFILENAMECOLOR 1;33\r\nFILESIZECOLOR 36\r\nFILECOMMENTCOLOR 37\r\n"
      "SHOWBYTESCOLOR 32\r\nAREAHEADERCOLOR 34\r\nAREAINDEXCOLOR 35\r\nBUILDAREAINDEX ON\r\n"
      "SHOWBYTESAREA ON\r\nSHOWBYTESBOARD ON\r\nBOARDSTRING1 All\r\nSTRFORFILE Name\r\n",
  };
  for (const char* extra : settings) {
    FakeSystem fake;
    fake.host.SetEnvironment("SOURCE_DATE_EPOCH", std::to_string(kNow));
    fake.host.AddFile("/ORBILEX.CFG", std::string("ALLFNAME /out/ALLFILES.BBS\r\n"
                                                  "NEWFNAME /out/NEWFILES.BBS\r\n"
                                                  "BANNERFILE /BANNER.TXT\r\n") +
                                          extra +
                                          "AREAPATH /one\r\nAREANAME One\r\n"
                                          "AREAPATH /two\r\nAREANAME Two\r\n");
    fake.host.AddDirectory("/out");
    fake.host.AddFile("/BANNER.TXT", "Banner\r\n\x1A and what follows the end-of-file mark");
    fake.host.AddFile("/one/FILES.BBS",
                      "A.ZIP        /t free, and long enough to be wrapped at the end of its first "
                      "row, then more\r\n"
                      "             its continuation\r\n"
                      "B.ZIP        Second\r\n");
    fake.host.AddFile("/two/FILES.BBS", "C.ZIP        Third\r\n");
    for (const char* file : {"/one/A.ZIP", "/one/B.ZIP", "/two/C.ZIP"}) {
      fake.host.AddSizedFile(file, 12345);
      fake.host.SetModified(file, kNow - 7 * kDay);
    }
    ASSERT_EQ(RunUntilExit([&] { RunOrbilex(fake.dos, fake.configuration); }), 0) << extra;
    const std::string listing = fake.host.Contents(kListing);
    EXPECT_EQ(listing.rfind("Banner\r\n", 0), 0u) << extra;
    EXPECT_EQ(listing.find('\x1A'), std::string::npos) << extra;
    EXPECT_EQ(fake.host.Contents(kNewFiles), listing) << extra;
  }
}

// Each file operation of the run failing in turn, on each path it is made on, from each of its
// calls there on: a run that fails leaves both earlier listings as they were, one that succeeds
// has the new listing in place, and no temporary file or open handle is ever left behind.
TEST(NewFilesRunTest, EveryFailingFileOperationLeavesBothListingsWhole) {
  NewFilesRun clean;
  ASSERT_EQ(clean.Run(), 0);
  const std::string listing = clean.fake.host.Contents(kListing);
  const std::string new_files = clean.fake.host.Contents(kNewFiles);

  using Op = FakeHost::Op;
  int failing_runs = 0;
  for (const Op op : {Op::kOpenRead, Op::kCreateTemp, Op::kRead, Op::kWrite, Op::kClose, Op::kSync,
                      Op::kReplace}) {
    for (const auto& [path, calls] : clean.fake.host.CallsByPath(op)) {
      for (int nth = 1; nth <= calls; ++nth) {
        NewFilesRun run;
        // A failed opening with a code the reporter names, so that the run says why it goes on.
        run.fake.host.FailFrom(op, path, nth,
                               op == Op::kOpenRead ? HostError::kAccess : HostError::kIo);
        const int status = run.Run();
        const std::string what = "op " + std::to_string(static_cast<int>(op)) + " on " + path +
                                 " from call " + std::to_string(nth) + ": " +
                                 run.fake.host.console();
        EXPECT_TRUE(run.Temporaries().empty()) << what;
        EXPECT_EQ(run.fake.host.OpenHandles(), 0u) << what;
        const std::string now_listing = run.fake.host.Contents(kListing);
        const std::string now_new_files = run.fake.host.Contents(kNewFiles);
        if (status != 0) {
          ++failing_runs;
          EXPECT_EQ(now_listing, "earlier listing") << what;
          EXPECT_EQ(now_new_files, "earlier new files") << what;
        } else if (now_listing == listing) {
          // Only the rename of the new-files listing may fail once the listing is in place.
          EXPECT_TRUE(now_new_files == new_files || now_new_files == "earlier new files") << what;
        } else {
          // A failure the run goes on after: the banner or a list that could not be opened.
          EXPECT_NE(run.fake.host.console().find("Error : "), std::string::npos) << what;
        }
      }
    }
  }
  EXPECT_GT(failing_runs, 10);
}

// The operations of the new-files listing itself, by their paths: its temporary file
// (.orbilex-2, after the listing's), its scratch file of blocks (.orbilex-3) written, closed,
// read back and removed, and its sync and rename at the commit.
TEST(NewFilesRunTest, ItsOwnFailuresNameIt) {
  NewFilesRun clean;
  ASSERT_EQ(clean.Run(), 0);
  constexpr const char* kTemporary = "/out/.orbilex-2";
  constexpr const char* kScratch = "/out/.orbilex-3";
  ASSERT_EQ(clean.fake.host.Calls(FakeHost::Op::kOpenRead, kScratch), 1);
  const int scratch_reads = clean.fake.host.Calls(FakeHost::Op::kRead, kScratch);

  using Op = FakeHost::Op;
  struct Case {
    Op op;
    const char* path;
    int nth;
    int status;
    std::string line;
    bool listing_replaced;
  };
  const Case cases[] = {
      {Op::kCreateTemp, "/out", 2, 31, "Fatal error 31 : cannot create -> /out/NEWFILES.BBS",
       false},
      {Op::kCreateTemp, "/out", 3, 31, "Fatal error 31 : cannot create -> /out/NEWFILES.BBS",
       false},
      {Op::kWrite, kScratch, 1, 101, "Fatal error 101 : write failed -> /out/NEWFILES.BBS", false},
      {Op::kClose, kScratch, 1, 101, "Fatal error 101 : write failed -> /out/NEWFILES.BBS", false},
      {Op::kOpenRead, kScratch, 1, 100, "Fatal error 100 : read failed -> /out/NEWFILES.BBS",
       false},
      {Op::kRead, kScratch, scratch_reads, 100,
       "Fatal error 100 : read failed -> /out/NEWFILES.BBS", false},
      {Op::kWrite, kTemporary, 1, 101, "Fatal error 101 : write failed -> /out/NEWFILES.BBS",
       false},
      {Op::kSync, kTemporary, 1, 101, "Fatal error 101 : cannot sync -> /out/NEWFILES.BBS", false},
      {Op::kReplace, kNewFiles, 1, 0, "Error : cannot replace -> /out/NEWFILES.BBS", true},
  };
  for (const Case& c : cases) {
    NewFilesRun run;
    run.fake.host.FailFrom(c.op, c.path, c.nth, HostError::kIo);
    EXPECT_EQ(run.Run(), c.status) << c.line;
    EXPECT_NE(run.fake.host.console().find("\n" + c.line + "\n"), std::string::npos)
        << run.fake.host.console();
    EXPECT_EQ(run.fake.host.Contents(kNewFiles), "earlier new files") << c.line;
    EXPECT_EQ(run.fake.host.Contents(kListing) != "earlier listing", c.listing_replaced) << c.line;
    // Named as written only once the listing is in place.
    EXPECT_EQ(run.fake.host.console().find("New files listing : ") != std::string::npos,
              c.listing_replaced)
        << run.fake.host.console();
    EXPECT_TRUE(run.Temporaries().empty()) << c.line;
    EXPECT_EQ(run.fake.host.OpenHandles(), 0u) << c.line;
  }
}

}  // namespace
}  // namespace orbilex
