#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "scan/area_scan.h"

namespace orbilex {

// A run of one area's scan lines as a helper read them, encoded into the chunk's one block of
// bytes, which never moves: a line takes its texts and a few bytes, not a table entry of its
// own, so that the areas ahead of the writer hold little. The writer decodes the lines in order;
// the views of a decoded line hold as long as the chunk.
class LineChunk {
 public:
  // The bytes of a chunk, and of the spare blocks the pool keeps for the next chunks.
  static constexpr std::size_t kBytes = 64 * 1024;
  // Skipped lines in a row are kept as one (a list of empty lines), up to this many in a chunk,
  // so that the writer still gets them in steps.
  static constexpr std::size_t kMostRead = 1024 * 1024;

  // Where the writer is in a chunk's lines.
  struct Cursor {
    std::size_t at = 0;       // the next line's first byte
    std::uint32_t given = 0;  // of the line at at, how many of its repeats were given
  };

  LineChunk() = default;
  // Room for lines of bytes of text, at least kBytes; a block given is used where it is large
  // enough.
  explicit LineChunk(std::size_t bytes, std::unique_ptr<char[]> block = nullptr);

  // Whether line fits in what is left. A list of empty lines passes here once a line, so the
  // test of a line that extends a run of them is inline.
  bool Fits(const ScanLine& line) const {
    return read_ < kMostRead && used_ + TextSize(line) + kMostOverhead <= capacity_;
  }
  // Adds a line that gives nothing where it extends the run of such lines that the chunk ends
  // in; false when it does not (Fits and Add then take it).
  bool AddRepeat() {
    if (last_blank_ == kNoRun || read_ >= kMostRead || !Repeat()) return false;
    ++read_;
    return true;
  }
  void Add(const ScanLine& line) {
    ++read_;
    if (last_blank_ == kNoRun || !IsBlank(line) || !Repeat()) AddLine(line);
  }

  bool empty() const { return used_ == 0; }
  // Whether every line was given from cursor on.
  bool Done(const Cursor& cursor) const { return cursor.at >= used_; }
  // The line at cursor, which moves on past it.
  ScanLine Read(Cursor& cursor) const {
    const char* at = bytes_.get() + cursor.at;
    if (static_cast<unsigned char>(*at) != kBlankRun) return ReadLine(cursor);
    if (cursor.given < RepeatsAt(cursor.at)) {
      ++cursor.given;
    } else {
      cursor.given = 0;
      cursor.at += 1 + sizeof(std::uint32_t);
    }
    return {};
  }

  // The memory the chunk holds.
  std::size_t Footprint() const { return capacity_; }
  // The chunk's block, when it has kBytes, for the next chunk; the chunk is empty then.
  std::unique_ptr<char[]> TakeBlock();

  // The bytes line's texts take.
  static std::size_t TextSize(const ScanLine& line) {
    return line.file.name.size() + line.file.description.size() +
           line.file.description_as_written.size() + line.continuation.size() +
           line.continuation_as_written.size();
  }

 private:
  // A run of lines that give nothing: this byte, then its count of repeats in four bytes.
  static constexpr unsigned char kBlankRun = 0x10;
  // The most bytes a line takes besides its texts: two bytes and ten for each other field.
  static constexpr std::size_t kMostOverhead = 2 + 8 * 10;
  static constexpr std::size_t kNoRun = SIZE_MAX;

  // A line that gives nothing: every skipped line of a list of empty lines is this one.
  static bool IsBlank(const ScanLine& line) {
    return line.kind == ScanLine::Kind::kSkipped && TextSize(line) == 0 && line.file.size == 0 &&
           line.file.modified == 0 && line.continuation_indent == 0 && !line.file.free_download &&
           !line.file.unlisted;
  }
  std::uint32_t RepeatsAt(std::size_t run) const {
    std::uint32_t repeats = 0;
    std::memcpy(&repeats, bytes_.get() + run + 1, sizeof repeats);
    return repeats;
  }
  // One more repeat of the last line, a run; false when its count is full.
  bool Repeat() {
    const std::uint32_t repeats = RepeatsAt(last_blank_);
    if (repeats == UINT32_MAX) return false;
    const std::uint32_t more = repeats + 1;
    std::memcpy(bytes_.get() + last_blank_ + 1, &more, sizeof more);
    return true;
  }
  void AddLine(const ScanLine& line);
  ScanLine ReadLine(Cursor& cursor) const;

  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  std::size_t read_ = 0;             // lines added, the repeats included
  std::size_t last_blank_ = kNoRun;  // the last line, where it is a run of blank lines
};

}  // namespace orbilex
