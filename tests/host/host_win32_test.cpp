// SPDX-License-Identifier: MIT
// The Win32 host on the system it is built for, in a directory of its own under the temporary
// directory. Files are made and looked at with the wide Win32 calls, not through the host.
#include <gtest/gtest.h>
#include <windows.h>
#include <winioctl.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "dos/dos.h"
#include "dos/text_file.h"
#include "host/host-win32.h"
#include "host/host.h"
#include "host/wide_names.h"

namespace orbilex {
namespace {

// Empties dir depth first, since RemoveDirectoryW takes an empty directory only. Errors are passed
// over: what cannot be deleted stays behind.
void RemoveTree(const std::wstring& dir) {
  WIN32_FIND_DATAW data{};
  HANDLE search = FindFirstFileW((dir + L"\\*").c_str(), &data);
  if (search != INVALID_HANDLE_VALUE) {
    do {
      const std::wstring name = data.cFileName;
      // Following "." would lead into the same directory again without end, and ".." out of the
      // tree.
      if (name == L"." || name == L"..") continue;
      const std::wstring path = dir + L"\\" + name;
      // DeleteFileW refuses a read-only file, and the tests make one.
      SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        RemoveTree(path);
      } else {
        DeleteFileW(path.c_str());
      }
    } while (FindNextFileW(search, &data));
    FindClose(search);
  }
  RemoveDirectoryW(dir.c_str());
}

// Gives a test an empty directory of its own and two spellings of the paths in it: Wide for direct
// Win32 calls, Host for calls through the host. What a test sets up with the one it can thus look
// at with the other.
class Win32HostTest : public ::testing::Test {
 protected:
  Win32HostTest() : host_(SystemHost()) {
    wchar_t temp[MAX_PATH + 1];
    const DWORD n = GetTempPathW(MAX_PATH + 1, temp);
    // Counts the fixtures made in this process; together with the process id it keeps apart the
    // directories of tests and of test programs that run side by side.
    static int count = 0;
    root_ = std::wstring(temp, n) + L"orbilex-test-" + std::to_wstring(GetCurrentProcessId()) +
            L"-" + std::to_wstring(++count);
    CreateDirectoryW(root_.c_str(), nullptr);
    std::string bytes;
    Cp437FromWide(root_, bytes);
    dir_ = bytes;  // with the host's "\" inside; the DOS layer adds "/" after it
  }
  // The prefix lifts the MAX_PATH limit, without which the deep trees some tests build could not
  // be removed.
  ~Win32HostTest() override { RemoveTree(L"\\\\?\\" + root_); }

  std::wstring Wide(const std::wstring& name) const { return root_ + L"\\" + name; }
  std::string Host(const std::string& name) const { return dir_ + "/" + name; }

