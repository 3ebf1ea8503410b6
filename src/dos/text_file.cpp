#include "dos/text_file.h"

#include <algorithm>
#include <cstring>

#include "dos/dos.h"
#include "dos/dos_error.h"
#include "text/byte_words.h"
#include "text/cp437.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr std::size_t kReadBufferSize = 64 * 1024;
constexpr std::size_t kWriteBufferSize = 1024 * 1024;
// The bytes of a large output written between two hints to start their writeback: the disk then
// writes alongside the run instead of all at the commit's sync.
constexpr std::uint64_t kWritebackStep = 8 * 1024 * 1024;

std::string ParentOf(const std::string& host_path) {
  const auto slash = host_path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return host_path.substr(0, slash);
}

bool IsLineStop(char c) { return c == '\r' || c == '\n' || c == kCtrlZ; }

// The first CR, LF or Ctrl-Z in [p, end), or end. All three lie below 0x1B, where text bytes
// seldom do, so the scan passes eight bytes at a time while none of them is that low.
const char* FindLineStop(const char* p, const char* end) {
  while (true) {
    std::uint64_t word = 0;
    while (end - p >= 8) {
      word = WordAt(p);
      if (HasByteBelow(word, 0x1B)) break;
      p += 8;
    }
    const char* const chunk_end = end - p < 8 ? end : p + 8;
    for (; p != chunk_end; ++p) {
      if (IsLineStop(*p)) return p;
    }
    if (p == end) return end;
  }
}

}  // namespace

InputFile::InputFile(Dos& dos) : dos_(dos) {}

InputFile::~InputFile() {
  if (open_) dos_.host().Close(handle_);
}

int InputFile::OpenForReading(std::string_view name) {
  if (open_) CloseFile();
  name_ = std::string(name);
  at_physical_end_ = false;
  at_ctrl_z_ = false;
  failed_ = false;
  position_ = length_ = 0;
  lines_read_ = 0;
  last_line_length_ = 0;
  std::string host_path;
  if (const int status = dos_.paths().ResolvePath(name, host_path); status != 0) return status;
  FileHandle handle = -1;
  while (true) {
    const HostError error = dos_.host().OpenRead(host_path, handle);
    if (error == HostError::kNone) break;
    if (error == HostError::kInterrupted) {
      if (!dos_.host().BreakRequested()) continue;
      dos_.Halt(Stop::End(dos::kBreak));
      return dos::kBreak;
    }
    if (dos_.Relieve(error)) continue;
    if (dos_.Stopped()) return dos::kBreak;  // the relief met a break
    return DosCodeForOpen(error);
  }
  handle_ = handle;
  open_ = true;
  buffer_.resize(kReadBufferSize);
  return 0;
}

bool InputFile::RequireOpen() {
  if (open_) [[likely]]
    return true;
  NotOpen();
  return false;
}

void InputFile::NotOpen() { dos_.FatalStop(dos::kFileNotOpen, "file not open", name_); }

bool InputFile::RunStopped() const { return dos_.Stopped(); }

void InputFile::Fail(bool by_break) {
  if (by_break) {
    dos_.Halt(Stop::End(dos::kBreak));
  } else {
    dos_.FatalStop(dos::kReadFault, "read failed", name_);
  }
  failed_ = true;
  at_physical_end_ = true;
  position_ = length_ = 0;
}

bool InputFile::Fill() {
  if (position_ < length_) return true;
  if (at_physical_end_) return false;
  return Refill();
}

bool InputFile::Refill() {
  while (true) {
    std::size_t got = 0;
    const HostError error = dos_.host().Read(handle_, buffer_.data(), buffer_.size(), got);
    if (error == HostError::kInterrupted) {
      if (!dos_.host().BreakRequested()) continue;
      Fail(true);
      return false;
    }
    if (error != HostError::kNone) {
      Fail(false);
      return false;
    }
    position_ = 0;
    length_ = got;
    if (got == 0) at_physical_end_ = true;
    return got > 0;
  }
}

bool InputFile::AtEndOfFile() {
  if (!RequireOpen()) return true;
  if (at_ctrl_z_) return true;
  if (!Fill()) return true;
  if (buffer_[position_] == kCtrlZ) at_ctrl_z_ = true;
  return at_ctrl_z_;
}

