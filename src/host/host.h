#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbilex {

struct CodePage;

// What went wrong in a host operation, independent of the host's own error numbers.
enum class HostError {
  kNone,
  kNotFound,
  kNotDirectory,
  kLoop,
  kNameTooLong,
  kAccess,
  kIsDirectory,
  kReadOnly,
  kBusy,
  kTooManyFiles,
  kNoMemory,
  kNoSpace,
  kTooLarge,
  kIo,
  kInterrupted,
  kOther,
};

enum class EntryKind { kMissing, kRegular, kDirectory, kOther };

struct PathInfo {
  HostError error = HostError::kNone;
  EntryKind kind = EntryKind::kMissing;
  std::uint64_t size = 0;
  std::int64_t modified = 0;  // the last write, in seconds since 1970-01-01 UTC
};

struct DirEntry {
  std::string name;
  EntryKind kind = EntryKind::kOther;  // after following symbolic links
  std::optional<std::uint64_t> size;   // when the directory read gave it for free
  std::int64_t modified = 0;           // the last write, given with size
  bool link = false;                   // a symbolic link (or junction), whatever it reaches
};

// How much a directory holds: its entries and the bytes of their names.
struct DirExtent {
  std::size_t entries = 0;
  std::size_t name_bytes = 0;
  void Add(std::string_view name) {
    ++entries;
    name_bytes += name.size();
  }
  static DirExtent Of(const std::vector<DirEntry>& listed) {
    DirExtent extent;
    for (const DirEntry& entry : listed) extent.Add(entry.name);
    return extent;
  }
};

// Which file or directory a path reaches: two paths to one file give equal identities.
struct FileIdentity {
  std::uint64_t volume = 0;
  std::uint64_t file = 0;
  bool operator==(const FileIdentity&) const = default;
};

using FileHandle = int;

// The operating system as the program sees it. Host paths use "/" between components; the DOS
// view of paths, letter case and directory search is built above this, once for every host.
class Host {
 public:
  virtual ~Host() = default;