  void MakeFile(const std::wstring& name, const std::string& content, DWORD attributes = 0) {
    // Opened without sharing, so the handle must be closed before the host can read the file.
    HANDLE h = CreateFileW(Wide(name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    // In a helper, ASSERT leaves the helper and not the test, which goes on without the file.
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    WriteFile(h, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
    CloseHandle(h);
    if (attributes != 0) SetFileAttributesW(Wide(name).c_str(), attributes);
  }
  void MakeDirectory(const std::wstring& name) { CreateDirectoryW(Wide(name).c_str(), nullptr); }

  // Reads until a call fails or gives no bytes. A read error is not reported here; it shows as
  // content that is too short.
  std::string Content(const std::string& host_path) {
    FileHandle h = -1;
    EXPECT_EQ(host_.OpenRead(host_path, h), HostError::kNone) << host_path;
    std::string content;
    char buffer[7];  // small, so that reading goes on over several calls
    std::size_t got = 0;
    while (host_.Read(h, buffer, sizeof buffer, got) == HostError::kNone && got > 0) {
      content.append(buffer, got);
    }
    host_.Close(h);
    return content;
  }

  std::vector<std::string> Names(const std::string& host_dir) {
    std::vector<DirEntry> entries;
    EXPECT_EQ(host_.ListDirectory(host_dir, entries), HostError::kNone);
    std::vector<std::string> names;
    for (const auto& e : entries) names.push_back(e.name);
    // The order of a directory read is not fixed. Sorting goes by bytes, so capitals come first:
    // "NEW.BBS" stands before "allfiles.bbs".
    std::sort(names.begin(), names.end());
    return names;
  }

  // One host shared by the tests, so a code page set on it must be set back by the test that
  // changed it.
  orbilex::Host& host_;
  std::wstring root_;
  std::string dir_;
};

TEST_F(Win32HostTest, FilesAreWrittenAndReadAsBytes) {
  FileHandle h = -1;
  std::string temp;
  ASSERT_EQ(host_.CreateTemp(dir_, h, temp), HostError::kNone);
  EXPECT_EQ(temp.rfind(dir_ + "/.orbilex-", 0), 0u) << temp;
  // The length is given because the text holds a NUL. 0x1A, the end-of-file mark of text mode, and
  // the lone LF would show any translation of the bytes.
  const std::string bytes("line\r\nlf\n\x1A\xFF\x00\x82 end", 17);
  ASSERT_EQ(host_.Write(h, bytes.data(), bytes.size()), HostError::kNone);
  // Keeps the bytes up to and including 0x1A. Were the write position left at 17, the next write
  // would leave a gap of zeros behind them.
  ASSERT_EQ(host_.Truncate(h, 10), HostError::kNone);
  ASSERT_EQ(host_.Write(h, "XY", 2), HostError::kNone);  // goes on at the new end
  ASSERT_EQ(host_.Close(h), HostError::kNone);
  EXPECT_EQ(Content(temp), bytes.substr(0, 10) + "XY");
  EXPECT_NE(host_.Close(h), HostError::kNone);  // closed already
}

TEST_F(Win32HostTest, TemporaryFilesAreUniqueAndRemovable) {
  FileHandle a = -1, b = -1;
  std::string path_a, path_b;
  ASSERT_EQ(host_.CreateTemp(dir_, a, path_a), HostError::kNone);
  // The first file is still open here, so neither its name nor its handle may be given out again.
  ASSERT_EQ(host_.CreateTemp(dir_, b, path_b), HostError::kNone);
  EXPECT_NE(path_a, path_b);
  EXPECT_NE(a, b);
  host_.Close(a);
  host_.Close(b);
  host_.Remove(path_a);
  host_.Remove(path_b);
  EXPECT_TRUE(Names(dir_).empty());
  FileHandle c = -1;
  std::string path_c;
  // A missing directory is told apart from a missing file, for which the error would be kNotFound.
  EXPECT_EQ(host_.CreateTemp(Host("NOPE"), c, path_c), HostError::kNotDirectory);
}

TEST_F(Win32HostTest, ReplaceKeepsTheStoredNameAndAttributes) {
  MakeFile(L"allfiles.bbs", "old", FILE_ATTRIBUTE_ARCHIVE);
  FileHandle h = -1;
  std::string temp;
  ASSERT_EQ(host_.CreateTemp(dir_, h, temp), HostError::kNone);
  host_.Write(h, "new", 3);
  host_.Close(h);
  // The path differs from the stored name in case alone, so both mean one file on a volume that
  // ignores case; the replacement must take over the old spelling.
  ASSERT_EQ(host_.Replace(temp, Host("ALLFILES.BBS")), HostError::kNone);
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"allfiles.bbs"});
  EXPECT_EQ(Content(Host("allfiles.bbs")), "new");
  EXPECT_TRUE(GetFileAttributesW(Wide(L"allfiles.bbs").c_str()) & FILE_ATTRIBUTE_ARCHIVE);
  // No file there yet: the new one is named as the path spells it.
  ASSERT_EQ(host_.CreateTemp(dir_, h, temp), HostError::kNone);
  host_.Close(h);
  ASSERT_EQ(host_.Replace(temp, Host("NEW.BBS")), HostError::kNone);
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"NEW.BBS", "allfiles.bbs"}));
}

