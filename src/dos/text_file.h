#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dos/stop.h"
#include "host/host.h"
#include "text/bounded.h"
#include "text/code_page.h"

namespace orbilex {

class Dos;

// Byte 0x1A, the end-of-file mark of DOS text files.
inline constexpr char kCtrlZ = 0x1A;
// The 0x1A rule of a copied banner: a 0x1A among its last kEndOfFileWindow bytes cuts it at the
// first such byte, in the listing and in every other output alike.
inline constexpr std::size_t kEndOfFileWindow = 128;

// A text file read line by line. A line ends at CR, CR LF or a lone LF; byte 0x1A ends the file;
// a line keeps its first 255 characters and the rest streams past, so memory stays bounded
// whatever the file holds. Operations other than opening and closing are of fatal use: a failure
// makes the run's stop, and the file then reads as ended.
class InputFile {
 public:
  explicit InputFile(Dos& dos);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  // 0, or the DOS code of the failure.
  int OpenForReading(std::string_view name);
  // True at the physical end or before a byte 0x1A, and after a failed read.
  bool AtEndOfFile();
  // The next line; the empty text at the end.
  Text ReadLine();
  // The same without a copy: the view holds until the next read of this file.
  std::string_view ReadLineView();
  // The lines read since the file was opened: the number (from 1) of the line read last.
  int LinesRead() const { return lines_read_; }
  // The length in the file of the line read last, before it was cut to 255 characters.
  std::size_t LastLineLength() const { return last_line_length_; }
  // Raw bytes, for copying a file unchanged; 0 at the physical end.
  std::size_t ReadBlock(char* buffer, std::size_t capacity);
  // 0, or the DOS code of the failure.
  int CloseFile();
  // Whether a read failed (or a break cut it short): the run is stopped, and the line read last
  // is not whole.
  bool Failed() const { return failed_; }
  // Whether the run is stopped (by this file or anything else): a reading loop whose lines may
  // stop it ends there.
  bool RunStopped() const;

 private:
  bool RequireOpen();
  // The failures, out of the way of the reading: the stop 103, and a failed read (100) or a break
  // in it (255), after which the file reads as ended.
  [[gnu::cold, gnu::noinline]] void NotOpen();
  [[gnu::cold, gnu::noinline]] void Fail(bool by_break);
  // Makes at least one byte available; false at the physical end.
  bool Fill();
  bool Refill();

  Dos& dos_;
  FileHandle handle_ = -1;
  bool open_ = false;
  bool at_physical_end_ = false;
  bool at_ctrl_z_ = false;
  bool failed_ = false;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t length_ = 0;
  std::string gathered_;  // a line that runs past the end of the buffer
  int lines_read_ = 0;
  std::size_t last_line_length_ = 0;
};

// How an output's bytes reach its file: as written, or each byte as its character in UTF-8,
// through the output's code page (the listing's UTF-8 copy).
enum class OutputEncoding { kAsWritten, kUtf8 };

// An output of the run, the listing first. It is built in a temporary file beside its final
// name and put in its place by the run's OutputCommit, so a run that stops early leaves an
// earlier file untouched. Writes go through a large buffer; every write is of fatal use: a failure
// makes the run's stop, and what is written on until the run returns is dropped.
class OutputFile {
 public:
  explicit OutputFile(Dos& dos, OutputEncoding encoding = OutputEncoding::kAsWritten,
                      const CodePage& page = CodePageOf(kDefaultCodePage));
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Starts the file empty and registers it for the commit. Fatal use: a failure stops the run
  // with the DOS code, and the file stays unregistered.
  void CreateEmpty(std::string_view name);
  // Ends the banner and starts the appending (it opens nothing: the file is open since
  // CreateEmpty): a byte 0x1A among the last 128 bytes written cuts the file at the first such
  // byte (counted in the bytes written, whatever the encoding). 5 when an existing file of that
  // name cannot be replaced.
  int BeginAppending(std::string_view name);

