#pragma once

#include <cstddef>
#include <cstdint>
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

  // Whether line fits in what is left.
  bool Fits(const ScanLine& line) const;
  void Add(const ScanLine& line);

  bool empty() const { return used_ == 0; }
  // Whether every line was given from cursor on.
  bool Done(const Cursor& cursor) const { return cursor.at >= used_; }
  // The line at cursor, which moves on past it.
  ScanLine Read(Cursor& cursor) const;

  // The memory the chunk holds.
  std::size_t Footprint() const { return capacity_; }
  // The chunk's block, when it has kBytes, for the next chunk; the chunk is empty then.
  std::unique_ptr<char[]> TakeBlock();

  // The bytes line's texts take.
  static std::size_t TextSize(const ScanLine& line);

 private:
  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  std::size_t read_ = 0;               // lines added, the repeats included
  std::size_t last_blank_ = SIZE_MAX;  // the last line, where it is a run of skipped lines
};

}  // namespace orbilex
