#include "ahead/line_chunk.h"

#include <algorithm>
#include <cstring>

namespace orbilex {

// A field added to ScanLine or ListedFile that holds a text must be copied in Add as well.
static_assert(sizeof(ListedFile) == 3 * sizeof(std::string_view) + 3 * sizeof(std::uint64_t),
              "every text of a scan line is copied into the chunk");

LineChunk::LineChunk(std::size_t bytes)
    : bytes_(new char[std::max(bytes, kBytes)]), capacity_(std::max(bytes, kBytes)) {
  lines_.reserve(kFirstLines);
}

std::size_t LineChunk::TextSize(const ScanLine& line) {
  return line.file.name.size() + line.file.description.size() +
         line.file.description_as_written.size() + line.continuation.size() +
         line.continuation_as_written.size();
}

bool LineChunk::Fits(const ScanLine& line) const {
  return lines_.size() < kLines && read_ < kMostRead && used_ + TextSize(line) <= capacity_;
}

namespace {

// A line that gives nothing: every skipped line is this one.
bool IsBlank(const ScanLine& line) {
  return line.kind == ScanLine::Kind::kSkipped && LineChunk::TextSize(line) == 0 &&
         line.file.size == 0 && line.continuation_indent == 0;
}

}  // namespace

std::string_view LineChunk::Keep(std::string_view text) {
  if (text.empty()) return {};
  char* at = bytes_.get() + used_;
  std::memcpy(at, text.data(), text.size());
  used_ += text.size();
  return {at, text.size()};
}

void LineChunk::Add(const ScanLine& line) {
  ++read_;
  if (IsBlank(line) && !lines_.empty() && IsBlank(lines_.back()) &&
      (repeats_.size() < lines_.size() || repeats_.back() < UINT32_MAX)) {
    repeats_.resize(lines_.size());
    ++repeats_.back();
    return;
  }
  ScanLine& kept = lines_.emplace_back(line);
  kept.file.name = Keep(line.file.name);
  kept.file.description = Keep(line.file.description);
  kept.file.description_as_written = Keep(line.file.description_as_written);
  kept.continuation = Keep(line.continuation);
  kept.continuation_as_written = Keep(line.continuation_as_written);
}

}  // namespace orbilex
