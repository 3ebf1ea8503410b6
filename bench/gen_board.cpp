// SPDX-License-Identifier: MIT
// Writes a synthetic board for the benchmark:
//
//   orbilex_bench_gen_board BOARD_DIR AREAS FILES_PER_AREA [tree | shared]
//
// BOARD_DIR/ORBILEX.CFG turns every listing option on and names the areas C:\FILES\A001 ... (the
// run maps drive C: to BOARD_DIR). Each area directory files/aNNN holds FILES.BBS, whose names are
// in upper case, and the listed files in lower case as sparse files of realistic sizes; about one
// listed name in ten has no file. Descriptions are of realistic length, some wrapping and some
// with continuation lines. The files are dated relative to kBoardNow, the run's start that
// bench/run gives as SOURCE_DATE_EPOCH: most are months or years old, about one in fifty is of
// the last week. BOARD_DIR/NEWFILES.CFG is the same configuration with a new-files listing,
// BOARD_DIR/OUTPUTS.CFG the same with the UTF-8 listing, the HTML page and the JSON document.
// With "tree" the areas are not named one by one: one AREATREE line lists every directory under
// C:\FILES (MAXAREAS making room for them all), and up to 10,000 areas may be asked for.
// With "shared" every area lies over one directory, files/a001 with FILES_PER_AREA files: the
// others (a002 on) are links to it, each area reads the same list, and the list names one file
// in kSharedListEvery, each of them there (a huge upload directory that one list describes in
// part).
// Prints "<files that must be listed> <their bytes> <new files among them>".
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <random>
#include <string>
#include <string_view>

namespace {

constexpr std::array<std::string_view, 12> kStems = {"pkz", "arj", "tm",  "qmd", "bw",  "dsz",
                                                     "max", "fd",  "gus", "van", "ans", "doo"};
constexpr std::array<std::string_view, 8> kExtensions = {".zip", ".arj", ".lzh", ".exe",
                                                         ".txt", ".rar", ".arc", ".gif"};
// A few words carry code page 437 letters, which CAPS turns into capitals.
constexpr std::array<std::string_view, 40> kWords = {
    "utility", "archive",      "version",  "shareware", "freeware", "BBS",   "door",
    "game",    "modem",        "terminal", "program",   "update",   "fixes", "new",
    "the",     "for",          "with",     "and",       "a",        "of",    "registered",
    "DOS",     "OS/2",         "Windows",  "tool",      "graphics", "sound", "driver",
    "mail",    "FidoNet",      "nodelist", "editor",    "fast",     "small", "full-screen",
    "caf\x82", "r\x82sum\x82", "\x94l",    "support",   "menus"};

// A fixed seed, so every run benchmarks the same boards.
std::mt19937_64 g_random(0x0B1E);
// The areas are one tree's directories.
bool g_tree = false;
// The areas lie over one directory.
bool g_shared = false;
constexpr std::uint64_t kSharedListEvery = 15;

std::uint64_t Below(std::uint64_t n) { return g_random() % n; }

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "orbilex_bench_gen_board: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(2);
}

void MakeDirectory(const std::string& path) {
  if (mkdir(path.c_str(), 0777) != 0 && errno != EEXIST) Fail(path);
}

void WriteFile(const std::string& path, const std::string& content) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) Fail(path);
  if (std::fwrite(content.data(), 1, content.size(), f) != content.size()) Fail(path);
  if (std::fclose(f) != 0) Fail(path);
}

// The run's start that bench/run sets (SOURCE_DATE_EPOCH): 2026-01-01 00:00 UTC.
constexpr std::int64_t kBoardNow = 1767225600;
constexpr std::int64_t kDay = 86400;

void MakeSparseFile(const std::string& path, std::uint64_t size, std::int64_t modified) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0) Fail(path);
  if (ftruncate(fd, static_cast<off_t>(size)) != 0) Fail(path);
  const timespec times[2] = {{static_cast<time_t>(modified), 0},
                             {static_cast<time_t>(modified), 0}};
  if (futimens(fd, times) != 0) Fail(path);
  close(fd);
}

// Most files are old, as on a real board; one in fifty is of the last six days, so the
// new-files listing (seven days by default) is the usual small one.
std::int64_t ModificationTime() {
  if (Below(50) == 0) return kBoardNow - static_cast<std::int64_t>(Below(6 * kDay));
  return kBoardNow - 8 * kDay - static_cast<std::int64_t>(Below(3000 * kDay));
}

// Sizes spread evenly over the orders of magnitude from 100 bytes to 50 MB.
std::uint64_t FileSize() {
  const double exponent = 2.0 + 5.7 * static_cast<double>(Below(1000000)) / 1e6;
  return static_cast<std::uint64_t>(std::pow(10.0, exponent));
}

// Words up to about length characters.
std::string Words(std::size_t length) {
  std::string text;
  while (text.size() < length) {
    if (!text.empty()) text += ' ';
    text += kWords[Below(kWords.size())];
  }
  return text;
}

// A lower-case 8.3 name, unique in its area by its base-36 number.
std::string DiskName(std::uint64_t number) {
  std::string name(kStems[Below(kStems.size())]);
  std::string digits;
  for (int i = 0; i < 5; ++i) {
    digits.insert(digits.begin(), "0123456789abcdefghijklmnopqrstuvwxyz"[number % 36]);
    number /= 36;
  }
  return name + digits + std::string(kExtensions[Below(kExtensions.size())]);
}

std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

std::string AreaDirName(int area) {
  char name[16];
  std::snprintf(name, sizeof name, g_tree ? "a%05d" : "a%03d", area);
  return name;
}