std::string_view InputFile::ReadLineView() {
  if (!RequireOpen() || at_ctrl_z_) return {};
  // A line that lies whole in the buffer is handed out where it lies; only one that runs on past
  // the buffer's end is gathered first.
  gathered_.clear();
  ++lines_read_;
  last_line_length_ = 0;
  bool spans = false;
  while (Fill()) {
    const char* start = buffer_.data() + position_;
    const std::size_t available = length_ - position_;
    const auto n = static_cast<std::size_t>(FindLineStop(start, start + available) - start);
    position_ += n;
    last_line_length_ += n;
    if (spans || n == available) {
      spans = true;
      gathered_.append(start, std::min(n, kMaxText - gathered_.size()));
      if (n == available) continue;
    }
    std::string_view line = spans ? std::string_view(gathered_) : Clip(std::string_view(start, n));
    if (buffer_[position_] == kCtrlZ) {
      at_ctrl_z_ = true;
    } else if (buffer_[position_++] == '\r') {
      // Looking for the LF may refill the buffer under the line: keep a copy first.
      if (position_ == length_ && !spans) line = gathered_.assign(line);
      if (Fill() && buffer_[position_] == '\n') ++position_;
    }
    return line;
  }
  return gathered_;
}

Text InputFile::ReadLine() { return Text(ReadLineView()); }

std::size_t InputFile::ReadBlock(char* buffer, std::size_t capacity) {
  if (!RequireOpen() || !Fill()) return 0;
  const std::size_t n = std::min(capacity, length_ - position_);
  std::memcpy(buffer, buffer_.data() + position_, n);
  position_ += n;
  return n;
}

int InputFile::CloseFile() {
  if (!open_) return dos::kFileNotOpen;
  open_ = false;
  const HostError error = dos_.host().Close(handle_);
  handle_ = -1;
  return DosCodeForOpen(error);
}

OutputFile::OutputFile(Dos& dos, OutputEncoding encoding, const CodePage& page)
    : dos_(dos), encoding_(encoding), page_(page) {}

OutputFile::~OutputFile() {
  if (state_ != State::kClosed) Abandon();
}

void OutputFile::MakeBuffer() {
  if (buffer_) return;
  buffer_ = std::make_unique_for_overwrite<char[]>(kWriteBufferSize);
  capacity_ = kWriteBufferSize;
}

std::string OutputFile::TargetDirectory() const { return ParentOf(target_path_); }

int OutputFile::CreateTempIn(const std::string& directory) {
  const HostError error = dos_.host().CreateTemp(directory, handle_, temp_path_);
  const int status = error == HostError::kNone ? 0 : DosCodeForOpen(error);
  // The directory was found, so a file that cannot be made there is no missing file.
  return status == dos::kFileNotFound ? dos::kPathNotFound : status;
}

void OutputFile::StartWriting(State state) {
  state_ = state;
  MakeBuffer();
  used_ = 0;
  tail_.clear();
  flushed_ = 0;
  flushed_out_ = 0;
  written_back_ = 0;
  dropped_ = 0;
}

void OutputFile::CreateEmpty(std::string_view name) {
  if (state_ != State::kClosed) Abandon();
  if (dos_.Stopped()) return;  // nothing more is made once the run is stopped
  name_ = std::string(name);
  int status = dos_.paths().ResolvePath(name, target_path_);
  if (status == 0) {
    // A listing that is a symbolic link stays one: its target is what gets replaced. A link that
    // another user may have planted is refused as an output that cannot be written.
    std::string final;
    if (const HostError refused = dos_.host().FinalPath(target_path_, final);
        refused != HostError::kNone) {
      const int code = DosCodeForOpen(refused);
      ReportDosError(dos_.console(), code, name_);
      dos_.Halt(Stop::End(code));
      return;
    }
    target_path_ = std::move(final);
    status = CreateTempIn(TargetDirectory());
  }
  if (status != 0) {
    const char drive = status == dos::kPathNotFound ? UnmappedDrive(dos_.host(), name_) : 0;
    dos_.FatalStop(status, "cannot create",
                   drive != 0 ? name_ + "; " + UnmappedDriveHint(drive) : name_);
    return;
  }
  StartWriting(State::kCreated);
  dos_.outputs().Register(*this);
}

void OutputFile::CreateScratch(const OutputFile& beside) {
  if (state_ != State::kClosed) Abandon();
  if (dos_.Stopped()) return;
  name_ = beside.name_;  // failures name the output the sysop knows
  target_path_.clear();
  if (const int status = CreateTempIn(beside.TargetDirectory()); status != 0) {
    dos_.FatalStop(status, "cannot create", name_);
    return;
  }
  StartWriting(State::kAppending);
  dos_.outputs().RegisterScratch(*this);
}

