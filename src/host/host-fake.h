#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "host/host.h"
#include "text/code_page.h"

namespace orbilex {

// The end of a run on the fake host: thrown where the real host would exit.
struct FakeExit {
  int status;
};

// An in-memory host for the tests and fuzz targets. It holds a tree of directories and files
// (with contents, or with a size alone), names that differ only in letter case, an environment
// and a console, and can fail the n-th call of any operation, counted over all its calls or on
// one path. It may be used from several threads at once: a path's own count meets the same call
// in every run, whichever threads make the calls on other paths.
class FakeHost final : public Host {
 public:
  enum class Op {
    kOpenRead,
    kCreateTemp,
    kRead,
    kWrite,
    kTruncate,
    kClose,
    kSync,
    kSyncDirectory,
    kReplace,
    kMakeDirectory,
    kStat,
    kIdentify,
    kListDirectory,
    kConsoleWrite,
    kSeek,
  };

  FakeHost();

  // Paths are absolute or relative to "/"; missing parent directories are made.
  void AddDirectory(const std::string& path);
  void AddFile(const std::string& path, std::string contents);
  void AddSizedFile(const std::string& path, std::uint64_t size);  // a size without contents
  void AddOther(const std::string& path);                          // a FIFO, device or bad link
  void SetReadOnly(const std::string& path);
  // The time of the last write of an existing entry, in seconds since 1970 (0 until set).
  void SetModified(const std::string& path, std::int64_t seconds);
  void SetWallClock(std::int64_t seconds) { wall_clock_ = seconds; }
  // The local time zone's distance from UTC, the same at every moment.
  void SetLocalOffset(std::int64_t seconds) { local_offset_ = seconds; }
  bool Exists(const std::string& path) const;
  std::string Contents(const std::string& path) const;
  std::vector<std::string> Names(const std::string& directory) const;

  void SetEnvironment(const std::string& name, const std::string& value);
  void SetTerminal(bool terminal) { terminal_ = terminal; }
  void SetNamesInCp437(bool cp437) { names_in_cp437_ = cp437; }
  void SetFreeDiskSpace(std::int64_t bytes) { free_disk_ = bytes; }
  void SetFreeMemory(std::int64_t bytes) { free_memory_ = bytes; }
  void SetAddressSpaceLeft(std::optional<std::uint64_t> bytes) { address_space_left_ = bytes; }
  // Paths at and below path lie on a network share.
  void AddNetworkShare(const std::string& path);
  // Requests a break once the console has taken this many writes.
  void BreakAfterConsoleWrites(int writes) { break_after_ = writes; }
  // The nth call of Stat on path from now on hangs, as a call to a dead network share does, and
  // a break is asked for meanwhile; it returns only once the run has ended (Exit).
  void StallStatAndBreak(const std::string& path, int nth);
  // Whether the run ended while that call hung.
  bool ExitedWhileStalled() const { return exited_while_stalled_; }
  // The nth call of op from now on (counting from 1) fails with error. The count runs over the
  // calls on every path: for calls that one thread makes (the console, the outputs, a run
  // without helper threads).
  void FailOn(Op op, int nth, HostError error);
  // From the nth call of op on path on (counting from 1), every call of op on it fails with
  // error: a path that breaks. Calls on an open file count through that open alone, so each
  // open of path fails from its nth call on, as over a bad spot. A path keeps its own count,
  // so the failure meets the same call in every run, whichever threads call on other paths;
  // and with nth 1 also where several threads call on the path itself (a directory that two
  // areas share, a scout's second reading of a list). The console's path is "".
  void FailFrom(Op op, const std::string& path, int nth, HostError error);
  int Calls(Op op) const;
  int Calls(Op op, const std::string& path) const;
  // The paths that op was called on so far, with the number of calls on each.
  std::map<std::string, int> CallsByPath(Op op) const;
  // The writes, syncs, closes, renames and directory syncs so far, in order, each as
  // "<operation> <path>", for checking the order in which outputs are put in place.
  const std::vector<std::string>& Journal() const { return journal_; }
  // A symbolic link at path to target (absolute); only FinalPath follows it, and refuses it when
  // followed is false (a link that the protected-symlinks rule would not follow).
  void AddLink(const std::string& path, const std::string& target, bool followed = true);

  const std::string& console() const { return console_; }
  // What went to standard error.
  const std::string& errors() const { return errors_; }
  std::size_t OpenHandles() const { return handles_.size(); }

