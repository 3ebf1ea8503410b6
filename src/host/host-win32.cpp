// SPDX-License-Identifier: MIT
// The Win32 host: native Windows, built with a cross compiler and tested under an emulator.
#include "host/host-win32.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/wide_names.h"
#include "text/code_page.h"
#include "text/cp437.h"

namespace orbilex {
namespace {

std::atomic<bool> g_break{false};
std::atomic<int> g_uncancellable{0};
HANDLE g_main_thread = nullptr;

// From the first break on, the main thread's blocked call (a read of a pipe that never speaks, a
// console write into a full pipe) is cut short every 20 ms, as the POSIX host's repeating timer
// does: a break that came just before the call began would otherwise be lost, the call waiting
// for good. The commit's syncs and renames are never cut short.
DWORD WINAPI CancelBlockedCalls(void*) {
  for (;;) {
    if (g_uncancellable.load() == 0) CancelSynchronousIo(g_main_thread);
    Sleep(20);
  }
}

// While one lives, no break cancels the main thread's calls.
class Uncancellable {
 public:
  Uncancellable() { ++g_uncancellable; }
  ~Uncancellable() { --g_uncancellable; }
  Uncancellable(const Uncancellable&) = delete;
  Uncancellable& operator=(const Uncancellable&) = delete;
};

BOOL WINAPI OnConsoleEvent(DWORD event) {
  RequestBreak();
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
    // The process ends when this returns: give the run the time to end itself, with 255.
    Sleep(4000);
  }
  return TRUE;
}

HostError FromWin32(DWORD e) {
  switch (e) {
    case ERROR_SUCCESS:
      return HostError::kNone;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_INVALID_NAME:  // "?", "*" or ":" in a name: no such file can exist
      return HostError::kNotFound;
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_BAD_PATHNAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return HostError::kNotDirectory;
    case ERROR_CANT_RESOLVE_FILENAME:
      return HostError::kLoop;
    case ERROR_FILENAME_EXCED_RANGE:
      return HostError::kNameTooLong;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD:
      return HostError::kAccess;
    case ERROR_WRITE_PROTECT:
      return HostError::kReadOnly;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
      return HostError::kBusy;
    case ERROR_TOO_MANY_OPEN_FILES:
      return HostError::kTooManyFiles;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
    case ERROR_NO_SYSTEM_RESOURCES:
      return HostError::kNoMemory;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return HostError::kNoSpace;
    case ERROR_FILE_TOO_LARGE:
      return HostError::kTooLarge;
    case ERROR_NOT_READY:
    case ERROR_CRC:
    case ERROR_READ_FAULT:
    case ERROR_WRITE_FAULT:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_BROKEN_PIPE:
    case ERROR_NO_DATA:
      return HostError::kIo;
    case ERROR_OPERATION_ABORTED:
      return HostError::kInterrupted;
    default:
      return HostError::kOther;
  }
}

HostError LastError() { return FromWin32(GetLastError()); }

// A step of the commit (a sync, a rename), which no break may cut short: call is made with the
// main thread's calls uncancellable, and made again when a cancel that was on its way as it
// began aborted it, up to four times in all.
template <class Call>
HostError Uncancelled(Call call) {
  const Uncancellable keep;
  for (int attempt = 0;; ++attempt) {
    if (call()) return HostError::kNone;
    if (GetLastError() != ERROR_OPERATION_ABORTED || attempt == 3) return LastError();
  }
}

std::uint64_t SizeOf(DWORD high, DWORD low) {
  return (static_cast<std::uint64_t>(high) << 32) | low;
}

// A file time (100 ns steps since 1601) in seconds since 1970, rounded down.
std::int64_t UnixSeconds(const FILETIME& time) {
  constexpr std::int64_t kStepsPerSecond = 10'000'000;
  constexpr std::int64_t kEpochSteps = 116'444'736'000'000'000;  // 1601 to 1970
  const auto steps = static_cast<std::int64_t>(SizeOf(time.dwHighDateTime, time.dwLowDateTime));
  const std::int64_t since = steps - kEpochSteps;
  return since >= 0 ? since / kStepsPerSecond : -((-since + kStepsPerSecond - 1) / kStepsPerSecond);
}

// A drive root that ORBILEX_DRIVE_<LETTER> names outside the code page is kept here in its wide
// form; its host path is a mark, kRootMark and the root's number, that no real path holds.
constexpr char kRootMark = '\x01';
std::mutex g_roots_mutex;
std::vector<std::wstring> g_roots;

std::string RootToken(std::wstring root) {
  while (root.size() > 1 && (root.back() == L'\\' || root.back() == L'/')) root.pop_back();
  const std::lock_guard<std::mutex> lock(g_roots_mutex);
  std::size_t n = 0;
  while (n < g_roots.size() && g_roots[n] != root) ++n;
  if (n == g_roots.size()) g_roots.push_back(std::move(root));
  return std::string(1, kRootMark) + std::to_string(n) + kRootMark;
}

// The wide path of a host path: a root mark expanded, the rest through the board's code page.
std::wstring WideHostPath(const std::string& host_path, const CodePage& page) {
  if (host_path.empty() || host_path[0] != kRootMark) return WidePath(host_path, page);
  const std::size_t end = host_path.find(kRootMark, 1);
  std::wstring root;
  {
    const std::lock_guard<std::mutex> lock(g_roots_mutex);
    const std::size_t n = std::stoul(host_path.substr(1, end - 1));
    if (n < g_roots.size()) root = g_roots[n];
  }
  const std::string rest = end == std::string::npos ? std::string() : host_path.substr(end + 1);
  if (rest.empty()) return root;
  return root + L"\\" + WidePath(rest[0] == '/' || rest[0] == '\\' ? rest.substr(1) : rest, page);
}

// Paths past the classic length limit need the long form, which takes full paths only; what
// counts is the length of the full path, a short relative one in a deep current directory too.
std::wstring LongForm(std::wstring path) {
  if (path.rfind(L"\\\\?\\", 0) == 0) return path;
  const DWORD need = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (need == 0 || need < MAX_PATH - 12) return path;
  std::wstring full(need, L'\0');
  const DWORD got = GetFullPathNameW(path.c_str(), need, full.data(), nullptr);
  if (got == 0 || got >= need) return path;
  full.resize(got);
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

std::wstring ApiPath(const std::string& host_path, const CodePage& page) {
  return LongForm(WideHostPath(host_path, page));
}

// What a handle names; false when it is no file of a disk (a device, a pipe).
bool KindOfHandle(HANDLE h, PathInfo& path) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info)) return false;
  path.kind = (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? EntryKind::kDirectory
                                                                 : EntryKind::kRegular;
  path.size = SizeOf(info.nFileSizeHigh, info.nFileSizeLow);
  path.modified = UnixSeconds(info.ftLastWriteTime);
  return true;
}

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

