#include "ahead/line_chunk.h"

#include <algorithm>
#include <cstring>

namespace orbilex {

// A field added to ScanLine or ListedFile must be encoded in Add and decoded in Read as well.
static_assert(sizeof(ListedFile) == 3 * sizeof(std::string_view) + 3 * sizeof(std::uint64_t),
              "every field of a scan line is encoded into the chunk");

namespace {

// A line's first byte: its kind in the low two bits, then its marks (or kBlankRun alone).
constexpr unsigned char kKindBits = 0x03;
constexpr unsigned char kFreeDownload = 0x04;
constexpr unsigned char kUnlisted = 0x08;

// The second byte of any other line: which of its fields are not empty (or not 0), each then
// following in this order, a text as its length and its bytes, a number as itself, seven bits
// to a byte.
enum Field : unsigned char {
  kName = 0x01,
  kDescription = 0x02,
  kDescriptionAsWritten = 0x04,
  kContinuation = 0x08,
  kContinuationAsWritten = 0x10,
  kSize = 0x20,
  kModified = 0x40,
  kIndent = 0x80,
};

char* PutNumber(char* at, std::uint64_t n) {
  while (n >= 0x80) {
    *at++ = static_cast<char>((n & 0x7F) | 0x80);
    n >>= 7;
  }
  *at++ = static_cast<char>(n);
  return at;
}

std::uint64_t GetNumber(const char*& at) {
  std::uint64_t n = 0;
  for (int shift = 0;; shift += 7) {
    const auto byte = static_cast<unsigned char>(*at++);
    n |= static_cast<std::uint64_t>(byte & 0x7F) << shift;
    if (byte < 0x80) return n;
  }
}

char* PutText(char* at, std::string_view text) {
  at = PutNumber(at, text.size());
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

std::string_view GetText(const char*& at) {
  const std::size_t size = GetNumber(at);
  const std::string_view text(at, size);
  at += size;
  return text;
}

}  // namespace

LineChunk::LineChunk(std::size_t bytes, std::unique_ptr<char[]> block)
    : capacity_(std::max(bytes + kMostOverhead, kBytes)) {
  // Left uninitialised: only what Add wrote is read.
  bytes_ = block && capacity_ == kBytes ? std::move(block)
                                        : std::unique_ptr<char[]>(new char[capacity_]);
}

void LineChunk::AddLine(const ScanLine& line) {
  char* at = bytes_.get() + used_;
  if (IsBlank(line)) {
    last_blank_ = used_;
    *at++ = static_cast<char>(kBlankRun);
    const std::uint32_t none = 0;
    std::memcpy(at, &none, sizeof none);
    used_ += 1 + sizeof none;
    return;
  }
  last_blank_ = kNoRun;
  const ListedFile& file = line.file;
  unsigned char head = static_cast<unsigned char>(line.kind) & kKindBits;
  if (file.free_download) head |= kFreeDownload;
  if (file.unlisted) head |= kUnlisted;
  unsigned char fields = 0;
  if (!file.name.empty()) fields |= kName;
  if (!file.description.empty()) fields |= kDescription;
  if (!file.description_as_written.empty()) fields |= kDescriptionAsWritten;
  if (!line.continuation.empty()) fields |= kContinuation;
  if (!line.continuation_as_written.empty()) fields |= kContinuationAsWritten;
  if (file.size != 0) fields |= kSize;
  if (file.modified != 0) fields |= kModified;
  if (line.continuation_indent != 0) fields |= kIndent;
  *at++ = static_cast<char>(head);
  *at++ = static_cast<char>(fields);
  if ((fields & kName) != 0) at = PutText(at, file.name);
  if ((fields & kDescription) != 0) at = PutText(at, file.description);
  if ((fields & kDescriptionAsWritten) != 0) at = PutText(at, file.description_as_written);
  if ((fields & kContinuation) != 0) at = PutText(at, line.continuation);
  if ((fields & kContinuationAsWritten) != 0) at = PutText(at, line.continuation_as_written);
  if ((fields & kSize) != 0) at = PutNumber(at, file.size);
  // A time before 1970 is a large number here, given back as it was.
  if ((fields & kModified) != 0) at = PutNumber(at, static_cast<std::uint64_t>(file.modified));
  if ((fields & kIndent) != 0) at = PutNumber(at, line.continuation_indent);
  used_ = static_cast<std::size_t>(at - bytes_.get());
}

ScanLine LineChunk::ReadLine(Cursor& cursor) const {
  ScanLine line;
  const char* at = bytes_.get() + cursor.at;
  const auto head = static_cast<unsigned char>(*at++);
  line.kind = static_cast<ScanLine::Kind>(head & kKindBits);
  ListedFile& file = line.file;
  file.free_download = (head & kFreeDownload) != 0;
  file.unlisted = (head & kUnlisted) != 0;
  const auto fields = static_cast<unsigned char>(*at++);
  if ((fields & kName) != 0) file.name = GetText(at);
  if ((fields & kDescription) != 0) file.description = GetText(at);
  if ((fields & kDescriptionAsWritten) != 0) file.description_as_written = GetText(at);
  if ((fields & kContinuation) != 0) line.continuation = GetText(at);
  if ((fields & kContinuationAsWritten) != 0) line.continuation_as_written = GetText(at);
  if ((fields & kSize) != 0) file.size = GetNumber(at);
  if ((fields & kModified) != 0) file.modified = static_cast<std::int64_t>(GetNumber(at));
  if ((fields & kIndent) != 0) line.continuation_indent = GetNumber(at);
  cursor.at = static_cast<std::size_t>(at - bytes_.get());
  return line;
}

std::unique_ptr<char[]> LineChunk::TakeBlock() {
  std::unique_ptr<char[]> block;
  if (capacity_ == kBytes) block = std::move(bytes_);
  *this = LineChunk();
  return block;
}

}  // namespace orbilex
