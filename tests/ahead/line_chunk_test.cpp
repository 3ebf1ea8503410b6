/*
 * Checks that LineChunk gives back the lines put into it, in order and field for field. Entry,
 * Continuation and Skipped build the lines, Chunks packs them into as many chunks as they need,
 * and ExpectRoundTrip reads those through cursors and compares each line with ExpectSame. Further
 * tests cover runs of blank lines, the limits on lines and bytes in a chunk, and the handing of
 * one chunk's block to the next.
 */
#include "ahead/line_chunk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace orbilex {
namespace {

using Kind = ScanLine::Kind;

// The continuation fields keep their defaults, which ExpectSame then expects back as well.
ScanLine Entry(std::string_view name, std::uint64_t size, std::int64_t modified,
               std::string_view description, std::string_view as_written, bool free_download,
               bool unlisted) {
  ScanLine line;
  line.kind = Kind::kEntry;
  line.file.name = name;
  line.file.size = size;
  line.file.modified = modified;
  line.file.description = description;
  line.file.description_as_written = as_written;
  line.file.free_download = free_download;
  line.file.unlisted = unlisted;
  return line;
}

ScanLine Continuation(std::string_view text, std::string_view as_written, std::size_t indent) {
  ScanLine line;
  line.kind = Kind::kContinuation;
  line.continuation = text;
  line.continuation_as_written = as_written;
  line.continuation_indent = indent;
  return line;
}

// The kind stays at ScanLine's default. Without a name this is the blank line whose repeats a
// chunk folds together; with one it has to be kept as a line of its own.
ScanLine Skipped(std::string_view name = {}) {
  ScanLine line;
  line.file.name = name;
  return line;
}

// Compares the fields of every kind, whatever the line's own kind is, so a value left over from a
// line read earlier shows up as a difference.
void ExpectSame(const ScanLine& want, const ScanLine& got, std::size_t i) {
  SCOPED_TRACE(i);
  EXPECT_EQ(got.kind, want.kind);
  EXPECT_EQ(got.file.name, want.file.name);
  EXPECT_EQ(got.file.size, want.file.size);
  EXPECT_EQ(got.file.modified, want.file.modified);
  EXPECT_EQ(got.file.description, want.file.description);
  EXPECT_EQ(got.file.description_as_written, want.file.description_as_written);
  EXPECT_EQ(got.file.free_download, want.file.free_download);
  EXPECT_EQ(got.file.unlisted, want.file.unlisted);
  EXPECT_EQ(got.continuation, want.continuation);
  EXPECT_EQ(got.continuation_as_written, want.continuation_as_written);
  EXPECT_EQ(got.continuation_indent, want.continuation_indent);
}

// Adds lines to chunks as a helper does (a new chunk where one is full) and reads them back.
std::vector<LineChunk> Chunks(const std::vector<ScanLine>& lines) {
  std::vector<LineChunk> chunks;
  // The first chunk is made with no extra room asked for, so even the first line may need a second
  // chunk.
  chunks.emplace_back(0);
  for (const ScanLine& line : lines) {
    // The new chunk is told the text size of the line that did not fit, which is how a line longer
    // than kBytes still finds room.
    if (!chunks.back().Fits(line)) chunks.emplace_back(LineChunk::TextSize(line));
    EXPECT_TRUE(chunks.back().Fits(line)) << "a fresh chunk takes any line";
    chunks.back().Add(line);
  }
  return chunks;
}

void ExpectRoundTrip(const std::vector<ScanLine>& lines) {
  // The chunks must outlive the reading, since the lines read point into their blocks.
  const std::vector<LineChunk> chunks = Chunks(lines);
  std::size_t i = 0;
  for (const LineChunk& chunk : chunks) {
    // Each chunk starts with a fresh cursor, while i runs on across all of them.
    for (LineChunk::Cursor cursor; !chunk.Done(cursor); ++i) {
      // Stops the test before lines[i] could be read past the end if a chunk gives too many lines.
      ASSERT_LT(i, lines.size());
      ExpectSame(lines[i], chunk.Read(cursor), i);
    }
  }
  // Catches lines that were lost, which the loop alone would not notice.
  EXPECT_EQ(i, lines.size());
}

// The sizes and times include the extremes of their types, and the texts range from empty to three
// times kBytes, so that both shared and specially enlarged chunks are read back.
TEST(LineChunkTest, EveryFieldOfEveryKindOfLineComesBackAsItWasAdded) {
  const std::string long_text(300, 'x');
  const std::string huge_text(3 * LineChunk::kBytes, 'y');  // a chunk of its own
  ExpectRoundTrip({
      Entry("A.ZIP", 1234, 1767225600, "Desc", "desc as written", false, false),
      Entry("B.ZIP", 0, 0, "", "", true, false),
      Entry("C.ZIP", UINT64_MAX, -1, "free", "", false, true),  // before 1970
      Entry("D.ZIP", 127, INT64_MIN, long_text, long_text, true, true),
      Entry("E.ZIP", 128, INT64_MAX, huge_text, "", false, false),
      Continuation("more text", "more text as written", 0),
      Continuation("", "", 3),
      Continuation(long_text, "", 255),
      Continuation(huge_text, huge_text, 1),
      Skipped("GONE.ZIP"),
      Skipped(),
  });
}

TEST(LineChunkTest, BlankLinesInARowAreGivenAsOftenAsTheyWereAdded) {
  for (const std::size_t run : {1u, 2u, 3u, 1000u}) {
    SCOPED_TRACE(run);
    std::vector<ScanLine> lines;
    lines.push_back(Skipped());
    // With the blank line before the loop this makes run + 1 in a row, so a run of 1 already tests
    // a repeat.
    for (std::size_t i = 0; i < run; ++i) lines.push_back(Skipped());
    lines.push_back(Entry("A.ZIP", 1, 2, "a", "", false, false));
    // The entry ended the first run, so these blank lines must be counted afresh.
    for (std::size_t i = 0; i < run; ++i) lines.push_back(Skipped());
    lines.push_back(Skipped("GONE.ZIP"));  // skipped but not blank: a line of its own
    lines.push_back(Skipped());
    lines.push_back(Continuation("", "", 2));  // blank but for its indent
    ExpectRoundTrip(lines);
    // A run takes a few bytes, not a few per line.
    EXPECT_EQ(Chunks(lines).size(), 1u);
  }
}

TEST(LineChunkTest, ARepeatIsTakenOnlyAfterABlankLineAndCountsAsOne) {
  LineChunk chunk(0);
  EXPECT_FALSE(chunk.AddRepeat()) << "no line yet";
  chunk.Add(Entry("A.ZIP", 1, 0, "", "", false, false));
  EXPECT_FALSE(chunk.AddRepeat()) << "the last line names a file";
  chunk.Add(Skipped());
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(chunk.AddRepeat());
  chunk.Add(Continuation("c", "", 0));
  EXPECT_FALSE(chunk.AddRepeat()) << "the run ended";
  std::vector<ScanLine> lines = {Entry("A.ZIP", 1, 0, "", "", false, false)};
  // One blank line added plus five repeats makes six to be read.
  for (int i = 0; i < 6; ++i) lines.push_back(Skipped());
  lines.push_back(Continuation("c", "", 0));
  std::size_t i = 0;
  for (LineChunk::Cursor cursor; !chunk.Done(cursor); ++i) {
    ASSERT_LT(i, lines.size());
    ExpectSame(lines[i], chunk.Read(cursor), i);
  }
  EXPECT_EQ(i, lines.size());
}

TEST(LineChunkTest, AChunkTakesAtMostItsCountOfReadLines) {
  LineChunk chunk(0);
  // Blank lines fold into little space, so here the count of lines fills the chunk, not the bytes.
  // Both Fits and AddRepeat have to respect it.
  for (std::size_t i = 0; i < LineChunk::kMostRead; ++i) {
    ASSERT_TRUE(chunk.Fits(Skipped()));
    chunk.Add(Skipped());
  }
  EXPECT_FALSE(chunk.Fits(Skipped()));
  EXPECT_FALSE(chunk.AddRepeat());
  std::size_t given = 0;
  // Read is called for moving the cursor on; the line it returns is not needed.
  for (LineChunk::Cursor cursor; !chunk.Done(cursor); ++given) chunk.Read(cursor);
  EXPECT_EQ(given, LineChunk::kMostRead);
}

TEST(LineChunkTest, AFullChunkFitsNoMoreAndItsBlockServesTheNextChunk) {
  const std::string text(100, 't');
  LineChunk chunk(0);
  std::size_t added = 0;
  // The line asked about must equal the one added, so added goes up only inside Add, after its
  // value has been taken.
  while (chunk.Fits(Entry("F.ZIP", added, 0, text, "", false, false))) {
    chunk.Add(Entry("F.ZIP", added++, 0, text, "", false, false));
  }
  EXPECT_GT(added, 100u);
  EXPECT_LE(chunk.Footprint(), LineChunk::kBytes);
  std::unique_ptr<char[]> block = chunk.TakeBlock();
  ASSERT_TRUE(block);
  EXPECT_TRUE(chunk.empty());
  // Noted before the block is moved into the next chunk, to prove below that the same memory is
  // used again.
  const char* const kept = block.get();
  LineChunk next(text.size(), std::move(block));
  next.Add(Entry("G.ZIP", 7, 0, text, "", false, false));
  LineChunk::Cursor cursor;
  // The name of the first line starts three bytes into the block; a change to what is stored ahead
  // of it moves this offset.
  EXPECT_EQ(next.Read(cursor).file.name.data(), kept + 3) << "the line's texts are in the block";
  // A chunk made larger for one line has no block to give.
  LineChunk large(2 * LineChunk::kBytes);
  EXPECT_FALSE(large.TakeBlock());
}

}  // namespace
}  // namespace orbilex