// A listing that is a symbolic link is replaced through it: the link stays a link and its target
// takes the new listing. Skipped where no link can be made or followed (no privilege, Wine).
TEST_F(Win32HostTest, AListingThatIsASymbolicLinkIsReplacedThroughIt) {
  MakeDirectory(L"PUBLIC");
  MakeFile(L"PUBLIC\\allfiles.bbs", "old");
  constexpr DWORD kUnprivileged = 0x2;  // SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
  if (!CreateSymbolicLinkW(Wide(L"ALLFILES.BBS").c_str(), Wide(L"PUBLIC\\allfiles.bbs").c_str(),
                           kUnprivileged)) {
    GTEST_SKIP() << "no symbolic link could be made here (error " << GetLastError() << ")";
  }
  // A call that reports success is not enough: without a reparse point there is no link for the
  // rest to test.
  if (!(GetFileAttributesW(Wide(L"ALLFILES.BBS").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT)) {
    GTEST_SKIP() << "the link made is no reparse point here";
  }
  if (!host_.Identify(Host("ALLFILES.BBS"))) {
    GTEST_SKIP() << "a link cannot be opened through here (Wine makes them, but does not follow)";
  }
  std::string final;
  ASSERT_EQ(host_.FinalPath(Host("ALLFILES.BBS"), final), HostError::kNone);
  // Compared by identity and not by text, as the resolved path may spell the same file in another
  // way.
  EXPECT_EQ(host_.Identify(final), host_.Identify(Host("PUBLIC/allfiles.bbs"))) << final;
  const std::size_t slash = final.rfind('/');
  ASSERT_NE(slash, std::string::npos) << final;
  FileHandle h = -1;
  std::string temp;
  // The temporary file is made beside the link's target, not beside the link, so the rename stays
  // within one directory.
  ASSERT_EQ(host_.CreateTemp(final.substr(0, slash), h, temp), HostError::kNone);
  host_.Write(h, "new", 3);
  host_.Close(h);
  ASSERT_EQ(host_.Replace(temp, final), HostError::kNone);
  // Had the replacement gone to the link's own name, a plain file would stand here and the target
  // would still hold "old".
  EXPECT_TRUE(GetFileAttributesW(Wide(L"ALLFILES.BBS").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT);
  EXPECT_EQ(Content(Host("PUBLIC/allfiles.bbs")), "new");
}

TEST_F(Win32HostTest, ListingGivesKindsSizesAndCodePage437Names) {
  MakeFile(L"A.ZIP", "0123456789");
  MakeFile(L"caf\x00E9.zip", "x");
  // No byte of code page 437 stands for this letter, so of the six entries made here five are
  // listed.
  MakeFile(L"\x4E2D.zip", "no CP437 name");
  MakeFile(L"HIDDEN.ZIP", "h", FILE_ATTRIBUTE_HIDDEN);
  MakeFile(L"SYSTEM.ZIP", "s", FILE_ATTRIBUTE_SYSTEM);
  MakeDirectory(L"SUB");
  std::vector<DirEntry> entries;
  ASSERT_EQ(host_.ListDirectory(dir_, entries), HostError::kNone);
  std::sort(entries.begin(), entries.end(),
            [](const DirEntry& x, const DirEntry& y) { return x.name < y.name; });
  // Must stop the test on a mismatch, as the loop below uses the same index for the table of five.
  ASSERT_EQ(entries.size(), 5u);
  const struct {
    std::string name;
    EntryKind kind;
    std::uint64_t size;
  } expected[] = {
      {"A.ZIP", EntryKind::kRegular, 10},      {"HIDDEN.ZIP", EntryKind::kOther, 0},
      {"SUB", EntryKind::kDirectory, 0},       {"SYSTEM.ZIP", EntryKind::kOther, 0},
      {"caf\x82.zip", EntryKind::kRegular, 1},
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].name, expected[i].name);
    EXPECT_EQ(entries[i].kind, expected[i].kind) << expected[i].name;
    // The zeros given for the other kinds are fillers and are not compared.
    if (expected[i].kind == EntryKind::kRegular) {
      EXPECT_EQ(entries[i].size.value_or(0), expected[i].size) << expected[i].name;
    }
  }
  // The name as listed must also open the file, so the translation has to work in both directions.
  EXPECT_EQ(Content(Host("caf\x82.zip")), "x");
  entries.clear();
  EXPECT_EQ(host_.ListDirectory(Host("SUB"), entries), HostError::kNone);
  EXPECT_TRUE(entries.empty());
  EXPECT_EQ(host_.ListDirectory(Host("NOPE"), entries), HostError::kNotDirectory);
  EXPECT_NE(host_.ListDirectory(Host("A.ZIP"), entries), HostError::kNone);
}