  HostError OpenRead(const std::string& path, FileHandle& handle) override;
  HostError CreateTemp(const std::string& dir, FileHandle& handle, std::string& path) override;
  HostError Read(FileHandle handle, char* buffer, std::size_t capacity, std::size_t& got) override;
  HostError Seek(FileHandle handle, std::uint64_t offset) override;
  HostError Write(FileHandle handle, const char* data, std::size_t length) override;
  HostError Truncate(FileHandle handle, std::uint64_t length) override;
  HostError Close(FileHandle handle) override;
  HostError Sync(FileHandle handle) override;
  HostError SyncDirectory(const std::string& path) override;
  HostError FinalPath(const std::string& path, std::string& final) override;
  HostError Replace(const std::string& from, const std::string& to) override;
  void Remove(const std::string& path) override;
  HostError MakeDirectory(const std::string& path) override;
  PathInfo Stat(const std::string& path) override;
  std::optional<FileIdentity> Identify(const std::string& path) override;
  bool Writable(const std::string& path) override;
  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override;
  std::optional<std::string> Environment(const std::string& name) override;
  std::optional<std::string> DriveRoot(char letter) override {
    return Environment(std::string("ORBILEX_DRIVE_") + letter);
  }
  // As on POSIX, or through code page 437 as on Windows after SetNamesInCp437.
  bool NameFromUtf8(std::string_view utf8, std::string& name) override;
  // With names in a code page (SetNamesInCp437), the board's code page names them.
  void UseCodePage(const CodePage& page) override { page_ = &page; }
  std::int64_t FreeDiskSpace() override { return free_disk_; }
  std::int64_t FreeMemory() override { return free_memory_; }
  std::optional<std::uint64_t> AddressSpaceLeft() override { return address_space_left_; }
  bool OnNetworkShare(const std::string& path) override;
  bool ConsoleIsTerminal() override { return terminal_; }
  HostError ConsoleWrite(std::string_view bytes) override;
  HostError ErrorWrite(std::string_view bytes) override;
  std::uint64_t MonotonicMillis() override { return clock_ms_ += 100; }
  std::int64_t WallClock() override { return wall_clock_; }
  // Relative paths are kept as they are: the fake's current directory is its root.
  std::string CurrentDirectory() override { return "/"; }
  std::int64_t LocalOffset(std::int64_t) override { return local_offset_; }
  bool BreakRequested() override { return break_requested_; }
  void BlockBreaks() override {}
  [[noreturn]] void Exit(int status) override;

 private:
  struct Node {
    EntryKind kind = EntryKind::kRegular;
    std::string contents;
    std::optional<std::uint64_t> size;  // set for files that hold no contents
    std::int64_t modified = 0;
  };
  struct Handle {
    std::string path;
    std::uint64_t position = 0;
    std::map<Op, int> calls;  // made through this open
  };
  // A failure planned with FailFrom: from call `from` on, counted on the path, or for a call
  // on an open file through each open.
  struct Standing {
    int from;
    HostError error;
  };

  static std::string Normalize(const std::string& path);
  // The planned failure of this call of op on path, if any; path is normalised, and call is
  // the call's number through its open (0: count on the path).
  HostError Fault(Op op, const std::string& path, int call = 0);
  // The same for a call on an open file.
  HostError Fault(Op op, FileHandle handle);
  // The node at path with every directory on the way checked, or the error of the walk.
  HostError Walk(const std::string& path, Node*& node);

  void Note(const char* operation, const std::string& path) {
    journal_.push_back(std::string(operation) + " " + path);
  }

  using Lock = std::lock_guard<std::recursive_mutex>;
  mutable std::recursive_mutex mutex_;  // every member below
  std::map<std::string, Node> nodes_;
  std::map<std::string, std::string> links_;
  const CodePage* page_ = &CodePageOf(kDefaultCodePage);
  std::set<std::string> refused_links_;
  std::vector<std::string> journal_;
  std::set<std::string> read_only_;
  std::map<std::string, std::string> environment_;
  std::map<FileHandle, Handle> handles_;
  std::map<Op, int> calls_;
  std::map<Op, std::map<int, HostError>> faults_;
  std::map<Op, std::map<std::string, int>> path_calls_;
  std::map<Op, std::map<std::string, Standing>> standing_;
  FileHandle next_handle_ = 3;
  int temp_counter_ = 0;
  std::string console_;
  std::string errors_;
  int console_writes_ = 0;
  int break_after_ = -1;
  std::atomic<bool> break_requested_ = false;
  std::string stall_path_;
  int stall_stat_ = -1;  // the call on stall_path_ that hangs
  bool stalling_ = false;
  bool exited_ = false;
  std::atomic<bool> exited_while_stalled_ = false;
  std::condition_variable_any released_;
  bool terminal_ = false;
  bool names_in_cp437_ = false;
  std::int64_t free_disk_ = 50'000'000;
  std::int64_t free_memory_ = 8'000'000;
  std::optional<std::uint64_t> address_space_left_;
  std::vector<std::string> network_shares_;
  std::atomic<std::uint64_t> clock_ms_ = 0;
  std::int64_t wall_clock_ = 1'800'000'000;
  std::int64_t local_offset_ = 0;
};

}  // namespace orbilex
