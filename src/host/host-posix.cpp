// SPDX-License-Identifier: MIT
// The POSIX host: Linux and other Unix systems.
#include <dirent.h>
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <limits>
#include <mutex>
#include <new>
#include <string>

#include "host/host.h"

namespace orbilex {
namespace {

// Whether a thread with the process's default attributes can be started (and is joined again).
bool ThreadsStart() {
  pthread_t probe;
  if (pthread_create(
          &probe, nullptr, [](void*) -> void* { return nullptr; }, nullptr) != 0) {
    return false;
  }
  pthread_join(probe, nullptr);
  return true;
}

static_assert(sizeof(off_t) >= 8,
              "file sizes and offsets need a 64-bit off_t (_FILE_OFFSET_BITS=64)");

// The signals that end a run as a break does: the terminal's, the service manager's, a CPU-time
// limit's and the two a user's script may send.
constexpr int kBreakSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGXCPU, SIGUSR1, SIGUSR2};

volatile std::sig_atomic_t g_break = 0;
timer_t g_wake_timer{};
volatile std::sig_atomic_t g_have_wake_timer = 0;

// A break that lands between two system calls, just before a blocking open or read of a FIFO or
// a console write into a full pipe, interrupts nothing, and the run would wait there for good.
// So from the first break on a timer interrupts every blocking call until the run has ended.
// Only async-signal-safe calls here: timer_settime, or alarm where no timer could be made.
extern "C" void OnBreak(int) {
  if (g_break) return;
  const int saved_errno = errno;
  g_break = 1;
  if (g_have_wake_timer) {
    itimerspec wake{};
    wake.it_value.tv_nsec = 20'000'000;
    wake.it_interval.tv_nsec = 20'000'000;
    timer_settime(g_wake_timer, 0, &wake, nullptr);
  } else {
    alarm(1);
  }
  errno = saved_errno;
}

extern "C" void OnWake(int) {
  if (!g_have_wake_timer) {
    const int saved_errno = errno;
    alarm(1);  // alarm does not repeat by itself
    errno = saved_errno;
  }
}

// The directory last listed on this thread, kept open: the sizes of the files found in it are
// then asked relative to it, without walking the whole path once more for each file. One per
// thread, as each helper thread of the scan lists its own directories.
// The directory stream itself is kept (its descriptor is the one asked relative to), so that a
// listing costs no second descriptor and no closing of the one before beside its own.
struct ListedDirectory {
  DIR* dir = nullptr;
  int fd = -1;
  std::string path;
  ~ListedDirectory() {
    if (dir != nullptr) closedir(dir);
  }
};
thread_local ListedDirectory t_listed;

HostError FromErrno(int e) {
  switch (e) {
    case 0:
      return HostError::kNone;
    case ENOENT:
      return HostError::kNotFound;
    case ENOTDIR:
      return HostError::kNotDirectory;
    case ELOOP:
      return HostError::kLoop;
    case ENAMETOOLONG:
      return HostError::kNameTooLong;
    case EACCES:
    case EPERM:
      return HostError::kAccess;
    case EISDIR:
      return HostError::kIsDirectory;
    case EROFS:
      return HostError::kReadOnly;
    case ETXTBSY:
      return HostError::kBusy;
    case EMFILE:
    case ENFILE:
      return HostError::kTooManyFiles;
    case ENOMEM:
      return HostError::kNoMemory;
    case ENOSPC:
    case EDQUOT:
      return HostError::kNoSpace;
    case EFBIG:
      return HostError::kTooLarge;
    case EIO:
      return HostError::kIo;
    case EINTR:
      return HostError::kInterrupted;
    default:
      return HostError::kOther;
  }
}

EntryKind KindOf(mode_t mode) {
  if (S_ISREG(mode)) return EntryKind::kRegular;
  if (S_ISDIR(mode)) return EntryKind::kDirectory;
  return EntryKind::kOther;
}

// The kernel's protected-symlinks rule: in a world-writable sticky directory (/tmp, a shared
// upload folder) a link is followed only when its owner is the directory's or the follower.
bool MayFollow(const std::string& link_path, const struct stat& link) {
  const auto slash = link_path.rfind('/');
  const std::string directory = slash == std::string::npos ? "."
                                : slash == 0               ? "/"
                                                           : link_path.substr(0, slash);
  struct stat dir {};
  if (stat(directory.c_str(), &dir) != 0) return true;  // the link was just read from there
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  return !shared || link.st_uid == dir.st_uid || link.st_uid == geteuid();
}

constexpr rlim_t kArenaSpace = 64 * 1024 * 1024;
constexpr int kMostArenas = 16;
// The size from which a block of memory is mapped of its own (malloc's default to start with).
constexpr int kOwnMapping = 128 * 1024;

class PosixHost final : public Host {
 public:
  PosixHost() {
    sigevent wake{};
    wake.sigev_notify = SIGEV_SIGNAL;
    wake.sigev_signo = SIGALRM;
    g_have_wake_timer = timer_create(CLOCK_MONOTONIC, &wake, &g_wake_timer) == 0;
    struct sigaction action {};
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a read blocked on a FIFO returns at once
    action.sa_handler = OnWake;
    sigaction(SIGALRM, &action, nullptr);
    action.sa_handler = OnBreak;
    for (const int signal : kBreakSignals) {
      // A signal ignored when the run began (nohup, trap '' HUP) is meant to be: it stays so.
      struct sigaction before {};
      if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
      sigaction(signal, &action, nullptr);
    }
    // A closed console pipe is a failed write; a write past the file-size limit fails with EFBIG
    // like one on a full disk, and the run removes its temporary files.
    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGXFSZ, SIG_IGN);
    // The scan's helper threads need little stack; the default (the stack limit, often 8 MiB
    // each) would take more address space than a run under a memory limit has.
    // A runtime that refuses threads of that stack (ThreadSanitizer's does) keeps its default.
    pthread_attr_t before;
    if (pthread_getattr_default_np(&before) == 0) {
      pthread_attr_t threads;
      if (pthread_getattr_default_np(&threads) == 0) {
        if (pthread_attr_setstacksize(&threads, kHelperThreadStack) == 0 &&
            pthread_setattr_default_np(&threads) == 0 && !ThreadsStart()) {
          pthread_setattr_default_np(&before);
        }
        pthread_attr_destroy(&threads);
      }
      pthread_attr_destroy(&before);
    }
    // A block as large as a directory's listing is mapped of its own and given back when it is
    // freed. Left to itself, malloc raises that threshold to the largest block freed so far,
    // and each thread's arena then keeps the listings it read.
    mallopt(M_MMAP_THRESHOLD, kOwnMapping);
    // Each of malloc's arenas keeps blocks freed in it: with an arena for each of 64 helpers, a
    // run held about 14 MiB more than with sixteen. Sixteen are more than a run on a local disk
    // has threads, so only the many threads of a network share come to share them. Under a
    // limit on address space the arenas (64 MiB of address space each) are held to a quarter of
    // it, so that helpers never take what the writer needs.
    int arenas = kMostArenas;
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) == 0 && space.rlim_cur != RLIM_INFINITY) {
      arenas = std::min(arenas, static_cast<int>(space.rlim_cur / 4 / kArenaSpace));
    }
    mallopt(M_ARENA_MAX, arenas < 1 ? 1 : arenas);
    const mode_t mask = umask(0);
    umask(mask);
    new_file_mode_ = 0666 & ~mask;
    terminal_ = isatty(STDOUT_FILENO) == 1;
  }

  HostError OpenRead(const std::string& path, FileHandle& handle) override {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return FromErrno(errno);
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      close(fd);
      return HostError::kIsDirectory;
    }
    handle = fd;
    return HostError::kNone;
  }

  HostError CreateTemp(const std::string& dir, FileHandle& handle, std::string& path) override {
    std::string pattern = dir + "/.orbilex-XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return FromErrno(errno);
    fchmod(fd, new_file_mode_);
    handle = fd;
    path = pattern;
    return HostError::kNone;
  }

  HostError Read(FileHandle handle, char* buffer, std::size_t capacity, std::size_t& got) override {
    const ssize_t n = read(handle, buffer, capacity);
    if (n < 0) return FromErrno(errno);
    got = static_cast<std::size_t>(n);
    return HostError::kNone;
  }

  HostError Seek(FileHandle handle, std::uint64_t offset) override {
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
      return HostError::kTooLarge;
    }
    return lseek(handle, static_cast<off_t>(offset), SEEK_SET) < 0 ? FromErrno(errno)
                                                                   : HostError::kNone;
  }

  HostError Write(FileHandle handle, const char* data, std::size_t length) override {
    while (length > 0) {
      const ssize_t n = write(handle, data, length);
      if (n < 0) {
        if (errno == EINTR && !g_break) continue;
        return FromErrno(errno);
      }
      data += n;
      length -= static_cast<std::size_t>(n);
    }
    return HostError::kNone;
  }

  HostError Truncate(FileHandle handle, std::uint64_t length) override {
    const auto at = static_cast<off_t>(length);
    if (ftruncate(handle, at) != 0) return FromErrno(errno);
    if (lseek(handle, at, SEEK_SET) < 0) return FromErrno(errno);
    return HostError::kNone;
  }

  HostError Close(FileHandle handle) override {
    return close(handle) == 0 ? HostError::kNone : FromErrno(errno);
  }

  HostError Sync(FileHandle handle) override {
    while (fsync(handle) != 0) {
      if (errno != EINTR || g_break) return FromErrno(errno);
    }
    return HostError::kNone;
  }

  // Asks the kernel to write out the file's dirty pages now; errors show at Sync.
  void StartWriteback(FileHandle handle) override {
    sync_file_range(handle, 0, 0, SYNC_FILE_RANGE_WRITE);
  }

  // Pages still dirty or under writeback are left alone by the kernel; errors show at Sync.
  void DropFromCache(FileHandle handle, std::uint64_t offset, std::uint64_t length) override {
    if (length == 0) return;  // a length of 0 would mean the whole rest of the file
    posix_fadvise(handle, static_cast<off_t>(offset), static_cast<off_t>(length),
                  POSIX_FADV_DONTNEED);
  }

  HostError SyncDirectory(const std::string& path) override {
    const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FromErrno(errno);
    const HostError error = Sync(fd);
    close(fd);
    return error;
  }

  HostError FinalPath(const std::string& path, std::string& final) override {
    constexpr int kMostLinks = 40;  // as the kernel allows in one path
    std::string current = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
      struct stat st {};
      if (lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) break;
      if (!MayFollow(current, st)) {
        final = path;
        return HostError::kAccess;
      }
      std::string target(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 4096) + 1, '\0');
      const ssize_t n = readlink(current.c_str(), target.data(), target.size());
      if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) break;
      target.resize(static_cast<std::size_t>(n));
      if (target[0] != '/') {
        const auto slash = current.find_last_of('/');
        if (slash != std::string::npos) target = current.substr(0, slash + 1) + target;
      }
      current = std::move(target);
    }
    final = std::move(current);
    return HostError::kNone;
  }

  HostError Replace(const std::string& from, const std::string& to) override {
    struct stat old {};
    if (stat(to.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
      // Keep the old listing's owner, group and permissions where the run may set them.
      if (chown(from.c_str(), old.st_uid, old.st_gid) != 0) {
        (void)chown(from.c_str(), static_cast<uid_t>(-1), old.st_gid);
      }
      // Never a set-user-ID, set-group-ID or sticky bit: the old file's owner chose them for it.
      chmod(from.c_str(), old.st_mode & 0777);
    }
    return rename(from.c_str(), to.c_str()) == 0 ? HostError::kNone : FromErrno(errno);
  }

  void Remove(const std::string& path) override { unlink(path.c_str()); }

  HostError MakeDirectory(const std::string& path) override {
    return mkdir(path.c_str(), 0777) == 0 ? HostError::kNone : FromErrno(errno);
  }

  PathInfo Stat(const std::string& path) override {
    struct stat st {};
    const auto slash = path.rfind('/');
    const ListedDirectory& listed = t_listed;
    const bool in_listed = listed.fd >= 0 && slash == listed.path.size() &&
                           slash + 1 < path.size() && path.compare(0, slash, listed.path) == 0;
    const int failed =
        in_listed ? fstatat(listed.fd, path.c_str() + slash + 1, &st, 0) : stat(path.c_str(), &st);
    if (failed != 0) return {FromErrno(errno), EntryKind::kMissing, 0};
    return {HostError::kNone, KindOf(st.st_mode), static_cast<std::uint64_t>(st.st_size),
            static_cast<std::int64_t>(st.st_mtime)};
  }

  std::optional<FileIdentity> Identify(const std::string& path) override {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev),
                        static_cast<std::uint64_t>(st.st_ino)};
  }

  bool Writable(const std::string& path) override { return access(path.c_str(), W_OK) == 0; }

  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override {
    bool more = false;
    DirExtent extent;
    return List(path, kWhole, entries, more, extent);
  }

  HostError ListDirectoryUpTo(const std::string& path, std::size_t most,
                              std::vector<DirEntry>& entries, bool& more,
                              DirExtent& extent) override {
    return List(path, most, entries, more, extent);
  }

  static constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

  HostError List(const std::string& path, std::size_t most, std::vector<DirEntry>& entries,
                 bool& more, DirExtent& extent) {
    more = false;
    DIR* dir = opendir(path.c_str());
    if (dir == nullptr) return FromErrno(errno);
    const int dir_fd = dirfd(dir);
    errno = 0;
    while (const dirent* e = readdir(dir)) {
      if (entries.size() == most) {
        // The rest is only counted, so that the next listing asks for the room it takes.
        more = true;
        extent = DirExtent::Of(entries);
        entries.clear();
        entries.shrink_to_fit();
        errno = 0;
        for (const dirent* rest = e; rest != nullptr; rest = readdir(dir)) {
          extent.Add(rest->d_name);
        }
        const int count_error = errno;
        closedir(dir);
        return FromErrno(count_error);
      }
      DirEntry entry;
      entry.name = e->d_name;
      if (e->d_type == DT_REG) {
        entry.kind = EntryKind::kRegular;
      } else if (e->d_type == DT_DIR) {
        entry.kind = EntryKind::kDirectory;
      } else if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
        struct stat own {};
        entry.link =
            e->d_type == DT_LNK ||
            (fstatat(dir_fd, e->d_name, &own, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(own.st_mode));
        struct stat st {};
        if (fstatat(dir_fd, e->d_name, &st, 0) == 0) {
          entry.kind = KindOf(st.st_mode);
          entry.size = static_cast<std::uint64_t>(st.st_size);
          entry.modified = static_cast<std::int64_t>(st.st_mtime);
        } else {
          entry.kind = EntryKind::kOther;  // a dangling or looping link
        }
      } else {
        entry.kind = EntryKind::kOther;
      }
      // Grown so that a bounded listing never takes room for more than most entries.
      if (entries.size() == entries.capacity() && most != kWhole) {
        entries.reserve(std::min(most, std::max<std::size_t>(16, 2 * entries.capacity())));
      }
      entries.push_back(std::move(entry));
      errno = 0;
    }
    const int read_error = errno;
    ListedDirectory& listed = t_listed;
    if (listed.dir != nullptr) closedir(listed.dir);
    listed.dir = nullptr;
    listed.fd = -1;
    try {
      listed.path = path;
    } catch (const std::bad_alloc&) {
      closedir(dir);
      throw;
    }
    listed.dir = dir;
    listed.fd = dir_fd;
    return FromErrno(read_error);
  }

  std::optional<std::string> Environment(const std::string& name) override {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  }

  std::optional<std::string> DriveRoot(char letter) override {
    return Environment(std::string("ORBILEX_DRIVE_") + letter);  // POSIX has no drives of its own
  }

  bool NameFromUtf8(std::string_view utf8, std::string& name) override {
    name.assign(utf8);
    return true;
  }

  // Names are bytes here, whatever code page wrote them.
  void UseCodePage(const CodePage&) override {}

  std::int64_t FreeDiskSpace() override {
    struct statvfs fs {};
    if (statvfs(".", &fs) != 0) return -1;
    return static_cast<std::int64_t>(fs.f_bavail) * static_cast<std::int64_t>(fs.f_frsize);
  }

  bool OnNetworkShare(const std::string& path) override {
    // File system magic numbers of statfs(2).
    constexpr unsigned long kNetworkTypes[] = {
        0x6969,      // NFS
        0x517B,      // SMB
        0xFF534D42,  // CIFS
        0xFE534D42,  // SMB2
        0x65735546,  // FUSE (sshfs, rclone, ...)
        0x73757245,  // Coda
        0x5346414F,  // AFS
        0x01021997,  // 9P
        0x00C36400,  // Ceph
    };
    std::string at = path.empty() ? "." : path;
    {
      // Nothing exists below a directory that does not: the areas of a configured path whose
      // letter case differs from the disk's are answered without a call each.
      const std::lock_guard lock(missing_mutex_);
      if (!missing_.empty() && at.size() > missing_.size() && at[missing_.size()] == '/' &&
          at.compare(0, missing_.size(), missing_) == 0) {
        return missing_on_share_;
      }
    }
    std::string missing;  // the topmost directory on the way up that does not exist
    struct statfs fs {};
    while (statfs(at.c_str(), &fs) != 0) {
      if (at == "." || at == "/") return false;
      missing = errno == ENOENT || errno == ENOTDIR ? at : std::string();
      const auto slash = at.find_last_of('/');
      at = slash == std::string::npos ? "." : slash == 0 ? "/" : at.substr(0, slash);
    }
    const auto type = static_cast<unsigned long>(fs.f_type);
    const bool share = std::find(std::begin(kNetworkTypes), std::end(kNetworkTypes), type) !=
                       std::end(kNetworkTypes);
    if (!missing.empty()) {
      const std::lock_guard lock(missing_mutex_);
      missing_ = std::move(missing);
      missing_on_share_ = share;
    }
    return share;
  }

  std::optional<std::uint64_t> AddressSpaceLeft() override {
    rlimit space{};
    if (getrlimit(RLIMIT_AS, &space) != 0 || space.rlim_cur == RLIM_INFINITY) return std::nullopt;
    std::ifstream statm("/proc/self/statm");
    std::uint64_t pages = 0;
    if (!(statm >> pages)) return std::nullopt;
    const auto used = pages * static_cast<std::uint64_t>(sysconf(_SC_PAGESIZE));
    return used < space.rlim_cur ? space.rlim_cur - used : 0;
  }

  std::int64_t FreeMemory() override {
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    std::int64_t value = 0;
    std::string unit;
    while (meminfo >> key >> value >> unit) {
      if (key == "MemAvailable:") return value * 1024;
    }
    const long pages = sysconf(_SC_AVPHYS_PAGES);
    const long page_size = sysconf(_SC_PAGESIZE);
    if (pages < 0 || page_size < 0) return 0;
    return static_cast<std::int64_t>(pages) * page_size;
  }

  bool ConsoleIsTerminal() override { return terminal_; }

  HostError ConsoleWrite(std::string_view bytes) override {
    return Write(STDOUT_FILENO, bytes.data(), bytes.size());
  }

  HostError ErrorWrite(std::string_view bytes) override {
    return Write(STDERR_FILENO, bytes.data(), bytes.size());
  }

  std::uint64_t MonotonicMillis() override {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<std::uint64_t>(ts.tv_sec) * 1000u +
           static_cast<std::uint64_t>(ts.tv_nsec / 1000000);
  }

  std::int64_t WallClock() override { return static_cast<std::int64_t>(std::time(nullptr)); }

  std::string CurrentDirectory() override {
    std::string path(4096, '\0');
    while (getcwd(path.data(), path.size()) == nullptr) {
      if (errno != ERANGE || path.size() > (1U << 20)) return {};
      path.resize(path.size() * 2);
    }
    path.resize(std::strlen(path.c_str()));
    return path;
  }

  // localtime_r reads TZ itself and is safe on any thread.
  std::int64_t LocalOffset(std::int64_t utc) override {
    const auto moment = static_cast<std::time_t>(utc);
    std::tm local{};
    if (localtime_r(&moment, &local) == nullptr) return 0;
    return static_cast<std::int64_t>(local.tm_gmtoff);
  }

  bool BreakRequested() override { return g_break != 0; }

  void BlockBreaks() override {
    sigset_t breaks;
    sigemptyset(&breaks);
    for (const int signal : kBreakSignals) sigaddset(&breaks, signal);
    sigaddset(&breaks, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &breaks, nullptr);
  }

  [[noreturn]] void Exit(int status) override { _exit(status); }

 private:
  mode_t new_file_mode_ = 0644;
  bool terminal_ = false;
  std::mutex missing_mutex_;  // guards the two below
  std::string missing_;       // a directory that OnNetworkShare found missing, and its answer
  bool missing_on_share_ = false;
};

}  // namespace

Host& SystemHost() {
  static PosixHost host;
  return host;
}

}  // namespace orbilex