// With CODEPAGE 866 a Cyrillic name is the board's CP866 bytes, both ways; one outside CP866
// (a CP437 letter that 866 lacks) is then left out as a name no list could write.
TEST_F(Win32HostTest, NamesGoThroughTheBoardsCodePage) {
  MakeFile(L"\x0416\x0423\x0420\x041D\x0410\x041B.TXT", "journal");  // ЖУРНАЛ.TXT
  MakeFile(L"caf\x00E9.zip", "x");
  host_.UseCodePage(CodePageOf(866));
  std::vector<DirEntry> entries;
  const HostError listed = host_.ListDirectory(dir_, entries);
  const std::string content = Content(Host("\x86\x93\x90\x8D\x80\x8B.TXT"));
  std::string name;
  const bool named = host_.NameFromUtf8("\xD0\x96.TXT", name);  // Ж.TXT
  // Set back before the first ASSERT: a failed one leaves the test at once, and the tests after it
  // would run with code page 866.
  host_.UseCodePage(CodePageOf(437));
  ASSERT_EQ(listed, HostError::kNone);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].name, "\x86\x93\x90\x8D\x80\x8B.TXT");
  EXPECT_EQ(content, "journal");
  EXPECT_TRUE(named);
  EXPECT_EQ(name, "\x86.TXT");
}

