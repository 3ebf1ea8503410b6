/*
 * Reads text through one buffer and writes output to a temporary file that takes the target's name
 * only at a successful close. On the reading side Fill is the one place that asks the host for
 * data, and the line, block and end-test methods work on what it buffered. An output goes from
 * kClosed to kCreated by CreateEmpty, to kAppending by OpenForAppending and back by CloseFile or
 * Abandon, and Dos knows it as the pending output in between. A failed open for reading comes back
 * as a code, while read and write failures are fatal stops.
 */
#include "platform/text_file.h"

#include <algorithm>
#include <cstring>

#include "platform/dos.h"
#include "text/text_helpers.h"

namespace orbilex {
namespace {

constexpr std::size_t kReadBufferSize = 64 * 1024;
constexpr std::size_t kWriteBufferSize = 1024 * 1024;
// How many of the last bytes written are searched for 0x1A when appending starts.
constexpr std::size_t kEndOfFileWindow = 128;
constexpr char kCtrlZ = 0x1A;

// A bare name gives "." and "/x" gives "/", so the result is never empty.
std::string ParentOf(const std::string& host_path) {
  const auto slash = host_path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return host_path.substr(0, slash);
}

}  // namespace

InputFile::InputFile(Dos& dos) : dos_(dos) {}

InputFile::~InputFile() {
  if (open_) dos_.host().Close(handle_);
}

// The name is kept and the old reading state cleared before anything can fail, so a later fatal
// stop names the file asked for last.
int InputFile::OpenForReading(std::string_view name) {
  if (open_) CloseFile();
  name_ = std::string(name);
  at_physical_end_ = false;
  at_ctrl_z_ = false;
  position_ = length_ = 0;
  std::string host_path;
  if (const int status = dos_.ResolvePath(name, host_path); status != 0) return status;
  FileHandle handle = -1;
  while (true) {
    const HostError error = dos_.host().OpenRead(host_path, handle);
    if (error == HostError::kNone) break;
    // An interrupted call is tried again, once a requested break has had its chance to end the
    // run.
    if (error == HostError::kInterrupted) {
      if (dos_.host().BreakRequested()) dos_.EndRun(dos::kBreak);
      continue;
    }
    return DosCodeForOpen(error);
  }
  handle_ = handle;
  open_ = true;
  buffer_.resize(kReadBufferSize);
  return 0;
}

void InputFile::RequireOpen() {
  if (!open_) dos_.FatalStop(dos::kFileNotOpen, "file not open", name_);
}

// Makes sure an unread byte stands at position_, or returns false at the physical end. The host is
// asked only when the buffer is used up, and a read of zero bytes is remembered so that it is not
// asked again.
bool InputFile::Fill() {
  if (position_ < length_) return true;
  if (at_physical_end_) return false;
  while (true) {
    std::size_t got = 0;
    const HostError error = dos_.host().Read(handle_, buffer_.data(), buffer_.size(), got);
    if (error == HostError::kInterrupted) {
      if (dos_.host().BreakRequested()) dos_.EndRun(dos::kBreak);
      continue;
    }
    if (error != HostError::kNone) dos_.FatalStop(dos::kReadFault, "read failed", name_);
    position_ = 0;
    length_ = got;
    if (got == 0) at_physical_end_ = true;
    return got > 0;
  }
}

// Looks at the next byte without taking it. A 0x1A counts as the end even if more data follows it.
bool InputFile::AtEndOfFile() {
  RequireOpen();
  if (at_ctrl_z_) return true;
  if (!Fill()) return true;
  if (buffer_[position_] == kCtrlZ) at_ctrl_z_ = true;
  return at_ctrl_z_;
}

// Ends a line at CR, LF, CR LF, 0x1A or the physical end. At the end it gives an empty Text, just
// as for an empty line, so callers must ask AtEndOfFile to tell them apart.
Text InputFile::ReadLine() {
  RequireOpen();
  std::string line;
  if (at_ctrl_z_) return Text();
  while (Fill()) {
    const char* start = buffer_.data() + position_;
    const std::size_t available = length_ - position_;
    std::size_t i = 0;
    while (i < available && start[i] != '\r' && start[i] != '\n' && start[i] != kCtrlZ) ++i;
    // Text beyond kMaxText is dropped but still read past, so the rest of a long line does not
    // come back as a line of its own.
    if (line.size() < kMaxText) line.append(start, std::min(i, kMaxText - line.size()));
    position_ += i;
    if (i == available) continue;
    const char end = buffer_[position_];
    if (end == kCtrlZ) {
      at_ctrl_z_ = true;
      break;
    }
    ++position_;
    // The LF may be the first byte of the next buffer, hence the Fill; without it a CR at the
    // buffer's end would produce an extra empty line.
    if (end == '\r' && Fill() && buffer_[position_] == '\n') ++position_;
    break;
  }
  return Text(line);
}

// Gives at most what is buffered, so a count below capacity does not mean the end. Here 0x1A is an
// ordinary byte.
std::size_t InputFile::ReadBlock(char* buffer, std::size_t capacity) {
  RequireOpen();
  if (!Fill()) return 0;
  const std::size_t n = std::min(capacity, length_ - position_);
  std::memcpy(buffer, buffer_.data() + position_, n);
  position_ += n;
  return n;
}

int InputFile::CloseFile() {
  if (!open_) return dos::kFileNotOpen;
  // Cleared before the close, so that the destructor does not close the handle a second time, even
  // if this close fails.
  open_ = false;
  const HostError error = dos_.host().Close(handle_);
  handle_ = -1;
  return DosCodeForOpen(error);
}

OutputFile::OutputFile(Dos& dos) : dos_(dos) {}

OutputFile::~OutputFile() {
  if (state_ != State::kClosed) Abandon();
}

void OutputFile::CreateEmpty(std::string_view name) {
  if (state_ != State::kClosed) Abandon();
  name_ = std::string(name);
  int status = dos_.ResolvePath(name, target_path_);
  if (status == 0) {
    // Made in the target's own directory, so that the final replacement stays within one
    // directory.
    const HostError error = dos_.host().CreateTemp(ParentOf(target_path_), handle_, temp_path_);
    status = error == HostError::kNone ? 0 : DosCodeForOpen(error);
    // The parent directory was found, so a file that cannot be made there is no missing file.
    if (status == dos::kFileNotFound) status = dos::kPathNotFound;
  }
  if (status != 0) {
    dos_.FatalStop(status, "cannot create", name_);
  }
  state_ = State::kCreated;
  buffer_.clear();
  buffer_.reserve(kWriteBufferSize);
  tail_.clear();
  flushed_ = 0;
  dos_.SetPendingOutput(this);
}

// Succeeds only while the file that CreateEmpty made is open and name is spelled as it was there.
// Any other name is resolved just to choose the failure code.
int OutputFile::OpenForAppending(std::string_view name) {
  if (state_ == State::kClosed || name != name_) {
    std::string host_path;
    const int status = dos_.ResolvePath(name, host_path);
    return status != 0 ? status : dos::kFileNotFound;
  }
  // The target is checked before the listing is written instead of at the replacement. One that
  // Stat cannot report on, such as a target not there yet, passes.
  const PathInfo existing = dos_.host().Stat(target_path_);
  if (existing.error == HostError::kNone &&
      (existing.kind != EntryKind::kRegular || !dos_.host().Writable(target_path_))) {
    return dos::kAccessDenied;
  }
  CutAtEndOfFileMark();
  state_ = State::kAppending;
  return 0;
}

// Drops the first 0x1A in the last 128 bytes and all after it. With flushed_ 1000, a tail_ of 128
// and a buffer_ of 10, the window is 138 bytes searched from 10. A mark at 130 gives cut 1010 - 8
// = 1002, so buffer_ keeps 2 bytes; a mark at 100 gives 972, which lies in the file, so the file
// is truncated.
void OutputFile::CutAtEndOfFileMark() {
  const std::string window = tail_ + buffer_;
  const std::size_t from = window.size() > kEndOfFileWindow ? window.size() - kEndOfFileWindow : 0;
  const std::size_t mark = window.find(kCtrlZ, from);
  if (mark == std::string::npos) return;
  const std::uint64_t total = flushed_ + buffer_.size();
  const std::uint64_t cut = total - (window.size() - mark);
  if (cut >= flushed_) {
    buffer_.resize(static_cast<std::size_t>(cut - flushed_));
    return;
  }
  buffer_.clear();
  if (dos_.host().Truncate(handle_, cut) != HostError::kNone) {
    dos_.FatalStop(dos::kWriteFault, "write failed", name_);
  }
  flushed_ = cut;
  tail_.clear();
}

void OutputFile::Require(bool allowed) {
  if (!allowed) dos_.FatalStop(dos::kFileNotOpen, "file not open", name_);
}

void OutputFile::Flush() {
  if (buffer_.empty()) return;
  if (dos_.host().Write(handle_, buffer_.data(), buffer_.size()) != HostError::kNone) {
    dos_.FatalStop(dos::kWriteFault, "write failed", name_);
  }
  // Counts the bytes already in the file; CutAtEndOfFileMark relies on it to turn a place in the
  // window into a file offset.
  flushed_ += buffer_.size();
  if (state_ == State::kCreated) {
    // Only the banner is written before appending starts; keep its end for the 0x1A rule.
    tail_ += buffer_;
    if (tail_.size() > kEndOfFileWindow) tail_.erase(0, tail_.size() - kEndOfFileWindow);
  }
  buffer_.clear();
}

void OutputFile::WriteBytes(std::string_view bytes) {
  // Allowed before appending starts as well, unlike WriteText and the writers built on it.
  Require(state_ != State::kClosed);
  buffer_.append(bytes);
  if (buffer_.size() >= kWriteBufferSize) Flush();
}

void OutputFile::WriteText(std::string_view text) {
  Require(state_ == State::kAppending);
  buffer_.append(text);
  if (buffer_.size() >= kWriteBufferSize) Flush();
}

void OutputFile::WriteChar(char c) { WriteText(std::string_view(&c, 1)); }

void OutputFile::WriteNumber(std::int64_t n) { WriteText(DecimalText(n)); }

void OutputFile::WriteLineEnd() { WriteText("\r\n"); }

// The temporary file must be complete and closed before it replaces the target, which keeps its
// old content until then.
void OutputFile::CloseFile() {
  Require(state_ == State::kAppending);
  Flush();
  const HostError closed = dos_.host().Close(handle_);
  handle_ = -1;
  // Set before the failures are handled, so Abandon would do nothing from here on; each failure
  // path therefore removes the temporary file and clears the pending output itself.
  state_ = State::kClosed;
  if (closed != HostError::kNone) {
    dos_.host().Remove(temp_path_);
    dos_.SetPendingOutput(nullptr);
    dos_.FatalStop(dos::kWriteFault, "write failed", name_);
  }
  if (dos_.host().Replace(temp_path_, target_path_) != HostError::kNone) {
    dos_.host().Remove(temp_path_);
    dos_.SetPendingOutput(nullptr);
    dos_.FatalStop(dos::kWriteFault, "cannot replace", name_);
  }
  dos_.SetPendingOutput(nullptr);
}

// Throws the unfinished output away and leaves the target as it was. A repeated call does nothing.
void OutputFile::Abandon() {
  if (state_ == State::kClosed) return;
  dos_.host().Close(handle_);
  dos_.host().Remove(temp_path_);
  handle_ = -1;
  state_ = State::kClosed;
  buffer_.clear();
  dos_.SetPendingOutput(nullptr);
}

}  // namespace orbilex
