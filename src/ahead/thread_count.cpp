#include "ahead/thread_count.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <thread>

#include "board/area_table.h"
#include "host/host.h"

namespace orbilex {

namespace {

constexpr const char* kThreadsVariable = "ORBILEX_THREADS";

// Below this much address space left (a tight ulimit -v), the run is the one-thread run: the
// helpers' stacks, chunks and indexes and the formatting threads would take room the writer may
// need, and a run must never fail with threads where it succeeds with one.
constexpr std::uint64_t kRoomForThreads = std::uint64_t{256} * 1024 * 1024;

int WithinAddressSpace(Host& host, int threads) {
  const std::optional<std::uint64_t> left = host.AddressSpaceLeft();
  return left && *left < kRoomForThreads ? 1 : threads;
}

std::optional<int> AskedThreadCount(std::string_view asked) {
  int n = 0;
  const char* end = asked.data() + asked.size();
  const auto [at, error] = std::from_chars(asked.data(), end, n);
  if (error == std::errc() && at == end && n >= 1 && n <= kMostThreads) return n;
  return std::nullopt;
}

// Where a DOS path lies on the host, near enough to tell its file system: drive letters mapped,
// separators turned, nothing looked up (the host walks up to a directory that exists).
std::string RoughHostPath(Host& host, std::string_view dos_path) {
  std::string path;
  if (dos_path.size() >= 2 && dos_path[1] == ':') {
    const auto root =
        host.DriveRoot(static_cast<char>(std::toupper(static_cast<unsigned char>(dos_path[0]))));
    if (!root) return ".";
    path = *root + "/";
    dos_path.remove_prefix(2);
  }
  for (const char c : dos_path) path.push_back(c == '\\' ? '/' : c);
  return path.empty() ? "." : path;
}

}  // namespace

int ThreadCount(Host& host) {
  if (const auto asked = host.Environment(kThreadsVariable)) {
    if (const std::optional<int> n = AskedThreadCount(*asked)) return WithinAddressSpace(host, *n);
  }
  const auto cores = static_cast<int>(std::thread::hardware_concurrency());
  return WithinAddressSpace(host, std::clamp(cores, 1, kDefaultMostThreads));
}

int ThreadCount(Host& host, const AreaTable& areas) {
  if (const auto asked = host.Environment(kThreadsVariable); asked && AskedThreadCount(*asked)) {
    return ThreadCount(host);
  }
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    if (host.OnNetworkShare(RoughHostPath(host, areas.Slot(k).AreaPath))) {
      return WithinAddressSpace(host, kNetworkMostThreads);
    }
  }
  return ThreadCount(host);
}

std::optional<std::string> UnusableThreadCount(Host& host) {
  std::optional<std::string> asked = host.Environment(kThreadsVariable);
  if (!asked || asked->empty() || AskedThreadCount(*asked)) return std::nullopt;
  return asked;
}

}  // namespace orbilex