std::string Configuration(int areas) {
  std::string cfg =
      "; Benchmark board: every listing option on\r\n"
      "ALLFNAME ALLFILES.BBS\r\n"
      "BANNERFILE BANNER.TXT\r\n"
      "COLORS ON\r\n"
      "BUILDAREAINDEX ON\r\n"
      "INDEXTITLE Every file area of the benchmark board\r\n"
      "SHOWBYTESAREA ON\r\n"
      "SBSTRING1 This area holds\r\n"
      "SBSTRING2 bytes in\r\n"
      "SBSTRING3 files\r\n"
      "SHOWESTIMATEDTIME ON\r\n"
      "EXTRACTFREEDOWN ON\r\n"
      "CAPS ON\r\n"
      "COLBEGINCOMMENT 22\r\n"
      "STRFORFILE Files\r\n"
      "STRFORDESC Description\r\n"
      "FILENAMECOLOR 1;33\r\n"
      "FILESIZECOLOR 0;36\r\n"
      "FILECOMMENTCOLOR 0;37\r\n"
      "SHOWBYTESCOLOR 1;32\r\n"
      "AREAHEADERCOLOR 1;34\r\n"
      "AREAINDEXCOLOR 1;35\r\n";
  if (g_tree) return cfg + "MAXAREAS " + std::to_string(areas) + "\r\nAREATREE C:\\FILES\r\n";
  for (int area = 1; area <= areas; ++area) {
    cfg += "AREAPATH C:\\FILES\\" + Upper(AreaDirName(area)) + "\r\n";
    cfg += "AREANAME Area " + std::to_string(area) + " - " + Words(20) + "\r\n";
  }
  return cfg;
}

struct Listed {
  std::uint64_t files = 0;
  std::uint64_t bytes = 0;
  std::uint64_t new_files = 0;
};

// One area: its directory with the files and the list that names them (with "shared", one in
// kSharedListEvery of them).
void WriteArea(const std::string& dir, int area, std::uint64_t files, Listed& listed) {
  MakeDirectory(dir);
  std::string list = " ========== Area " + std::to_string(area) + " ==========\r\n\r\n";
  for (std::uint64_t i = 0; i < files; ++i) {
    const std::string name = DiskName(i);
    if (g_shared && i % kSharedListEvery != 0) {
      MakeSparseFile(dir + "/" + name, FileSize(), ModificationTime());
      continue;
    }
    if (g_shared || Below(10) != 0) {
      const std::uint64_t size = FileSize();
      const std::int64_t modified = ModificationTime();
      MakeSparseFile(dir + "/" + name, size, modified);
      ++listed.files;
      listed.bytes += size;
      if (modified >= kBoardNow - 7 * kDay) ++listed.new_files;
    }
    std::string line = Upper(name);
    line.resize(12, ' ');
    line += ' ';
    if (Below(20) == 0) line += Below(2) == 0 ? "/T " : "/b ";
    line += Words(20 + Below(130));
    list += line + "\r\n";
    if (Below(10) < 3) {
      for (std::uint64_t n = 1 + Below(3); n > 0; --n) {
        list += std::string(13 + Below(20), ' ') + "| " + Words(20 + Below(40)) + "\r\n";
      }
    }
  }
  WriteFile(dir + "/FILES.BBS", list);
}

}  // namespace

int main(int argc, char** argv) {
  g_tree = argc == 5 && std::string_view(argv[4]) == "tree";
  g_shared = argc == 5 && std::string_view(argv[4]) == "shared";
  if (argc != 4 && !g_tree && !g_shared) {
    std::fprintf(stderr,
                 "usage: orbilex_bench_gen_board BOARD_DIR AREAS FILES_PER_AREA [tree | shared]\n");
    return 2;
  }
  const std::string board = argv[1];
  const int areas = std::atoi(argv[2]);
  const auto files = static_cast<std::uint64_t>(std::atoll(argv[3]));
  if (areas < 1 || areas > (g_tree ? 10000 : 100) || files < 1) {
    std::fprintf(stderr,
                 "orbilex_bench_gen_board: 1 to 100 areas (in a tree 10,000) of at "
                 "least one file\n");
    return 2;
  }
  MakeDirectory(board);
  MakeDirectory(board + "/files");
  const std::string configuration = Configuration(areas);
  WriteFile(board + "/ORBILEX.CFG", configuration);
  WriteFile(board + "/NEWFILES.CFG", configuration + "NEWFNAME NEWFILES.BBS\r\n");
  WriteFile(board + "/OUTPUTS.CFG", configuration +
                                        "UTF8FNAME ALLFILES.UTF\r\nHTMLFNAME ALLFILES.HTM\r\n"
                                        "JSONFNAME ALLFILES.JSN\r\n");
  WriteFile(board + "/BANNER.TXT", "Welcome to the benchmark board.\r\n" + Words(70) + "\r\n\r\n");
  Listed listed;
  if (g_shared) {
    WriteArea(board + "/files/" + AreaDirName(1), 1, files, listed);
    for (int area = 2; area <= areas; ++area) {
      const std::string link = board + "/files/" + AreaDirName(area);
      if (symlink(AreaDirName(1).c_str(), link.c_str()) != 0 && errno != EEXIST) Fail(link);
    }
    listed.files *= static_cast<std::uint64_t>(areas);
    listed.bytes *= static_cast<std::uint64_t>(areas);
    listed.new_files *= static_cast<std::uint64_t>(areas);
  } else {
    for (int area = 1; area <= areas; ++area) {
      WriteArea(board + "/files/" + AreaDirName(area), area, files, listed);
    }
  }
  std::printf("%llu %llu %llu\n", static_cast<unsigned long long>(listed.files),
              static_cast<unsigned long long>(listed.bytes),
              static_cast<unsigned long long>(listed.new_files));
  return 0;
}