// The last-write time in seconds since 1970, from the directory read and from a stat alike.
TEST_F(Win32HostTest, ModificationTimesAndTheWallClock) {
  MakeFile(L"OLD.ZIP", "old");
  const std::int64_t when = 1'700'000'000;  // 2023-11-14T22:13:20Z
  // A FILETIME counts steps of 100 ns from 1601, which is 11,644,473,600 seconds before 1970. Here
  // that makes 13,344,473,600 seconds, or 133,444,736,000,000,000 steps.
  const std::uint64_t steps = (static_cast<std::uint64_t>(when) + 11'644'473'600u) * 10'000'000u;
  // The first cast keeps the low 32 bits, the shift brings down the high ones.
  const FILETIME time{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
  HANDLE h = CreateFileW(Wide(L"OLD.ZIP").c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(SetFileTime(h, nullptr, nullptr, &time));
  // Closed before the directory is read, since its entry may show the old time while the handle is
  // open.
  CloseHandle(h);
  std::vector<DirEntry> entries;
  ASSERT_EQ(host_.ListDirectory(dir_, entries), HostError::kNone);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].modified, when);
  EXPECT_EQ(host_.Stat(Host("OLD.ZIP")).modified, when);
  EXPECT_GT(host_.WallClock(), when);
}

TEST_F(Win32HostTest, FailedOpeningsGiveTheHostErrors) {
  MakeFile(L"PLAIN.TXT", "p");
  MakeDirectory(L"DIR");
  // Kept open without sharing until the loop is over. Opening the file again then fails as busy,
  // while its kind can still be found out.
  HANDLE locked = CreateFileW(Wide(L"LOCKED.TXT").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(locked, INVALID_HANDLE_VALUE);
  const struct {
    std::string name;
    HostError open;
    EntryKind kind;
  } cases[] = {
      {"MISSING.TXT", HostError::kNotFound, EntryKind::kMissing},
      {"NODIR/MISSING.TXT", HostError::kNotDirectory, EntryKind::kMissing},
      {"PLAIN.TXT/MISSING.TXT", HostError::kNotDirectory, EntryKind::kMissing},
      {"DIR", HostError::kIsDirectory, EntryKind::kDirectory},
      {"LOCKED.TXT", HostError::kBusy, EntryKind::kRegular},
      {"plain.txt", HostError::kNone, EntryKind::kRegular},
  };
  // The last case finds PLAIN.TXT under a name in small letters. A file used as a directory counts
  // as a missing directory, not as a missing file.
  for (const auto& c : cases) {
    FileHandle h = -1;
    EXPECT_EQ(host_.OpenRead(Host(c.name), h), c.open) << c.name;
    if (c.open == HostError::kNone) host_.Close(h);
    EXPECT_EQ(host_.Stat(Host(c.name)).kind, c.kind) << c.name;
  }
  CloseHandle(locked);
  EXPECT_TRUE(host_.Writable(Host("PLAIN.TXT")));
  MakeFile(L"READONLY.TXT", "r", FILE_ATTRIBUTE_READONLY);
  EXPECT_FALSE(host_.Writable(Host("READONLY.TXT")));
  // Writable asks about a file that exists; it does not say whether one could be created.
  EXPECT_FALSE(host_.Writable(Host("MISSING.TXT")));
}

TEST_F(Win32HostTest, SizesBeyondFourGigabytes) {
  HANDLE h = CreateFileW(Wide(L"BIG.ISO").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD unused = 0;
  // Sparse, so that the volume need not hold four gigabytes for it. The result is not looked at,
  // as the size can be set without this too.
  DeviceIoControl(h, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &unused, nullptr);
  LARGE_INTEGER size{};
  // The low 32 bits are 5, so a size that lost its high half would come out as 5.
  size.QuadPart = (1LL << 32) + 5;
  SetFilePointerEx(h, size, nullptr, FILE_BEGIN);
  SetEndOfFile(h);
  CloseHandle(h);
  const PathInfo info = host_.Stat(Host("BIG.ISO"));
  EXPECT_EQ(info.kind, EntryKind::kRegular);
  EXPECT_EQ(info.size, (std::uint64_t{1} << 32) + 5);
  std::vector<DirEntry> entries;
  ASSERT_EQ(host_.ListDirectory(dir_, entries), HostError::kNone);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].size.value_or(0), (std::uint64_t{1} << 32) + 5);
}

TEST_F(Win32HostTest, PathsPastTheClassicLengthLimit) {
  std::wstring deep = root_;
  std::string host_deep = dir_;
  // Goes on to at least 520 characters, 22 more with each level. The levels are made one by one
  // because CreateDirectoryW creates just the last part of a path.
  while (deep.size() < 2 * MAX_PATH) {
    deep += L"\\A_LONG_DIRECTORY_NAME";
    host_deep += "/A_LONG_DIRECTORY_NAME";
    ASSERT_TRUE(CreateDirectoryW((L"\\\\?\\" + deep).c_str(), nullptr));
  }
  FileHandle h = -1;
  std::string temp;
  ASSERT_EQ(host_.CreateTemp(host_deep, h, temp), HostError::kNone);
  host_.Write(h, "deep", 4);
  host_.Close(h);
  ASSERT_EQ(host_.Replace(temp, host_deep + "/LIST.BBS"), HostError::kNone);
  EXPECT_EQ(host_.Stat(host_deep + "/LIST.BBS").size, 4u);
  EXPECT_EQ(Names(host_deep), std::vector<std::string>{"LIST.BBS"});
  EXPECT_EQ(Content(host_deep + "/LIST.BBS"), "deep");
}

TEST_F(Win32HostTest, DrivesEnvironmentAndFigures) {
  const DWORD drives = GetLogicalDrives();
  char absent = 0;
  for (char letter = 'Z'; letter >= 'A'; --letter) {
    // Bit 0 stands for A, so C is tested with 1 << 2, which is 4.
    if (drives & (1u << (letter - 'A'))) {
      EXPECT_EQ(host_.DriveRoot(letter), std::string{letter} + ":/");
    } else {
      absent = letter;
      EXPECT_EQ(host_.DriveRoot(letter), std::nullopt);
    }
  }
  // Makes sure that the branch for a missing drive ran at least once; the test needs one free
  // drive letter.
  ASSERT_NE(absent, 0);
  SetEnvironmentVariableW(L"ORBILEX_TEST_VALUE", L"caf\x00E9");
  EXPECT_EQ(host_.Environment("ORBILEX_TEST_VALUE"), "caf\x82");
  // An empty value is not the same as none: it must come back as an empty string, and the removal
  // below as nullopt.
  SetEnvironmentVariableW(L"ORBILEX_TEST_VALUE", L"");
  EXPECT_EQ(host_.Environment("ORBILEX_TEST_VALUE"), "");
  SetEnvironmentVariableW(L"ORBILEX_TEST_VALUE", nullptr);
  EXPECT_EQ(host_.Environment("ORBILEX_TEST_VALUE"), std::nullopt);
  EXPECT_GT(host_.FreeDiskSpace(), 0);
  EXPECT_GT(host_.FreeMemory(), 0);
  // Holds as the tests are ordered: those that request a break stand further down.
  EXPECT_FALSE(host_.BreakRequested());
}

TEST_F(Win32HostTest, NetworkAndLongPathsAsTheWin32CallsGetThem) {
  // A short network path has its slashes turned and gets no prefix.
  EXPECT_EQ(Win32ApiPath("//server/share/dir/FILES.BBS"), L"\\\\server\\share\\dir\\FILES.BBS");
  std::string tail;
  while (tail.size() < MAX_PATH) tail += "/A_LONG_DIRECTORY_NAME";
  // In the long form "UNC\" takes the place of the two leading backslashes.
  EXPECT_EQ(Win32ApiPath("//server/share" + tail),
            L"\\\\?\\UNC\\server\\share" + WidePath(tail, CodePageOf(437)));
  // A short relative path in a deep current directory: its full path is what is measured.
  std::wstring deep = root_;
  // Stops at 220 to 224 characters if the root is shorter than that. With a separator and the 51
  // characters of the relative path this passes 260, while the directory itself can still be made
  // and entered without a prefix.
  while (deep.size() < MAX_PATH - 40) {
    deep += L"\\DEEP";
    ASSERT_TRUE(CreateDirectoryW(deep.c_str(), nullptr));
  }
  wchar_t before[MAX_PATH + 1];
  GetCurrentDirectoryW(MAX_PATH + 1, before);
  ASSERT_TRUE(SetCurrentDirectoryW(deep.c_str()));
  const std::string relative = "A_NAME_THAT_TAKES_THE_PATH_PAST_THE_LIMIT/FILES.BBS";
  EXPECT_EQ(Win32ApiPath(relative),
            L"\\\\?\\" + deep + L"\\" + WidePath(relative, CodePageOf(437)));
  EXPECT_EQ(Win32ApiPath("SHORT"), L"SHORT");  // within the limit: as it stands
  // The current directory belongs to the whole process, and Windows does not remove a directory
  // that is in use as one, so the fixture could not clean up.
  SetCurrentDirectoryW(before);
}

// ORBILEX_DRIVE_X may name a directory whose name code page 437 cannot spell.
TEST_F(Win32HostTest, ADriveRootIsAHostPathNotCodePage437) {
  MakeDirectory(L"\x4E2D\x6587");
  MakeFile(L"\x4E2D\x6587\\FILES.BBS", "A.ZIP one\r\n");
  MakeFile(L"\x4E2D\x6587\\A.ZIP", "12345");
  // Set before the Dos object is made, and with the wide call, because the root cannot be written
  // in code page 437 bytes.
  SetEnvironmentVariableW(L"ORBILEX_DRIVE_X", Wide(L"\x4E2D\x6587").c_str());
  {
    Dos dos(host_);
    InputFile list(dos);
    ASSERT_EQ(list.OpenForReading("X:\\FILES.BBS"), 0);
    EXPECT_EQ(list.ReadLine().str(), "A.ZIP one");
    list.CloseFile();
    const FoundFile found = dos.paths().FindFile("X:\\", "A.ZIP");
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.size, 5u);
    OutputFile out(dos);
    out.CreateEmpty("X:\\ALLFILES.BBS");
    ASSERT_EQ(out.BeginAppending("X:\\ALLFILES.BBS"), 0);
    out.WriteText("listing");
    out.CloseFile();
    // An empty result means that no output failed to be put in place.
    EXPECT_FALSE(dos.outputs().Commit().has_value());
  }
  SetEnvironmentVariableW(L"ORBILEX_DRIVE_X", nullptr);
  // Looked at with the wide call, as no path in the host's bytes could name this directory.
  EXPECT_NE(GetFileAttributesW(Wide(L"\x4E2D\x6587\\ALLFILES.BBS").c_str()),
            INVALID_FILE_ATTRIBUTES);
}