  void WriteText(std::string_view text);
  void WriteChar(char c);
  void WriteLineEnd();
  // Room for at most most bytes that the caller puts together in place, a listing row with all
  // its pieces, and keeps with Keep(end), end lying within the room; nothing else is written in
  // between. Near the buffer's end the room lies beside it and Keep writes it on as WriteText
  // does, so the file gets the same writes either way.
  char* Room(std::size_t most) {
    if (state_ == State::kAppending && most < capacity_ - used_) [[likely]]
      return buffer_.get() + used_;
    return RoomBeside(most);
  }
  void Keep(const char* end) {
    if (!room_beside_) [[likely]] {
      used_ = static_cast<std::size_t>(end - buffer_.get());
      return;
    }
    KeepBeside(end);
  }
  // Raw bytes, allowed as soon as the file is created (the banner copy). Also the way on for a
  // text that fills the buffer, kept out of line so the writes of short texts stay short.
  [[gnu::noinline]] void WriteBytes(std::string_view bytes);

  // Makes copy a second form of this file: every byte this file writes goes into copy as well,
  // as raw bytes in copy's own encoding, and this file's 0x1A cut of the banner cuts copy too
  // (copy's own BeginAppending then cuts nothing). The listing's UTF-8 form is made so, without
  // its formatting done twice. Both are created, and nothing is written to either yet.
  void CopyInto(OutputFile& copy);

  // Starts a scratch file: a part of the output beside that is written before the parts that
  // come ahead of it. It is a temporary file next to beside's, open for appending at once, and
  // never put in place: AppendTo copies it into its output, and the end of the run removes it
  // whatever happens. Fatal use.
  void CreateScratch(const OutputFile& beside);
  // Copies everything written to this scratch file into out, then removes it. Fatal use.
  void AppendTo(OutputFile& out);

  // Writes out the buffer: the file is complete and waits for the commit.
  void CloseFile();
  // Drops the temporary file; the earlier file stays. Used when the run ends early.
  void Abandon();

  // The steps of the commit (OutputCommit). Writes out what is left, syncs and closes the
  // temporary file and lets its buffer go; a failure is the fatal stop 101. False when the run is
  // stopped, by this or an earlier failure. An output may take it early, once complete; the
  // commit then finds it synced.
  bool SyncToDisk();
  // Renames the temporary file over the target; false, with the temporary file removed, when
  // that fails.
  bool PutInPlace();
  // The host directory the file goes into (its name's, a symbolic link followed to its target).
  std::string TargetDirectory() const;

  const std::string& name() const { return name_; }
  OutputEncoding encoding() const { return encoding_; }

 private:
  enum class State { kClosed, kCreated, kAppending, kWritten };
  // False, with the run stopped, when the file is not in a state that allows the operation.
  bool Require(bool allowed) {
    if (allowed) [[likely]]
      return true;
    NotAllowed();
    return false;
  }
  [[gnu::cold, gnu::noinline]] void NotAllowed();
  [[gnu::noinline]] char* RoomBeside(std::size_t most);
  [[gnu::noinline]] void KeepBeside(const char* end);
  // False, with the run stopped, when the write failed.
  bool Flush();
  [[gnu::cold, gnu::noinline]] void WriteFailed();
  void CutAtEndOfFileMark();
  // Keeps the first cut bytes written (as written), dropping the rest from the buffer or from
  // the flushed tail.
  void CutTo(std::uint64_t cut);
  void MakeBuffer();
  // Creates the temporary file in directory: 0, or the DOS code of the failure.
  int CreateTempIn(const std::string& directory);
  // Begins the writing of a fresh file in state.
  void StartWriting(State state);

  Dos& dos_;
  OutputEncoding encoding_;
  const CodePage& page_;  // of the bytes written, for kUtf8
  State state_ = State::kClosed;
  FileHandle handle_ = -1;
  std::string name_;
  std::string target_path_;
  std::string temp_path_;
  // Made once, of its full size, and not cleared: only the pages written to are touched. used_
  // bytes are filled.
  std::unique_ptr<char[]> buffer_;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
  std::string tail_;                // the last bytes already flushed, up to 128, as written
  std::uint64_t flushed_ = 0;       // bytes flushed, as written
  std::uint64_t flushed_out_ = 0;   // the same in the file, encoded
  std::uint64_t written_back_ = 0;  // flushed_out_ at the last writeback hint
  std::uint64_t dropped_ = 0;       // the bytes from the file's start let go from the cache
  std::string encoded_;             // the buffer's UTF-8 form while it is flushed
  OutputFile* copy_ = nullptr;      // receives every byte flushed
  bool cut_by_source_ = false;      // a copy: the file it copies makes its 0x1A cut
  std::vector<char> beside_;        // a Room that did not fit into the buffer's rest
  bool room_beside_ = false;        // the Room given lies in beside_
};

}  // namespace orbilex
