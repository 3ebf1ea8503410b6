#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "scan/area_scan.h"

namespace orbilex {

// A run of one area's scan lines as a helper read them, their texts copied into the chunk's own
// bytes, which never move: the views of its lines hold as long as the chunk.
class LineChunk {
 public:
  // Lines of little text (a list of empty lines) fill a chunk by their count: it holds many, so
  // that handing chunks over costs little per line; its table of lines grows as it fills.
  static constexpr std::size_t kLines = 16384;
  static constexpr std::size_t kFirstLines = 512;
  static constexpr std::size_t kBytes = 64 * 1024;
  // Skipped lines in a row are kept as one (a list of empty lines), up to this many in a chunk,
  // so that the writer still gets them in steps.
  static constexpr std::size_t kMostRead = 1024 * 1024;

  LineChunk() = default;
  // Room for kLines lines (kFirstLines made at once) and, for their texts, kBytes or bytes,
  // whichever is more.
  explicit LineChunk(std::size_t bytes);

  // Whether line and its texts fit in what is left.
  bool Fits(const ScanLine& line) const;
  void Add(const ScanLine& line);

  // The lines, each skipped one standing for itself and Repeats(i) more like it.
  const std::vector<ScanLine>& lines() const { return lines_; }
  std::size_t Repeats(std::size_t i) const { return i < repeats_.size() ? repeats_[i] : 0; }
  bool empty() const { return lines_.empty(); }
  // The memory the chunk holds.
  std::size_t Footprint() const { return capacity_ + lines_.capacity() * sizeof(ScanLine); }

  // The bytes line's texts take.
  static std::size_t TextSize(const ScanLine& line);

 private:
  std::string_view Keep(std::string_view text);

  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  std::vector<ScanLine> lines_;
  std::vector<std::uint32_t> repeats_;  // of the lines up to the last with repeats
  std::size_t read_ = 0;                // lines added, the repeats included
};

}  // namespace orbilex
