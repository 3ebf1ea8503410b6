/*
 * Takes two output files through writing and commit against a fake host, then checks what the
 * disk, the console and the exit status show. Text goes to temporaries in the target's directory,
 * and testing::CommitOutputs syncs and closes them all before it renames them over their targets,
 * listing first. A failure up to the listing's rename stops the run with the earlier versions
 * still in place; once that rename is done, later trouble no longer gives a nonzero status.
 * RunUntilExit gives the exit status of a stopped run, or kReturned when the call came back.
 */
#include "dos/output_commit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/dos.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::kReturned;
using testing::RunUntilExit;

// A listing and a second output beside it, both with earlier versions on the disk.
class OutputCommitTest : public ::testing::Test {
 protected:
  // Both files take the same fake.dos, so a single CommitOutputs covers them. The earlier contents
  // let a test tell a replaced target from an untouched one.
  OutputCommitTest() : listing(fake.dos), extra(fake.dos) {
    fake.host.AddFile("/out/ALLFILES.BBS", "earlier listing");
    fake.host.AddFile("/out/EXTRA.TXT", "earlier extra");
  }

  // Creates, fills and closes both files but leaves the commit to the test. The listing goes
  // first, which gives it .orbilex-1 and the extra file .orbilex-2. An ASSERT that fails here
  // leaves just this helper, not the calling test.
  void WriteBoth() {
    for (auto [file, name, text] : {std::tuple{&listing, "/out/ALLFILES.BBS", "new listing"},
                                    std::tuple{&extra, "/out/EXTRA.TXT", "new extra"}}) {
      file->CreateEmpty(name);
      ASSERT_EQ(file->BeginAppending(name), 0);
      file->WriteText(text);
      file->CloseFile();
    }
  }

  std::vector<std::string> Temporaries() {
    std::vector<std::string> found;
    for (const auto& name : fake.host.Names("/out")) {
      // A backward search from position 0 can match at the start alone, so this is a prefix test.
      if (name.rfind(".orbilex", 0) == 0) found.push_back(name);
    }
    return found;
  }

  // The journal from the first sync on: the order in which the outputs were put in place.
  std::vector<std::string> CommitSteps() {
    std::vector<std::string> steps;
    for (const std::string& step : fake.host.Journal()) {
      // Steps of other kinds stay in, so an extra or misplaced one makes the exact comparison
      // fail.
      if (step.rfind("write ", 0) != 0) steps.push_back(step);
    }
    return steps;
  }

  // Declared before the two files because they are built from fake.dos and must be destroyed
  // before it.
  FakeSystem fake;
  OutputFile listing;
  OutputFile extra;
};

TEST_F(OutputCommitTest, EverythingIsSyncedThenRenamedListingFirstThenTheDirectorySynced) {
  WriteBoth();
  testing::CommitOutputs(fake.dos);
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), "new listing");
  EXPECT_EQ(fake.host.Contents("/out/EXTRA.TXT"), "new extra");
  // Both syncs come before the first rename, so a sync that fails is noticed while no target has
  // changed. One directory sync is enough for two renames in /out.
  EXPECT_EQ(CommitSteps(), (std::vector<std::string>{
                               "sync /out/.orbilex-1",
                               "close /out/.orbilex-1",
                               "sync /out/.orbilex-2",
                               "close /out/.orbilex-2",
                               "rename /out/.orbilex-1 /out/ALLFILES.BBS",
                               "rename /out/.orbilex-2 /out/EXTRA.TXT",
                               "sync-directory /out",
                           }));
  EXPECT_TRUE(fake.dos.outputs().Committed());
  EXPECT_EQ(fake.host.OpenHandles(), 0u);
}

TEST_F(OutputCommitTest, AFailedSyncOfAnyOutputRenamesNothing) {
  for (int nth : {1, 2}) {
    FakeSystem local;
    local.host.AddFile("/out/ALLFILES.BBS", "earlier listing");
    local.host.AddFile("/out/EXTRA.TXT", "earlier extra");
    OutputFile first(local.dos);
    OutputFile second(local.dos);
    for (auto [file, name] :
         {std::pair{&first, "/out/ALLFILES.BBS"}, std::pair{&second, "/out/EXTRA.TXT"}}) {
      file->CreateEmpty(name);
      ASSERT_EQ(file->BeginAppending(name), 0);
      file->WriteText("new");
      file->CloseFile();
    }
    // With nth 2 the first output has already been synced, and it must still not be renamed.
    local.host.FailOn(FakeHost::Op::kSync, nth, HostError::kIo);
    EXPECT_EQ(RunUntilExit(local.dos, [&] { testing::CommitOutputs(local.dos); }), 101) << nth;
    EXPECT_EQ(local.host.Contents("/out/ALLFILES.BBS"), "earlier listing");
    EXPECT_EQ(local.host.Contents("/out/EXTRA.TXT"), "earlier extra");
    // The whole directory is compared, which shows both that the targets remain and that no
    // temporary does.
    EXPECT_EQ(local.host.Names("/out"), (std::vector<std::string>{"ALLFILES.BBS", "EXTRA.TXT"}));
    EXPECT_EQ(local.host.OpenHandles(), 0u);
    // The message names the target the user asked for, not the temporary whose sync failed.
    const std::string failed = nth == 1 ? "/out/ALLFILES.BBS" : "/out/EXTRA.TXT";
    EXPECT_EQ(local.host.console(), "\nFatal error 101 : cannot sync -> " + failed + "\n");
  }
}