// A break that came before the read began still cuts it short: the read of a pipe that never
// speaks returns, and the run can end with 255.
TEST_F(Win32HostTest, ABreakJustBeforeABlockingReadIsNotLost) {
  const std::wstring name = L"\\\\.\\pipe\\orbilex-test-" + std::to_wstring(GetCurrentProcessId());
  // The server end can write and the client end can read. Nothing is written to it, so the host's
  // read has no data to return with.
  HANDLE server = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE, 1, 4096,
                                   4096, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  FileHandle h = -1;
  ASSERT_EQ(host_.OpenRead("//./pipe/orbilex-test-" + std::to_string(GetCurrentProcessId()), h),
            HostError::kNone);
  RequestBreak();
  // Asking must not use the break up: the read below still has to see it.
  EXPECT_TRUE(host_.BreakRequested());
  std::atomic<bool> returned{false};
  std::thread watchdog([&] {  // a read that is never cut short gets data after 10 s, and fails
    for (int i = 0; i < 1000 && !returned; ++i) Sleep(10);
    if (!returned) {
      DWORD n = 0;
      // Lets a stuck read return with 4 bytes and no error, so the test fails instead of hanging.
      WriteFile(server, "late", 4, &n, nullptr);
    }
  });
  char buffer[16];
  std::size_t got = 0;
  const HostError read = host_.Read(h, buffer, sizeof buffer, got);
  // Set before the join, or the watchdog would sleep out its ten seconds. The join in turn comes
  // before the pipe is closed, as the watchdog may write to it.
  returned = true;
  watchdog.join();
  EXPECT_EQ(read, HostError::kInterrupted);
  EXPECT_EQ(got, 0u);
  host_.Close(h);
  CloseHandle(server);
}