void OutputFile::AppendTo(OutputFile& out) {
  if (!Require(state_ == State::kAppending && handle_ >= 0) || !Flush()) return;
  const HostError closed = dos_.host().Close(handle_);
  handle_ = -1;
  if (closed != HostError::kNone) return dos_.FatalStop(dos::kWriteFault, "write failed", name_);
  if (dos_.host().OpenRead(temp_path_, handle_) != HostError::kNone) {
    handle_ = -1;
    return dos_.FatalStop(dos::kReadFault, "read failed", name_);
  }
  for (;;) {
    std::size_t got = 0;
    if (dos_.host().Read(handle_, buffer_.get(), capacity_, got) != HostError::kNone) {
      return dos_.FatalStop(dos::kReadFault, "read failed", name_);
    }
    if (got == 0 || dos_.Stopped()) break;
    out.WriteBytes(std::string_view(buffer_.get(), got));
  }
  Abandon();
}

int OutputFile::BeginAppending(std::string_view name) {
  if (state_ == State::kClosed || name != name_) {
    std::string host_path;
    const int status = dos_.paths().ResolvePath(name, host_path);
    return status != 0 ? status : dos::kFileNotFound;
  }
  const PathInfo existing = dos_.host().Stat(target_path_);
  if (existing.error == HostError::kNone &&
      (existing.kind != EntryKind::kRegular || !dos_.host().Writable(target_path_))) {
    return dos::kAccessDenied;
  }
  if (!cut_by_source_) CutAtEndOfFileMark();
  state_ = State::kAppending;
  return 0;
}

void OutputFile::CutAtEndOfFileMark() {
  const std::string window = tail_ + std::string(buffer_.get(), used_);
  const std::size_t from = window.size() > kEndOfFileWindow ? window.size() - kEndOfFileWindow : 0;
  const std::size_t mark = window.find(kCtrlZ, from);
  if (mark == std::string::npos) return;
  const std::uint64_t cut = flushed_ + used_ - (window.size() - mark);
  CutTo(cut);
  if (copy_ != nullptr) copy_->CutTo(cut);
}

void OutputFile::CutTo(std::uint64_t cut) {
  if (cut >= flushed_ + used_) return;
  if (cut >= flushed_) {
    used_ = static_cast<std::size_t>(cut - flushed_);
    return;
  }
  used_ = 0;
  // What is cut off lies within the flushed tail; in the file it may be longer, encoded.
  const std::string_view dropped =
      std::string_view(tail_).substr(tail_.size() - static_cast<std::size_t>(flushed_ - cut));
  const std::uint64_t file_cut =
      flushed_out_ -
      (encoding_ == OutputEncoding::kUtf8 ? Utf8LengthOf(page_, dropped) : dropped.size());
  if (dos_.host().Truncate(handle_, file_cut) != HostError::kNone) {
    return dos_.FatalStop(dos::kWriteFault, "write failed", name_);
  }
  flushed_ = cut;
  flushed_out_ = file_cut;
  written_back_ = std::min(written_back_, file_cut);
  dropped_ = std::min(dropped_, file_cut);
  tail_.clear();
}

void OutputFile::WriteFailed() {
  used_ = 0;  // the run is stopped: what it writes on until it returns is dropped
  dos_.FatalStop(dos::kWriteFault, "write failed", name_);
}

void OutputFile::NotAllowed() { dos_.FatalStop(dos::kFileNotOpen, "file not open", name_); }

void OutputFile::CopyInto(OutputFile& copy) {
  if (dos_.Stopped()) return;
  if (!Require(state_ == State::kCreated && flushed_ + used_ == 0) ||
      !copy.Require(copy.state_ == State::kCreated && copy.flushed_ + copy.used_ == 0)) {
    return;
  }
  copy_ = &copy;
  copy.cut_by_source_ = true;
}