TEST_F(OutputCommitTest, AFailedRenameOfTheListingIsFatalAndDropsTheOthers) {
  WriteBoth();
  // The first replace is the listing's. Nothing is in place yet, so the run can still fail as a
  // whole, and the extra file is given up too.
  fake.host.FailOn(FakeHost::Op::kReplace, 1, HostError::kAccess);
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { testing::CommitOutputs(fake.dos); }), 101);
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), "earlier listing");
  EXPECT_EQ(fake.host.Contents("/out/EXTRA.TXT"), "earlier extra");
  EXPECT_TRUE(Temporaries().empty());
  EXPECT_FALSE(fake.dos.outputs().Committed());
}

TEST_F(OutputCommitTest, ALaterFailedRenameIsNamedAndKeepsThatFilesEarlierVersion) {
  WriteBoth();
  // The second replace comes after the listing's, past the commit point, so the commit reports the
  // error and returns instead of stopping the run.
  fake.host.FailOn(FakeHost::Op::kReplace, 2, HostError::kAccess);
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { testing::CommitOutputs(fake.dos); }), kReturned);
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), "new listing");
  EXPECT_EQ(fake.host.Contents("/out/EXTRA.TXT"), "earlier extra");
  EXPECT_TRUE(Temporaries().empty());
  EXPECT_EQ(fake.host.console(), "\nError : cannot replace -> /out/EXTRA.TXT\n");
}

TEST_F(OutputCommitTest, AFailedDirectorySyncIsIgnored) {
  WriteBoth();
  // Both renames are done by the time the directory is synced, so the failure brings no message
  // and no stop.
  fake.host.FailOn(FakeHost::Op::kSyncDirectory, 1, HostError::kOther);
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { testing::CommitOutputs(fake.dos); }), kReturned);
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), "new listing");
  EXPECT_EQ(fake.host.console(), "");
}

// Once the listing is in place the run has succeeded: a break, a failed console or any stop
// afterwards ends it with status 0.
TEST_F(OutputCommitTest, NothingAfterTheCommitPointMakesTheStatusNonzero) {
  WriteBoth();
  testing::CommitOutputs(fake.dos);
  // Zero writes allowed, then an empty write: together they make the break arrive before
  // CheckBreak is asked.
  fake.host.BreakAfterConsoleWrites(0);
  fake.host.ConsoleWrite("");
  EXPECT_FALSE(fake.dos.CheckBreak());  // goes on
  fake.host.FailOn(FakeHost::Op::kConsoleWrite, 1, HostError::kIo);
  // The failed console write still ends the run, so a status is expected here and not kReturned.
  EXPECT_EQ(RunUntilExit(fake.dos,
                         [&] {
                           fake.dos.console().WriteText("Hasta la Vista...");
                           fake.dos.console().WriteLineEnd();
                         }),
            0);
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), "new listing");
}

TEST_F(OutputCommitTest, EndingTheRunBeforeTheCommitDropsEveryOutput) {
  WriteBoth();
  // Both files are closed but not committed, and closing alone does not put them in place.
  EXPECT_EQ(RunUntilExit([&] { EndRun(fake.dos, Stop::End(255)); }), 255);
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), "earlier listing");
  EXPECT_EQ(fake.host.Contents("/out/EXTRA.TXT"), "earlier extra");
  EXPECT_TRUE(Temporaries().empty());
  EXPECT_EQ(fake.host.OpenHandles(), 0u);
}

TEST_F(OutputCommitTest, AListingThatIsALinkIsBuiltBesideItsTargetAndReplacesIt) {
  fake.host.AddFile("/real/ALLFILES.BBS", "earlier target");
  fake.host.AddLink("/out/LINKED.BBS", "/real/ALLFILES.BBS");
  OutputFile out(fake.dos);
  out.CreateEmpty("/out/LINKED.BBS");
  ASSERT_EQ(out.BeginAppending("/out/LINKED.BBS"), 0);
  out.WriteText("through the link");
  out.CloseFile();
  testing::CommitOutputs(fake.dos);
  EXPECT_EQ(fake.host.Contents("/real/ALLFILES.BBS"), "through the link");
  EXPECT_FALSE(fake.host.Exists("/out/LINKED.BBS"));  // the link was not replaced by a file
  EXPECT_TRUE(Temporaries().empty());
  // The directory synced is the target's, /real, because that is where the rename took place.
  EXPECT_EQ(CommitSteps().back(), "sync-directory /real");
}

// A link that the host will not follow (another user's, in a shared sticky directory) is refused
// as an output that cannot be written, before any file is made beside it or its target.
TEST_F(OutputCommitTest, ALinkTheHostWillNotFollowIsRefusedBeforeAnythingIsMade) {
  fake.host.AddFile("/real/ALLFILES.BBS", "earlier target");
  // The last argument, false, makes this a link the host refuses to follow.
  fake.host.AddLink("/out/LINKED.BBS", "/real/ALLFILES.BBS", false);
  OutputFile out(fake.dos);
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { out.CreateEmpty("/out/LINKED.BBS"); }), 5);
  EXPECT_EQ(fake.host.console(), "\nError : Access denied -> /out/LINKED.BBS\n");
  EXPECT_EQ(fake.host.Contents("/real/ALLFILES.BBS"), "earlier target");
  // Counting the calls also catches a temporary that was made and removed again, which a look at
  // the names would miss.
  EXPECT_EQ(fake.host.Calls(FakeHost::Op::kCreateTemp), 0);
  EXPECT_TRUE(Temporaries().empty());
}

}  // namespace
}  // namespace orbilex