// After a break the commit still puts the files in place: no cancel aborts a sync or a rename.
TEST_F(Win32HostTest, TheFinalReplaceAfterABreakIsNeverAborted) {
  RequestBreak();
  // The pauses spread the rounds over at least 150 ms, so a cancel that arrives late still finds
  // calls it could hit.
  for (int i = 0; i < 50; ++i) {
    FileHandle h = -1;
    std::string temp;
    ASSERT_EQ(host_.CreateTemp(dir_, h, temp), HostError::kNone);
    ASSERT_EQ(host_.Write(h, "new", 3), HostError::kNone);
    ASSERT_EQ(host_.Sync(h), HostError::kNone);
    ASSERT_EQ(host_.Close(h), HostError::kNone);
    ASSERT_EQ(host_.Replace(temp, Host("ALLFILES.BBS")), HostError::kNone) << i;
    Sleep(3);
  }
  // One name is left after fifty rounds: no temporary file stayed behind.
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"ALLFILES.BBS"});
}

// The DOS layer over the Win32 host: mapped drives whose directories are Windows paths.
TEST_F(Win32HostTest, DosPathsOverWindowsDirectories) {
  MakeDirectory(L"Sub");
  MakeFile(L"Sub\\Files.Bbs", "A.ZIP one\r\nB.ZIP two\r\n");
  MakeFile(L"Sub\\A.ZIP", "12345");
  // The mapped directory may end in a backslash or not; both forms must lead to the same files.
  for (const std::wstring& root : {root_, root_ + L"\\"}) {
    SetEnvironmentVariableW(L"ORBILEX_DRIVE_X", root.c_str());
    Dos dos(host_);
    InputFile list(dos);
    // The DOS path is in capitals, the names on disk are "Sub" and "Files.Bbs": the lookup goes by
    // letters, not by case.
    ASSERT_EQ(list.OpenForReading("X:\\SUB\\FILES.BBS"), 0);
    EXPECT_EQ(list.ReadLine().str(), "A.ZIP one");
    list.CloseFile();
    const FoundFile found = dos.paths().FindFile("x:\\sub\\", "a.*");
    EXPECT_EQ(found.status, 0);
    EXPECT_EQ(found.name, "A.ZIP");
    EXPECT_EQ(found.size, 5u);
    // A missing directory, a missing file in a directory that exists, and a directory opened as a
    // file give three different DOS errors.
    EXPECT_EQ(list.OpenForReading("X:\\NOPE\\FILES.BBS"), dos::kPathNotFound);
    EXPECT_EQ(list.OpenForReading("X:\\SUB\\NOPE.BBS"), dos::kFileNotFound);
    EXPECT_EQ(list.OpenForReading("X:SUB"), dos::kAccessDenied);
    std::string host_path;
    // The machine may have a drive Q, so the expected status is taken from its own drive mask.
    EXPECT_EQ(dos.paths().ResolvePath("Q:\\", host_path),
              GetLogicalDrives() & (1u << ('Q' - 'A')) ? 0 : dos::kPathNotFound);

    OutputFile out(dos);
    out.CreateEmpty("X:\\ALLFILES.BBS");
    ASSERT_EQ(out.BeginAppending("X:\\ALLFILES.BBS"), 0);
    out.WriteText("listing");
    out.WriteLineEnd();
    out.CloseFile();
    EXPECT_FALSE(dos.outputs().Commit().has_value());
    EXPECT_EQ(Content(Host("ALLFILES.BBS")), "listing\r\n");
    EXPECT_EQ(Names(dir_), (std::vector<std::string>{"ALLFILES.BBS", "Sub"}));
    // Removed so that the second round has to create the listing anew and cannot pass on what the
    // first one left.
    DeleteFileW(Wide(L"ALLFILES.BBS").c_str());
  }
  // The environment belongs to the process; left set, X: would stay mapped to a removed directory
  // in later tests.
  SetEnvironmentVariableW(L"ORBILEX_DRIVE_X", nullptr);
}

// A name written in UTF-8 reaches the disk through the code page 437 table, or not at all.
TEST_F(Win32HostTest, Utf8NamesPassThroughCodePage437) {
  std::string name;
  ASSERT_TRUE(host_.NameFromUtf8("m\xC3\xBCsik", name));
  // C3 BC is U+00FC, which code page 437 holds at 0x81. The file made below under its wide name
  // must be found by that byte.
  EXPECT_EQ(name, "m\x81sik");
  MakeFile(L"m\x00FCsik", "");
  EXPECT_EQ(host_.Stat(Host(name)).kind, EntryKind::kRegular);
  EXPECT_FALSE(host_.NameFromUtf8("\xE4\xB8\xAD", name));
}

}  // namespace
}  // namespace orbilex
