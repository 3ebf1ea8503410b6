// SPDX-License-Identifier: MIT
// The floor of the benchmark: the cost of only reading what a run over the board reads.
//
//   orbilex_bench_floor BOARD_DIR
//
// For every area directory under BOARD_DIR/files: reads FILES.BBS to its end and lists the
// directory with the size of every entry (as `cat` of the lists and `find DIR -printf '%s %f\n'`
// would), and nothing more. Prints "<entries> <their bytes> <list bytes>", so that no work can
// be left out.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::uint64_t g_entries = 0;
std::uint64_t g_bytes = 0;
std::uint64_t g_list_bytes = 0;

bool ReadList(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  std::vector<char> buffer(64 * 1024);
  ssize_t n = 0;
  while ((n = read(fd, buffer.data(), buffer.size())) > 0) {
    g_list_bytes += static_cast<std::uint64_t>(n);
  }
  close(fd);
  return n == 0;
}

bool ListWithSizes(const std::string& path) {
  DIR* dir = opendir(path.c_str());
  if (dir == nullptr) return false;
  while (const dirent* e = readdir(dir)) {
    if (e->d_name[0] == '.') continue;
    struct stat st {};
    if (fstatat(dirfd(dir), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    ++g_entries;
    g_bytes += static_cast<std::uint64_t>(st.st_size);
  }
  closedir(dir);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: orbilex_bench_floor BOARD_DIR\n");
    return 2;
  }
  const std::string files = std::string(argv[1]) + "/files";
  DIR* top = opendir(files.c_str());
  if (top == nullptr) {
    std::perror(files.c_str());
    return 2;
  }
  std::vector<std::string> areas;
  while (const dirent* e = readdir(top)) {
    if (e->d_name[0] != '.') areas.push_back(files + "/" + e->d_name);
  }
  closedir(top);
  for (const std::string& area : areas) {
    if (!ReadList(area + "/FILES.BBS") || !ListWithSizes(area)) {
      std::perror(area.c_str());
      return 2;
    }
  }
  std::printf("%llu %llu %llu\n", static_cast<unsigned long long>(g_entries),
              static_cast<unsigned long long>(g_bytes),
              static_cast<unsigned long long>(g_list_bytes));
  return 0;
}
