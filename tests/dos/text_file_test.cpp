/*
 * Checks the line reader and the output writer of dos.h against a fake host. On the reading side,
 * AtEndOfFile and ReadLine or ReadLineView take turns over contents chosen to put line ends, long
 * lines and Ctrl-Z at awkward places. On the writing side, a file goes through CreateEmpty, an
 * optional banner, BeginAppending, the text, CloseFile and the commit, and the target changes at
 * that last step. Failures are injected into single host operations, and RunUntilExit turns the
 * resulting stop into a status to compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "dos/dos.h"
#include "host/forwarding_host.h"
#include "support/fake_run.h"
#include "text/cp437.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::kReturned;
using testing::RunUntilExit;

// Reads the contents back line by line the way callers do, asking AtEndOfFile before each line, so
// a wrong answer there shows up as a missing or surplus line.
std::vector<std::string> ReadAll(FakeSystem& fake, const std::string& contents) {
  fake.host.AddFile("/list", contents);
  InputFile file(fake.dos);
  EXPECT_EQ(file.OpenForReading("/list"), 0);
  std::vector<std::string> lines;
  while (!file.AtEndOfFile()) lines.push_back(file.ReadLine().str());
  EXPECT_EQ(file.CloseFile(), 0);
  return lines;
}

TEST(InputFileTest, LineEnds) {
  struct Case {
    std::string contents;
    std::vector<std::string> lines;
  };
  // CR LF counts as one end, but LF CR counts as two, so "a\n\rb" has an empty line in the middle.
  // An end at the very end of the file opens no further line. The literal after \x1A is split
  // because a following c would be read as another hex digit, and the string with a zero byte
  // needs its length given, or it would stop at that byte.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},  // LF alone ends a line too
      {"a\rb\r", {"a", "b"}},  // and so does CR alone
      {"a\n\rb", {"a", "", "b"}},
      {"\r\n\r\n", {"", ""}},
      {"a\r\nb\x1A"
       "c\r\n",
       {"a", "b"}},  // Ctrl-Z ends the file
      {"a\r\n\x1A", {"a"}},
      {"\x1A", {}},
      {std::string("x\0y\r\n", 5), {std::string("x\0y", 3)}},
  };
  for (const auto& c : cases) {
    FakeSystem fake;
    EXPECT_EQ(ReadAll(fake, c.contents), c.lines) << c.contents;
  }
}

TEST(InputFileTest, LongLinesKeepTheirFirst255Characters) {
  FakeSystem fake;
  // Far longer than one read of the file, so the rest of a cut line has to be skipped over many
  // reads. The second copy has no line end and still counts as a line.
  const std::string megabyte(1 << 20, 'x');
  const auto lines = ReadAll(fake, megabyte + "\r\nnext\r\n" + megabyte);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(255, 'x'));
  EXPECT_EQ(lines[1], "next");
  EXPECT_EQ(lines[2], std::string(255, 'x'));
}

// The readers name a line by its number and tell a cut line by its length in the file, also
// when the line runs on over several reads.
TEST(InputFileTest, LineNumbersAndLengthsBeforeTheCut) {
  FakeSystem fake;
  const std::string megabyte(1 << 20, 'x');
  fake.host.AddFile("/list", "ab\r\n" + std::string(256, 'y') + "\n\n" + megabyte + "\rlast");
  InputFile file(fake.dos);
  ASSERT_EQ(file.OpenForReading("/list"), 0);
  EXPECT_EQ(file.LinesRead(), 0);
  // The 256 y's come back as 255 characters but report 256, which is how a caller knows the line
  // was cut. The 0 is the empty line between the two LFs, and the 4 is "last", which has no line
  // end.
  const std::size_t lengths[] = {2, 256, 0, 1 << 20, 4};
  for (const std::size_t length : lengths) {
    ASSERT_FALSE(file.AtEndOfFile());
    EXPECT_LE(file.ReadLineView().size(), 255u);
    EXPECT_EQ(file.LastLineLength(), length);
  }
  EXPECT_EQ(file.LinesRead(), 5);
  EXPECT_TRUE(file.AtEndOfFile());
  // Opened again without a CloseFile in between; the line count must start afresh.
  ASSERT_EQ(file.OpenForReading("/list"), 0);  // a file opened again counts from 1
  file.ReadLineView();
  EXPECT_EQ(file.LinesRead(), 1);
}

TEST(InputFileTest, CrLfSplitAcrossReadsStaysOneLineEnd) {
  FakeSystem fake;
  // 65535 letters make the CR byte number 65536, the last of a 64 KiB read. A reader that forgot
  // the CR would take the LF for a second end and give three lines.
  std::string contents(64 * 1024 - 1, 'a');
  contents += "\r\nb";  // the CR ends one read, the LF begins the next
  const auto lines = ReadAll(fake, contents);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(255, 'a'));
  EXPECT_EQ(lines[1], "b");
}

TEST(InputFileTest, AShortLineWhoseCrEndsTheBufferSurvivesTheNextRead) {
  FakeSystem fake;
  // 65530 LFs, the five letters of "short" and the CR make exactly 65536 bytes. To see whether an
  // LF follows, the reader must fetch the next block while the line just found lies at the end of
  // the present one.
  fake.host.AddFile("/list", std::string(64 * 1024 - 6, '\n') + "short\r\nnext");
  InputFile file(fake.dos);
  ASSERT_EQ(file.OpenForReading("/list"), 0);
  std::string_view line;
  // Skips the empty lines of the filler and stops with the view on the first line that has text.
  while (!file.AtEndOfFile() && (line = file.ReadLineView()).empty()) {
  }
  // ReadLineView gives a view and not a string, so it is the bytes behind it that must have
  // outlived the refill.
  EXPECT_EQ(line, "short");
  EXPECT_EQ(file.ReadLineView(), "next");
}

TEST(InputFileTest, AFailedReadIsTheFatalStop100) {
  FakeSystem fake;
  fake.host.AddFile("/list", "a\r\n");
  InputFile file(fake.dos);
  ASSERT_EQ(file.OpenForReading("/list"), 0);
  fake.host.FailOn(FakeHost::Op::kRead, 1, HostError::kIo);
  // AtEndOfFile has to read in order to answer, so the failure already strikes there, before a
  // line is asked for.
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { file.AtEndOfFile(); }), 100);
  EXPECT_EQ(fake.host.console(), "\nFatal error 100 : read failed -> /list\n");
}

TEST(InputFileTest, AnUnopenedFileIsTheFatalStop103) {
  FakeSystem fake;
  InputFile file(fake.dos);
  // Failing to open is a returned code the caller may handle; the stop comes when the file is used
  // regardless.
  EXPECT_EQ(file.OpenForReading("/missing"), dos::kFileNotFound);
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { file.AtEndOfFile(); }), 103);
}

TEST(InputFileTest, ABreakDuringAReadEndsTheRunWith255) {
  FakeSystem fake;
  fake.host.AddFile("/list", "a\r\n");
  fake.host.BreakAfterConsoleWrites(0);
  fake.host.ConsoleWrite("");  // the break arrives
  InputFile file(fake.dos);
  ASSERT_EQ(file.OpenForReading("/list"), 0);
  // The break is already pending when the read is interrupted, so the run ends as a break with 255
  // and not as a failed read with 100.
  fake.host.FailOn(FakeHost::Op::kRead, 1, HostError::kInterrupted);
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { file.ReadLine(); }), 255);
}

class OutputFileTest : public ::testing::Test {
 protected:
  // The earlier listing is what the tests look for when a new one must not, or not yet, have taken
  // its place.
  OutputFileTest() { fake.host.AddFile("/out/ALLFILES.BBS", "earlier listing"); }
  std::vector<std::string> Temporaries() {
    std::vector<std::string> found;
    for (const auto& name : fake.host.Names("/out")) {
      if (name.rfind(".orbilex", 0) == 0) found.push_back(name);
    }
    return found;
  }
  FakeSystem fake;
};

TEST_F(OutputFileTest, TheListingReplacesTheEarlierOneOnlyWhenClosed) {
  OutputFile out(fake.dos);
  out.CreateEmpty("/out/ALLFILES.BBS");
  ASSERT_EQ(out.BeginAppending("/out/ALLFILES.BBS"), 0);
  out.WriteText("new");
  out.WriteLineEnd();
  out.WriteText("-42");
  // What has been written so far sits in the buffer or a temporary, so a reader of the target
  // still sees the old text.
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), "earlier listing");
  out.CloseFile();
  testing::CommitOutputs(fake.dos);
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), "new\r\n-42");
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(OutputFileTest, AnotherLetterCaseReplacesTheExistingName) {
  OutputFile out(fake.dos);
  // Directory and file name both differ in case from what is on the disk, and both must be matched
  // to the existing names, or a second file would appear beside the first.
  out.CreateEmpty("/OUT/allfiles.bbs");
  ASSERT_EQ(out.BeginAppending("/OUT/allfiles.bbs"), 0);
  out.WriteText("new");
  out.CloseFile();
  testing::CommitOutputs(fake.dos);
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), "new");
  EXPECT_FALSE(fake.host.Exists("/out/allfiles.bbs"));
}

TEST_F(OutputFileTest, ACtrlZAmongTheLast128BytesCutsTheBanner) {
  struct Case {
    std::string banner;
    std::string listing;
  };
  const std::string long_text(200, 'b');
  // The cut falls at the first 0x1A inside the last 128 bytes: "ban\x1Aner\x1A" keeps "ban". With
  // 200 letters behind it the 0x1A is 201 bytes from the end, outside that stretch, and stays as
  // ordinary data.
  const Case cases[] = {
      {"banner\x1A", "bannerX"},
      {"ban\x1Aner\x1A", "banX"},
      {"\x1A" + long_text, "\x1A" + long_text + "X"},  // too far from the end
      {long_text + "\x1A" + "tail", long_text + "X"},
      {"", "X"},
  };
  for (const auto& c : cases) {
    OutputFile out(fake.dos);
    out.CreateEmpty("/out/ALLFILES.BBS");
    out.WriteBytes(c.banner);
    ASSERT_EQ(out.BeginAppending("/out/ALLFILES.BBS"), 0);
    out.WriteText("X");
    out.CloseFile();
    // Each round commits on the same system, so its listing replaces the one from the round
    // before.
    testing::CommitOutputs(fake.dos);
    EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), c.listing);
  }
}

TEST_F(OutputFileTest, ACtrlZInABannerLargerThanTheBufferIsCutOnDisk) {
  const std::string banner = std::string(3 << 20, 'b') + "\x1A" + "end";
  OutputFile out(fake.dos);
  out.CreateEmpty("/out/ALLFILES.BBS");
  // The pieces are 2 MiB and 1 MiB plus 4 bytes, each larger than the buffer, so most of the
  // banner has left memory before BeginAppending looks for the 0x1A.
  out.WriteBytes(banner.substr(0, 2 << 20));
  out.WriteBytes(banner.substr(2 << 20));
  ASSERT_EQ(out.BeginAppending("/out/ALLFILES.BBS"), 0);
  out.WriteText("X");
  out.CloseFile();
  testing::CommitOutputs(fake.dos);
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), std::string(3 << 20, 'b') + "X");
}

// The UTF-8 copy is the listing's bytes through the CP437 table, also where a 0x1A cuts a banner
// whose end was already written out (counted in the listing's bytes, cut in the file's).
TEST_F(OutputFileTest, TheUtf8CopyIsTheListingThroughTheTable) {
  const std::size_t buffer = 1 << 20;
  const std::string box = "\xC9\xCD\xBB\xBA\x82";  // frame corners, a line, an accented letter
  // 1048541 bytes, 35 short of the buffer's size. With the 0x1A and 60 more bytes the banner comes
  // to 1048602, so it passes the buffer's end by 26 while the 0x1A is just 61 bytes from the
  // banner's end.
  const std::string before_flush = std::string(buffer - 40, '\xCD') + box;
  struct Case {
    std::string banner;
    std::string listing;  // in CP437
  };
  // In the third case the 60 bytes after the 0x1A take three bytes each in UTF-8, 180 in all.
  // Measured in the file's bytes the 0x1A would lie outside the last 128 and the cut would be
  // missed.
  const Case cases[] = {
      {"", "X" + box},
      {box + "\x1A" + box, box + "X" + box},
      {before_flush + "\x1A" + std::string(60, '\xB3'), before_flush + "X" + box},
      {std::string(200, '\xB0') + "\x1A", std::string(200, '\xB0') + "X" + box},
  };
  for (const Case& c : cases) {
    OutputFile out(fake.dos, OutputEncoding::kUtf8);
    out.CreateEmpty("/out/ALLFILES.UTF");
    out.WriteBytes(c.banner);
    ASSERT_EQ(out.BeginAppending("/out/ALLFILES.UTF"), 0);
    out.WriteText("X");
    out.WriteText(box);
    out.CloseFile();
    testing::CommitOutputs(fake.dos);
    EXPECT_EQ(fake.host.Contents("/out/ALLFILES.UTF"), Utf8FromCp437(c.listing)) << c.banner.size();
  }
  // Checks the table by itself, since the cases above use it for their expected value. Control
  // codes and 0x7F pass through unchanged, so escape sequences survive, and 0xFF becomes a
  // no-break space.
  EXPECT_EQ(Utf8FromCp437("\x01\x1B[1m\x7F\xC9\xFF"), "\x01\x1B[1m\x7F\u2554\u00A0");
}

// A copy (CopyInto) gets every byte the listing writes, in its own encoding, and the listing's
// 0x1A cut of the banner, also where the cut lies in bytes both have written out already.
TEST_F(OutputFileTest, ACopyIsTheListingWithItsCut) {
  const std::size_t buffer = 1 << 20;
  const std::string box = "\xC9\xCD\xBB\xBA\x82";
  const std::string before_flush = std::string(buffer - 40, '\xCD') + box;
  struct Case {
    std::string banner;
    std::string listing;
  };
  // The fourth case has its 0x1A 100 bytes past the first buffer-load and 4 bytes from the end. In
  // the last it is too far from the end, so both files must keep it.
  const Case cases[] = {
      {"", "X" + box},
      {box + "\x1A" + box, box + "X" + box},
      {before_flush + "\x1A" + std::string(60, '\xB3'), before_flush + "X" + box},
      {std::string(buffer + 100, '\xB1') + "\x1A" + "end",
       std::string(buffer + 100, '\xB1') + "X" + box},
      {"\x1A" + std::string(200, 'b'), "\x1A" + std::string(200, 'b') + "X" + box},
  };
  for (const Case& c : cases) {
    OutputFile out(fake.dos);
    OutputFile copy(fake.dos, OutputEncoding::kUtf8);
    out.CreateEmpty("/out/ALLFILES.BBS");
    copy.CreateEmpty("/out/ALLFILES.UTF");
    // Linked before the banner is written, so the banner reaches the copy as well. From here on
    // the test writes to the listing alone.
    out.CopyInto(copy);
    out.WriteBytes(c.banner);
    ASSERT_EQ(out.BeginAppending("/out/ALLFILES.BBS"), 0);
    ASSERT_EQ(copy.BeginAppending("/out/ALLFILES.UTF"), 0);
    // The listing's text, in pieces past the buffer's size, reaches the copy too.
    out.WriteText("X");
    // 256 pieces of 4096 bytes fill one whole buffer. In the copy each of these bytes becomes
    // three, so the two files reach their buffer ends at different moments.
    for (std::size_t written = 0; written < buffer; written += 4096) {
      out.WriteText(std::string(4096, '\xDB'));
    }
    out.WriteText(box);
    out.CloseFile();
    copy.CloseFile();
    testing::CommitOutputs(fake.dos);
    // The case's listing ends in "X" and the box; the block of 0xDB bytes goes between them, as it
    // was written.
    const std::string listing =
        c.listing.substr(0, c.listing.size() - box.size()) + std::string(buffer, '\xDB') + box;
    EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), listing) << c.banner.size();
    EXPECT_EQ(fake.host.Contents("/out/ALLFILES.UTF"), Utf8FromCp437(listing)) << c.banner.size();
  }
}

TEST_F(OutputFileTest, AnExistingNameThatCannotBeReplacedIsAccessDenied) {
  fake.host.AddDirectory("/out/DIR.BBS");
  fake.host.AddFile("/out/RO.BBS", "read-only");
  fake.host.SetReadOnly("/out/RO.BBS");
  for (const char* name : {"/out/DIR.BBS", "/out/RO.BBS"}) {
    OutputFile out(fake.dos);
    // Creating goes through even for a directory or a read-only file; the refusal comes as a code
    // from BeginAppending, which leaves the decision to the caller.
    out.CreateEmpty(name);
    EXPECT_EQ(out.BeginAppending(name), dos::kAccessDenied) << name;
    // Gives up the unfinished output, so that no temporary is left for the check after the loop.
    out.Abandon();
  }
  EXPECT_TRUE(Temporaries().empty());
  EXPECT_EQ(fake.host.Contents("/out/RO.BBS"), "read-only");
}

TEST_F(OutputFileTest, CreateEmptyFailingIsAFatalStopWithItsCode) {
  fake.host.AddFile("/plain", "x");
  struct Case {
    const char* name;
    int status;
  };
  // A plain file used as a directory, a path with a drive letter and a missing directory all end
  // with the same status, 3.
  for (const Case& c : {Case{"/plain/ALLFILES.BBS", 3}, Case{"Q:\\ALLFILES.BBS", 3},
                        Case{"/nowhere/ALLFILES.BBS", 3}}) {
    OutputFile out(fake.dos);
    EXPECT_EQ(RunUntilExit(fake.dos, [&] { out.CreateEmpty(c.name); }), c.status) << c.name;
  }
  // A system of its own, in which the directory exists and making the temporary is what fails.
  FakeSystem denied;
  denied.host.AddDirectory("/out");
  denied.host.FailOn(FakeHost::Op::kCreateTemp, 1, HostError::kAccess);
  OutputFile out(denied.dos);
  EXPECT_EQ(RunUntilExit(denied.dos, [&] { out.CreateEmpty("/out/ALLFILES.BBS"); }), 5);
  EXPECT_EQ(denied.host.console(), "\nFatal error 5 : cannot create -> /out/ALLFILES.BBS\n");
}

TEST_F(OutputFileTest, FailedWritesCloseOrReplaceKeepTheEarlierListing) {
  for (FakeHost::Op op :
       {FakeHost::Op::kWrite, FakeHost::Op::kSync, FakeHost::Op::kClose, FakeHost::Op::kReplace}) {
    FakeSystem local;
    local.host.AddFile("/out/ALLFILES.BBS", "earlier listing");
    OutputFile out(local.dos);
    out.CreateEmpty("/out/ALLFILES.BBS");
    ASSERT_EQ(out.BeginAppending("/out/ALLFILES.BBS"), 0);
    out.WriteText("new");
    // Set after WriteText, whose three bytes still wait in the buffer, so even the first host
    // write falls inside the run below.
    local.host.FailOn(op, 1, HostError::kNoSpace);
    // Closing and committing run together because the operation that fails decides which of them
    // stops; the status is 101 either way.
    EXPECT_EQ(RunUntilExit(local.dos,
                           [&] {
                             out.CloseFile();
                             testing::CommitOutputs(local.dos);
                           }),
              101);
    EXPECT_EQ(local.host.Contents("/out/ALLFILES.BBS"), "earlier listing");
    EXPECT_EQ(local.host.Names("/out"), std::vector<std::string>{"ALLFILES.BBS"});
  }
}

// The fake host, recording the writes of each file and the cache hints given for it.
class RecordingHost final : public ForwardingHost {
 public:
  using ForwardingHost::ForwardingHost;
  // What one handle has seen. The offsets obey dropped <= at_writeback <= written, which
  // DropFromCache checks as it goes.
  struct File {
    std::vector<std::size_t> writes;  // their lengths
    std::uint64_t written = 0;
    std::uint64_t at_writeback = 0;  // written at the last StartWriteback
    std::uint64_t dropped = 0;       // the end of the last range let go, which must be its start
    int drops = 0;
  };
  // Records the length before passing the write on, so the sequence of writes can be compared
  // between two runs.
  HostError Write(FileHandle handle, const char* data, std::size_t length) override {
    files[handle].writes.push_back(length);
    files[handle].written += length;
    return ForwardingHost::Write(handle, data, length);
  }
  void StartWriteback(FileHandle handle) override {
    // Neither cache hint is forwarded; they are recorded and checked here, and the contents do not
    // depend on them.
    files[handle].at_writeback = files[handle].written;
  }
  void DropFromCache(FileHandle handle, std::uint64_t offset, std::uint64_t length) override {
    File& file = files[handle];
    EXPECT_EQ(offset, file.dropped);                // ranges in order, none twice
    EXPECT_LE(offset + length, file.at_writeback);  // only what the disk was given already
    file.dropped = offset + length;
    ++file.drops;
  }
  // Ordered by handle, which the test uses to pick out the listing as the first entry and the
  // scratch file as the second.
  std::map<FileHandle, File> files;
};

// Rows put together in place (Room, Keep) give the same bytes and the same buffer-sized writes
// as WriteText, also where a row meets the buffer's end; a large output lets the cache go only
// behind its writeback, and a scratch file, which is read again, not at all.
TEST(OutputFileRoomTest, RowsInPlaceWriteAsWriteTextAndTheCacheGoesBehindTheWriteback) {
  // Two writeback steps of 8 MiB and more: the first range is let go at the third hint's time.
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "line " + std::to_string(i * 7919) + "\r\n";
  while (text.size() < (35 << 19)) text += text;
  // 35 times 512 KiB is 17.5 MiB, enough for two steps of 8 MiB with a remainder, and not a whole
  // number of buffers, so the last write is a short one.
  text.resize(35 << 19);
  std::vector<std::vector<std::size_t>> writes;
  // The first pass uses WriteText and is the yardstick; the second builds the same rows in place
  // and also fills the scratch file.
  for (bool in_place : {false, true}) {
    FakeHost fake;
    fake.AddDirectory("/out");
    RecordingHost host(fake);
    Dos dos(host);
    OutputFile out(dos);
    OutputFile scratch(dos);
    ASSERT_EQ(RunUntilExit(dos,
                           [&] {
                             out.CreateEmpty("/out/ALLFILES.BBS");
                             ASSERT_EQ(out.BeginAppending("/out/ALLFILES.BBS"), 0);
                             scratch.CreateScratch(out);
                             // 777 does not divide the buffer's size, so rows keep meeting its end
                             // at different offsets.
                             for (std::size_t at = 0; at < text.size(); at += 777) {
                               const std::string_view row = std::string_view(text).substr(at, 777);
                               if (!in_place) {
                                 out.WriteText(row);
                                 continue;
                               }
                               // Room may be asked for more than is used. Keep takes the end of
                               // what was really written, so the 100 spare bytes do not reach the
                               // file.
                               char* room = out.Room(row.size() + 100);  // more than it takes
                               out.Keep(std::copy(row.begin(), row.end(), room));
                               room = scratch.Room(row.size());
                               scratch.Keep(std::copy(row.begin(), row.end(), room));
                             }
                             out.CloseFile();
                             testing::CommitOutputs(dos);
                           }),
              kReturned);
    EXPECT_EQ(fake.Contents("/out/ALLFILES.BBS"), text);
    ASSERT_FALSE(host.files.empty());
    // The listing was created before the scratch file and has the lower handle.
    const RecordingHost::File& listing = host.files.begin()->second;
    writes.push_back(listing.writes);
    EXPECT_GE(listing.drops, 1);
    if (in_place) {
      ASSERT_EQ(host.files.size(), 2u);
      EXPECT_EQ(std::next(host.files.begin())->second.drops, 0);
    }
  }
  // Equal lengths in equal order: building rows in place must not cause short writes where a row
  // does not fit the buffer.
  EXPECT_EQ(writes[0], writes[1]);
}

TEST_F(OutputFileTest, EndingTheRunDropsTheUnfinishedListing) {
  OutputFile out(fake.dos);
  out.CreateEmpty("/out/ALLFILES.BBS");
  ASSERT_EQ(out.BeginAppending("/out/ALLFILES.BBS"), 0);
  out.WriteText(std::string(3 << 20, 'x'));  // some of it already on disk
  // The run ends with the file still open, neither closed nor committed, and its temporary must go
  // all the same.
  EXPECT_EQ(RunUntilExit([&] { EndRun(fake.dos, Stop::End(255)); }), 255);
  EXPECT_TRUE(Temporaries().empty());
  EXPECT_EQ(fake.host.Contents("/out/ALLFILES.BBS"), "earlier listing");
}

TEST_F(OutputFileTest, WritingBeforeOpeningIsTheFatalStop103) {
  OutputFile out(fake.dos);
  // No CreateEmpty came first, so there is no file to write to; the status is the one an unopened
  // input file gives.
  EXPECT_EQ(RunUntilExit(fake.dos, [&] { out.WriteText("x"); }), 103);
}

}  // namespace
}  // namespace orbilex