bool OutputFile::Flush() {
  if (used_ == 0) return true;
  std::string_view bytes(buffer_.get(), used_);
  const std::string_view as_written = bytes;
  if (encoding_ == OutputEncoding::kUtf8) {
    encoded_.clear();
    AppendUtf8(page_, bytes, encoded_);
    bytes = encoded_;
  }
  if (dos_.host().Write(handle_, bytes.data(), bytes.size()) != HostError::kNone) {
    WriteFailed();
    return false;
  }
  flushed_ += used_;
  flushed_out_ += bytes.size();
  if (flushed_out_ - written_back_ >= kWritebackStep) {
    // What the hint before went to the disk with is not read again (a scratch file is, at its
    // AppendTo): the cache may let it go, so the next pages of the file reuse its memory.
    if (!target_path_.empty() && written_back_ > dropped_) {
      dos_.host().DropFromCache(handle_, dropped_, written_back_ - dropped_);
      dropped_ = written_back_;
    }
    dos_.host().StartWriteback(handle_);
    written_back_ = flushed_out_;
  }
  if (state_ == State::kCreated) {
    // Only the banner is written before appending starts; keep its end for the 0x1A rule.
    tail_.append(buffer_.get(), used_);
    if (tail_.size() > kEndOfFileWindow) tail_.erase(0, tail_.size() - kEndOfFileWindow);
  }
  if (copy_ != nullptr) copy_->WriteBytes(as_written);
  used_ = 0;
  return true;
}

void OutputFile::WriteBytes(std::string_view bytes) {
  if (!Require(state_ != State::kClosed)) return;
  while (!bytes.empty()) {
    const std::size_t n = std::min(bytes.size(), capacity_ - used_);
    std::memcpy(buffer_.get() + used_, bytes.data(), n);
    used_ += n;
    bytes.remove_prefix(n);
    if (used_ == capacity_) Flush();
  }
}

// Called for every piece of every row: a copy into the buffer, unless the buffer is full.
void OutputFile::WriteText(std::string_view text) {
  if (!Require(state_ == State::kAppending)) return;
  if (text.empty()) return;  // an empty text may have no storage: memcpy must not see it
  if (text.size() >= capacity_ - used_) return WriteBytes(text);
  // Counted first, so that the copy is the call's last step: the most frequent call of a run.
  char* const at = buffer_.get() + used_;
  used_ += text.size();
  std::memcpy(at, text.data(), text.size());
}

void OutputFile::WriteChar(char c) {
  if (!Require(state_ == State::kAppending)) return;
  if (used_ + 1 >= capacity_) return WriteBytes(std::string_view(&c, 1));
  buffer_[used_++] = c;
}

void OutputFile::WriteLineEnd() { WriteText("\r\n"); }

char* OutputFile::RoomBeside(std::size_t most) {
  if (beside_.size() < most) beside_.resize(most);
  room_beside_ = true;
  return beside_.data();
}

void OutputFile::KeepBeside(const char* end) {
  room_beside_ = false;
  WriteText(std::string_view(beside_.data(), static_cast<std::size_t>(end - beside_.data())));
}

void OutputFile::CloseFile() {
  if (!Require(state_ == State::kAppending) || !Flush()) return;
  state_ = State::kWritten;
}

bool OutputFile::SyncToDisk() {
  if (!Require(state_ != State::kClosed)) return false;
  if (handle_ < 0) return !dos_.Stopped();  // synced already
  if (!Flush()) return false;
  if (dos_.host().Sync(handle_) != HostError::kNone) {
    dos_.FatalStop(dos::kWriteFault, "cannot sync", name_);
    return false;
  }
  const HostError closed = dos_.host().Close(handle_);
  handle_ = -1;
  // Nothing more is written: a run with many outputs (a web site's pages) keeps no buffer each.
  buffer_.reset();
  capacity_ = 0;
  used_ = 0;
  if (closed != HostError::kNone) dos_.FatalStop(dos::kWriteFault, "write failed", name_);
  return !dos_.Stopped();
}

bool OutputFile::PutInPlace() {
  if (!Require(state_ != State::kClosed && handle_ < 0)) return false;
  state_ = State::kClosed;
  dos_.outputs().Unregister(*this);
  if (dos_.host().Replace(temp_path_, target_path_) == HostError::kNone) return true;
  dos_.host().Remove(temp_path_);
  return false;
}

void OutputFile::Abandon() {
  if (state_ == State::kClosed) return;
  if (handle_ >= 0) dos_.host().Close(handle_);
  dos_.host().Remove(temp_path_);
  handle_ = -1;
  state_ = State::kClosed;
  used_ = 0;
  dos_.outputs().Unregister(*this);
}

}  // namespace orbilex