  virtual HostError OpenRead(const std::string& path, FileHandle& handle) = 0;
  // A new empty file in dir whose name begins with "." and is unique to this run.
  virtual HostError CreateTemp(const std::string& dir, FileHandle& handle, std::string& path) = 0;
  // Reads up to capacity bytes; 0 bytes read means the end of the file.
  virtual HostError Read(FileHandle handle, char* buffer, std::size_t capacity,
                         std::size_t& got) = 0;
  // Moves the reading of a file opened with OpenRead to offset bytes from its start (an archive's
  // index may lie at its end).
  virtual HostError Seek(FileHandle handle, std::uint64_t offset) = 0;
  // Writes all of data or fails.
  virtual HostError Write(FileHandle handle, const char* data, std::size_t length) = 0;
  // Cuts the file to length; writing goes on at its new end.
  virtual HostError Truncate(FileHandle handle, std::uint64_t length) = 0;
  virtual HostError Close(FileHandle handle) = 0;
  // Makes what was written to the file durable: it is on the disk once this returns.
  virtual HostError Sync(FileHandle handle) = 0;
  // Starts putting what was written to the file so far on the disk, without waiting for it, so
  // that the Sync at the end finds little left to do. A hint: a host may do nothing.
  virtual void StartWriteback(FileHandle /*handle*/) {}
  // The run does not read these bytes of a file it writes again, and their writeback has begun:
  // the host may let them go from its cache once they are on the disk, so that a large output
  // reuses a few megabytes of memory instead of filling as much as its size. A hint that waits
  // for nothing: a host may do nothing.
  virtual void DropFromCache(FileHandle /*handle*/, std::uint64_t /*offset*/,
                             std::uint64_t /*length*/) {}
  // Makes the renames done in the directory durable, where the host can; some network file
  // systems refuse it.
  virtual HostError SyncDirectory(const std::string& path) = 0;
  // The file that writing to path finally reaches, in final: a symbolic link followed to its
  // target (also one that does not exist yet), path itself when it is no link. A link that the
  // kernel's protected-symlinks rule would not follow is refused (kAccess): one in a
  // world-writable sticky directory whose owner is neither the directory's nor the running
  // user. final is then path.
  virtual HostError FinalPath(const std::string& path, std::string& final) = 0;
  // Puts from in the place of to in one step; an existing to's permission bits (without
  // set-user-ID, set-group-ID and sticky), and its owner and group where the running user may
  // give them, pass to the file that replaces it.
  virtual HostError Replace(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& path) = 0;
  // Makes the directory path; its parent must exist.
  virtual HostError MakeDirectory(const std::string& path) = 0;
  // What path names, following symbolic links.
  virtual PathInfo Stat(const std::string& path) = 0;
  // The identity of what path names, following symbolic links; empty when it names nothing.
  virtual std::optional<FileIdentity> Identify(const std::string& path) = 0;
  // Whether the program may write to the existing file at path.
  virtual bool Writable(const std::string& path) = 0;
  virtual HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) = 0;
  // ListDirectory, where the listing holds at most most entries: a directory of more gives none
  // and more set, with extent counting all it holds (read to its end, keeping no name), so that
  // the memory a listing takes can be asked for before it is read, and the second time exactly.
  // A host that cannot stop early lists the whole directory, counts it and drops it.
  virtual HostError ListDirectoryUpTo(const std::string& path, std::size_t most,
                                      std::vector<DirEntry>& entries, bool& more,
                                      DirExtent& extent) {
    const HostError error = ListDirectory(path, entries);
    more = entries.size() > most;
    if (more) {
      extent = DirExtent::Of(entries);
      entries.clear();
      entries.shrink_to_fit();
    }
    return error;
  }
  // The directory listed last is held now as an index of bytes, its listing freed, and the index
  // held before it is gone: a host that reckons the memory of listings settles it.
  virtual void ListingIndexed(std::size_t /*bytes*/) {}
  // Whether path (or, where it does not exist, the nearest directory above it) lies on a network
  // file system (NFS, SMB, FUSE and the like), where each lookup waits on the network.
  virtual bool OnNetworkShare(const std::string& path) = 0;

  virtual std::optional<std::string> Environment(const std::string& name) = 0;
  // The current directory's host path ("/" between components); empty when it cannot be told.
  virtual std::string CurrentDirectory() = 0;
  // The host directory of DOS drive letter (A to Z): the one that a non-empty
  // ORBILEX_DRIVE_<LETTER> variable names, as the host spells paths (never through code page
  // 437), else the host's own drive of that letter, if it has drives.
  virtual std::optional<std::string> DriveRoot(char letter) = 0;
  // The program's bytes for a name written in UTF-8 (the paths of a TOML areas file): as they
  // stand where names are bytes; false when the host has no name for it.
  virtual bool NameFromUtf8(std::string_view utf8, std::string& name) = 0;
  // The code page of the board's texts, and so of the names its lists and configuration write:
  // a host whose names are not bytes (UTF-16) names files through it from now on. Told once, as
  // soon as the configuration has said it, before any helper thread runs.
  virtual void UseCodePage(const CodePage& page) = 0;

  // Free bytes of the current directory's file system; -1 when it cannot be told.
  virtual std::int64_t FreeDiskSpace() = 0;
  // Bytes of memory the system can still give.
  virtual std::int64_t FreeMemory() = 0;
  // Bytes of address space the process may still take under a limit on it (ulimit -v); none
  // where there is no such limit.
  virtual std::optional<std::uint64_t> AddressSpaceLeft() = 0;

  virtual bool ConsoleIsTerminal() = 0;
  virtual HostError ConsoleWrite(std::string_view bytes) = 0;
  // Standard error, in the console's line ends: the problem lines of a run whose standard output
  // is data of its own (the list lines of --suggest), so that no problem lands among them.
  virtual HostError ErrorWrite(std::string_view bytes) = 0;
  virtual std::uint64_t MonotonicMillis() = 0;
  // The wall clock: seconds since 1970-01-01 UTC.
  virtual std::int64_t WallClock() = 0;
  // Seconds the host's local time zone stood ahead of UTC at the moment utc (negative west of
  // Greenwich), summer time included; 0 when the host cannot tell.
  virtual std::int64_t LocalOffset(std::int64_t utc) = 0;
  // True once a break (interrupt, termination or hang-up) has been asked for.
  virtual bool BreakRequested() = 0;
  // Called first on each helper thread of the scan: breaks, and the timer that follows one, are
  // then taken by the thread that waits for the helpers, never by a helper.
  virtual void BlockBreaks() = 0;
  [[noreturn]] virtual void Exit(int status) = 0;
};

}  // namespace orbilex

namespace orbilex {

// The stack of each of the scan's helper threads, where the host can set it: they need little.
inline constexpr std::size_t kHelperThreadStack = 256 * 1024;

// The host the program runs on; its implementation is chosen at build time. The first call also
// installs the break handlers.
Host& SystemHost();

}  // namespace orbilex