class Win32Host final : public Host {
 public:
  Win32Host() {
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &g_main_thread, 0,
                    FALSE, DUPLICATE_SAME_ACCESS);
    SetConsoleCtrlHandler(OnConsoleEvent, TRUE);
    SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    stdout_ = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (stdout_ != nullptr && stdout_ != INVALID_HANDLE_VALUE &&
        GetFileType(stdout_) == FILE_TYPE_CHAR && GetConsoleMode(stdout_, &mode)) {
      // Colours and cursor moves are VT sequences; a console without them gets plain lines.
      terminal_ = SetConsoleMode(stdout_, mode | ENABLE_PROCESSED_OUTPUT |
                                              ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
    }
  }

  HostError OpenRead(const std::string& path, FileHandle& handle) override {
    const std::wstring wide = ApiPath(path, *page_);
    HANDLE h = CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      const DWORD e = GetLastError();
      const DWORD attributes = GetFileAttributesW(wide.c_str());
      if (e == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
          (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        return HostError::kIsDirectory;
      }
      return FromWin32(e);
    }
    handle = Keep(h);
    return HostError::kNone;
  }

  HostError CreateTemp(const std::string& dir, FileHandle& handle, std::string& path) override {
    for (int attempt = 0;; ++attempt) {
      std::string name = ".orbilex-" + std::to_string(GetCurrentProcessId()) + "-" +
                         std::to_string(GetTickCount64()) + "-" + std::to_string(++temp_count_);
      std::string candidate = dir.empty() ? name : dir + "/" + name;
      HANDLE h = CreateFileW(ApiPath(candidate, *page_).c_str(), GENERIC_WRITE, FILE_SHARE_READ,
                             nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (h != INVALID_HANDLE_VALUE) {
        handle = Keep(h);
        path = std::move(candidate);
        return HostError::kNone;
      }
      const DWORD e = GetLastError();
      if ((e != ERROR_FILE_EXISTS && e != ERROR_ALREADY_EXISTS) || attempt == 100) {
        return FromWin32(e);
      }
    }
  }

  HostError Read(FileHandle handle, char* buffer, std::size_t capacity, std::size_t& got) override {
    got = 0;
    DWORD n = 0;
    const DWORD ask = capacity > (1u << 30) ? (1u << 30) : static_cast<DWORD>(capacity);
    if (!ReadFile(Handle(handle), buffer, ask, &n, nullptr)) {
      const DWORD e = GetLastError();
      // A pipe whose writer has gone is at its end, as on POSIX.
      if (e == ERROR_BROKEN_PIPE || e == ERROR_HANDLE_EOF) return HostError::kNone;
      return FromWin32(e);
    }
    got = n;
    return HostError::kNone;
  }

  HostError Seek(FileHandle handle, std::uint64_t offset) override {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(offset);
    return SetFilePointerEx(Handle(handle), at, nullptr, FILE_BEGIN) ? HostError::kNone
                                                                     : LastError();
  }

  HostError Write(FileHandle handle, const char* data, std::size_t length) override {
    return WriteAll(Handle(handle), data, length);
  }

  HostError Truncate(FileHandle handle, std::uint64_t length) override {
    LARGE_INTEGER at{};
    at.QuadPart = static_cast<LONGLONG>(length);
    if (!SetFilePointerEx(Handle(handle), at, nullptr, FILE_BEGIN)) return LastError();
    if (!SetEndOfFile(Handle(handle))) return LastError();
    return HostError::kNone;
  }

  HostError Close(FileHandle handle) override {
    HANDLE h = INVALID_HANDLE_VALUE;
    {
      const std::lock_guard lock(handles_mutex_);
      if (handle >= 0 && static_cast<std::size_t>(handle) < handles_.size()) {
        std::swap(h, handles_[static_cast<std::size_t>(handle)]);
      }
    }
    if (h == INVALID_HANDLE_VALUE) return HostError::kOther;
    return CloseHandle(h) ? HostError::kNone : LastError();
  }

  HostError Sync(FileHandle handle) override {
    return Uncancelled([&] { return FlushFileBuffers(Handle(handle)); });
  }

  // The renames are written through (MOVEFILE_WRITE_THROUGH); a directory has nothing to sync.
  HostError SyncDirectory(const std::string&) override { return HostError::kNone; }

  // A listing that is a symbolic link is replaced through it: the rename goes to the file the
  // link reaches, not over the link. A link whose target does not exist yet, or whose final
  // path has no code page 437 spelling, is taken as it stands.
  HostError FinalPath(const std::string& path, std::string& final) override {
    final = path;
    const std::wstring wide = ApiPath(path, *page_);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      return HostError::kNone;
    }
    HANDLE h = CreateFileW(wide.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return HostError::kNone;
    std::wstring reached(MAX_PATH, L'\0');
    DWORD got = GetFinalPathNameByHandleW(h, reached.data(), static_cast<DWORD>(reached.size()),
                                          FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (got >= reached.size()) {
      reached.resize(got + 1);
      got = GetFinalPathNameByHandleW(h, reached.data(), static_cast<DWORD>(reached.size()),
                                      FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    }
    CloseHandle(h);
    if (got == 0 || got >= reached.size()) return HostError::kNone;
    reached.resize(got);
    // The long form's prefix off: "\\?\C:\..." is "C:\...", "\\?\UNC\s\..." is "\\s\...".
    if (reached.rfind(L"\\\\?\\UNC\\", 0) == 0) {
      reached = L"\\\\" + reached.substr(8);
    } else if (reached.rfind(L"\\\\?\\", 0) == 0) {
      reached = reached.substr(4);
    }
    std::replace(reached.begin(), reached.end(), L'\\', L'/');  // a host path's separator
    std::string bytes;
    if (BytesFromWide(reached, bytes, *page_)) final = std::move(bytes);
    return HostError::kNone;
  }

  HostError Replace(const std::string& from, const std::string& to) override {
    const std::wstring source = ApiPath(from, *page_);
    std::wstring target = ApiPath(to, *page_);
    WIN32_FIND_DATAW found{};
    const bool plain_name = to.find_first_of("*?") == std::string::npos;
    HANDLE search = plain_name ? FindFirstFileW(target.c_str(), &found) : INVALID_HANDLE_VALUE;
    if (search != INVALID_HANDLE_VALUE) {
      FindClose(search);
      if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        // The file keeps the name it is stored under, whatever letter case the path spells.
        const std::size_t slash = target.find_last_of(L'\\');
        target =
            (slash == std::wstring::npos ? L"" : target.substr(0, slash + 1)) + found.cFileName;
        // Keep the old listing's attributes; read-only was refused before the run wrote it.
        constexpr DWORD kKept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
        if (found.dwFileAttributes & kKept) {
          SetFileAttributesW(source.c_str(), found.dwFileAttributes & kKept);
        }
      }
    }
    return Uncancelled([&] {
      return MoveFileExW(source.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
    });
  }

  void Remove(const std::string& path) override { DeleteFileW(ApiPath(path, *page_).c_str()); }

  HostError MakeDirectory(const std::string& path) override {
    return CreateDirectoryW(ApiPath(path, *page_).c_str(), nullptr) ? HostError::kNone
                                                                    : LastError();
  }

  PathInfo Stat(const std::string& path) override { return StatWide(ApiPath(path, *page_)); }

  std::optional<FileIdentity> Identify(const std::string& path) override {
    HANDLE h = CreateFileW(ApiPath(path, *page_).c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(h, &info) != 0;
    CloseHandle(h);
    if (!known) return std::nullopt;
    return FileIdentity{
        info.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
  }

  bool Writable(const std::string& path) override {
    const std::wstring wide = ApiPath(path, *page_);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY)) {
      return false;
    }
    HANDLE h = CreateFileW(wide.c_str(), FILE_WRITE_DATA, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    CloseHandle(h);
    return true;
  }

  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override {
    std::wstring dir = ApiPath(path, *page_);
    if (!dir.empty() && dir.back() != L'\\') dir.push_back(L'\\');
    WIN32_FIND_DATAW data{};
    HANDLE search = FindFirstFileExW((dir + L"*").c_str(), FindExInfoBasic, &data,
                                     FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE) {
      const DWORD e = GetLastError();
      if (e == ERROR_FILE_NOT_FOUND || e == ERROR_NO_MORE_FILES) return HostError::kNone;
      return FromWin32(e);
    }
    do {
      const std::wstring_view wide_name = data.cFileName;
      if (wide_name == L"." || wide_name == L"..") continue;
      DirEntry entry;
      // A name outside the board's code page cannot be named by any list line: leave it out.
      if (!BytesFromWide(wide_name, entry.name, *page_)) continue;
      const DWORD attributes = data.dwFileAttributes;
      const bool link = (attributes & FILE_ATTRIBUTE_REPARSE_POINT) &&
                        (data.dwReserved0 == IO_REPARSE_TAG_SYMLINK ||
                         data.dwReserved0 == IO_REPARSE_TAG_MOUNT_POINT);
      entry.link = link;
      if (link) {
        const PathInfo target = StatWide(LongForm(dir + data.cFileName));
        entry.kind = target.error == HostError::kNone ? target.kind : EntryKind::kOther;
        if (entry.kind == EntryKind::kRegular) {
          entry.size = target.size;
          entry.modified = target.modified;
        }
      } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        entry.kind = EntryKind::kDirectory;
      } else {
        entry.kind = EntryKind::kRegular;
        entry.size = SizeOf(data.nFileSizeHigh, data.nFileSizeLow);
        entry.modified = UnixSeconds(data.ftLastWriteTime);
      }
      // Hidden and system files are not there for a directory search.
      if (entry.kind == EntryKind::kRegular &&
          (attributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))) {
        entry.kind = EntryKind::kOther;
      }
      entries.push_back(std::move(entry));
    } while (FindNextFileW(search, &data));
    const DWORD e = GetLastError();
    FindClose(search);
    return e == ERROR_NO_MORE_FILES ? HostError::kNone : FromWin32(e);
  }

  std::optional<std::string> Environment(const std::string& name) override {
    const std::wstring wide_name = WideFromCp437(name);
    SetLastError(ERROR_SUCCESS);
    DWORD need = GetEnvironmentVariableW(wide_name.c_str(), nullptr, 0);
    if (need == 0) {
      if (GetLastError() == ERROR_ENVVAR_NOT_FOUND) return std::nullopt;
      return std::string();
    }
    std::wstring value(need, L'\0');
    const DWORD got = GetEnvironmentVariableW(wide_name.c_str(), value.data(), need);
    if (got >= need) return std::nullopt;
    value.resize(got);
    std::string bytes;
    BytesFromWide(value, bytes, *page_);
    return bytes;
  }

  // Only a directory that code page 437 spells whole has a host path here.
  std::string CurrentDirectory() override {
    const DWORD need = GetCurrentDirectoryW(0, nullptr);
    if (need == 0) return {};
    std::wstring wide(need, L'\0');
    const DWORD got = GetCurrentDirectoryW(need, wide.data());
    if (got == 0 || got >= need) return {};
    wide.resize(got);
    std::string bytes;
    if (!BytesFromWide(wide, bytes, *page_)) return {};
    for (char& c : bytes) {
      if (c == '\\') c = '/';
    }
    return bytes;
  }

  std::optional<std::string> DriveRoot(char letter) override {
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    const std::wstring name = L"ORBILEX_DRIVE_" + std::wstring(1, static_cast<wchar_t>(letter));
    const DWORD need = GetEnvironmentVariableW(name.c_str(), nullptr, 0);
    if (need > 1) {
      std::wstring root(need, L'\0');
      const DWORD got = GetEnvironmentVariableW(name.c_str(), root.data(), need);
      if (got > 0 && got < need) {
        root.resize(got);
        // A host path as the host spells it: only a root that code page 437 holds whole is
        // written in it; any other is kept wide behind a mark.
        std::string bytes;
        if (BytesFromWide(root, bytes, *page_) && bytes.find(kRootMark) == std::string::npos)
          return bytes;
        return RootToken(std::move(root));
      }
    }
    if (!(GetLogicalDrives() & (1u << (letter - 'A')))) return std::nullopt;
    return std::string{letter, ':', '/'};
  }

  // Names pass to Windows through the code page 437 table, so one outside it has no name here.
  bool NameFromUtf8(std::string_view utf8, std::string& name) override {
    return FromUtf8(*page_, utf8, name);
  }

  void UseCodePage(const CodePage& page) override { page_ = &page; }

  std::int64_t FreeDiskSpace() override {
    ULARGE_INTEGER available{};
    if (!GetDiskFreeSpaceExW(nullptr, &available, nullptr, nullptr)) return -1;
    return static_cast<std::int64_t>(available.QuadPart);
  }

  // A path of \\server\share, or on a drive that Windows maps to one.
  bool OnNetworkShare(const std::string& path) override {
    if (path.size() >= 2 && (path[0] == '/' || path[0] == '\\') &&
        (path[1] == '/' || path[1] == '\\')) {
      return true;
    }
    if (path.size() < 2 || path[1] != ':') return false;
    const char root[] = {path[0], ':', '\\', '\0'};
    return GetDriveTypeA(root) == DRIVE_REMOTE;
  }

  // A job object's limit on memory is not looked at: no run here has been seen under one.
  std::optional<std::uint64_t> AddressSpaceLeft() override { return std::nullopt; }

  std::int64_t FreeMemory() override {
    MEMORYSTATUSEX status{};
    status.dwLength = sizeof status;
    if (!GlobalMemoryStatusEx(&status)) return 0;
    return static_cast<std::int64_t>(status.ullAvailPhys);
  }

  bool ConsoleIsTerminal() override { return terminal_; }

  // Line ends go out as CR LF, the Windows convention for text on a console and in a log.
  HostError ConsoleWrite(std::string_view bytes) override {
    if (terminal_) return WriteConsole(bytes);
    const std::string text = WithCrLf(bytes);
    return WriteAll(stdout_, text.data(), text.size(), true);
  }

  HostError ErrorWrite(std::string_view bytes) override {
    const std::string text = WithCrLf(bytes);
    return WriteAll(GetStdHandle(STD_ERROR_HANDLE), text.data(), text.size(), true);
  }

  static std::string WithCrLf(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 16);
    for (const char c : bytes) {
      // A line that already ends in CR LF (the list lines of --suggest) keeps its one CR.
      if (c == '\n' && (text.empty() || text.back() != '\r')) text.push_back('\r');
      text.push_back(c);
    }
    return text;
  }

  std::uint64_t MonotonicMillis() override { return GetTickCount64(); }

  std::int64_t WallClock() override {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    return UnixSeconds(now);
  }

  // The zone's rule for the date of utc, summer time included, as DIR dates a file.
  std::int64_t LocalOffset(std::int64_t utc) override {
    constexpr std::int64_t kStepsPerSecond = 10'000'000;
    constexpr std::int64_t kEpochSteps = 116'444'736'000'000'000;  // 1601 to 1970
    constexpr std::int64_t kLastSecond = 900'000'000'000;  // far past any FILETIME a file holds
    if (utc < -kEpochSteps / kStepsPerSecond || utc > kLastSecond) return 0;
    const auto steps = static_cast<std::uint64_t>(utc * kStepsPerSecond + kEpochSteps);
    FILETIME file_time{static_cast<DWORD>(steps & 0xFFFFFFFFU), static_cast<DWORD>(steps >> 32)};
    SYSTEMTIME universal{};
    SYSTEMTIME local{};
    FILETIME local_time{};
    if (!FileTimeToSystemTime(&file_time, &universal) ||
        !SystemTimeToTzSpecificLocalTime(nullptr, &universal, &local) ||
        !SystemTimeToFileTime(&local, &local_time)) {
      return 0;
    }
    return UnixSeconds(local_time) - UnixSeconds(file_time);
  }

  bool BreakRequested() override { return g_break; }

  // A console event arrives on a thread of its own and cancels the main thread's blocked call.
  void BlockBreaks() override {}

  [[noreturn]] void Exit(int status) override { ExitProcess(static_cast<UINT>(status)); }

 private:
  // A file write that a break's cancel met goes on; a console write is cut short, as a blocked
  // one must be (a full pipe), and the run ends there.
  static bool Retry(DWORD error, bool console) {
    return error == ERROR_OPERATION_ABORTED && g_break && !console;
  }

  static HostError WriteAll(HANDLE h, const char* data, std::size_t length, bool console = false) {
    while (length > 0) {
      const DWORD ask = length > (1u << 30) ? (1u << 30) : static_cast<DWORD>(length);
      DWORD n = 0;
      const bool written = WriteFile(h, data, ask, &n, nullptr) != 0;
      const DWORD error = GetLastError();
      data += n;
      length -= n;
      if (!written && !Retry(error, console)) return FromWin32(error);
      if (written && n == 0) return HostError::kIo;
    }
    return HostError::kNone;
  }

  // The console shows CP437 as the DOS screen did, whatever the console's own code page.
  HostError WriteConsole(std::string_view bytes) {
    std::wstring text;
    text.reserve(bytes.size() + 8);
    for (const wchar_t c : WideFromCp437(bytes)) {
      if (c == L'\n') text.push_back(L'\r');
      text.push_back(c);
    }
    const wchar_t* at = text.data();
    std::size_t left = text.size();
    while (left > 0) {
      const DWORD ask = left > 8192 ? 8192 : static_cast<DWORD>(left);
      DWORD n = 0;
      const bool written = WriteConsoleW(stdout_, at, ask, &n, nullptr) != 0;
      const DWORD error = GetLastError();
      at += n;
      left -= n;
      if (!written && !Retry(error, true)) return FromWin32(error);
      if (written && n == 0) return HostError::kIo;
    }
    return HostError::kNone;
  }

  static PathInfo StatWide(const std::wstring& wide) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(wide.c_str(), GetFileExInfoStandard, &data)) {
      return {LastError(), EntryKind::kMissing, 0};
    }
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        return {HostError::kNone, EntryKind::kDirectory, 0};
      }
      return {HostError::kNone, EntryKind::kRegular, SizeOf(data.nFileSizeHigh, data.nFileSizeLow),
              UnixSeconds(data.ftLastWriteTime)};
    }
    // A link: what it leads to counts.
    HANDLE h = CreateFileW(wide.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr, OPEN_EXISTING,
                           FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return {LastError(), EntryKind::kMissing, 0};
    PathInfo info{HostError::kNone, EntryKind::kOther, 0};
    KindOfHandle(h, info);
    CloseHandle(h);
    return info;
  }

  // The helper threads of the scan open and close lists beside the main thread.
  FileHandle Keep(HANDLE h) {
    const std::lock_guard lock(handles_mutex_);
    for (std::size_t i = 0; i < handles_.size(); ++i) {
      if (handles_[i] == INVALID_HANDLE_VALUE) {
        handles_[i] = h;
        return static_cast<FileHandle>(i);
      }
    }
    handles_.push_back(h);
    return static_cast<FileHandle>(handles_.size() - 1);
  }

  HANDLE Handle(FileHandle handle) {
    const std::lock_guard lock(handles_mutex_);
    if (handle < 0 || static_cast<std::size_t>(handle) >= handles_.size()) {
      return INVALID_HANDLE_VALUE;
    }
    return handles_[static_cast<std::size_t>(handle)];
  }

  HANDLE stdout_ = INVALID_HANDLE_VALUE;
  // The board's code page (CODEPAGE), through which the program's names reach the wide ones.
  const CodePage* page_ = &CodePageOf(kDefaultCodePage);
  bool terminal_ = false;
  std::mutex handles_mutex_;
  std::vector<HANDLE> handles_;
  unsigned temp_count_ = 0;
};

}  // namespace

Host& SystemHost() {
  static Win32Host host;
  return host;
}

std::wstring Win32ApiPath(const std::string& host_path) {
  return ApiPath(host_path, CodePageOf(kDefaultCodePage));
}

void RequestBreak() {
  if (g_break.exchange(true) || g_main_thread == nullptr) return;
  if (HANDLE canceller = CreateThread(nullptr, 0, CancelBlockedCalls, nullptr, 0, nullptr)) {
    CloseHandle(canceller);
  }
}

}  // namespace orbilex
