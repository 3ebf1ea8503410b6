#include "ahead/thread_count.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <thread>

#include "host/host.h"

namespace orbilex {

namespace {

constexpr const char* kThreadsVariable = "ORBILEX_THREADS";

std::optional<int> AskedThreadCount(std::string_view asked) {
  int n = 0;
  const char* end = asked.data() + asked.size();
  const auto [at, error] = std::from_chars(asked.data(), end, n);
  if (error == std::errc() && at == end && n >= 1 && n <= kMostThreads) return n;
  return std::nullopt;
}

}  // namespace

int ThreadCount(Host& host) {
  if (const auto asked = host.Environment(kThreadsVariable)) {
    if (const std::optional<int> n = AskedThreadCount(*asked)) return *n;
  }
  const auto cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, kDefaultMostThreads);
}

std::optional<std::string> UnusableThreadCount(Host& host) {
  std::optional<std::string> asked = host.Environment(kThreadsVariable);
  if (!asked || asked->empty() || AskedThreadCount(*asked)) return std::nullopt;
  return asked;
}

}  // namespace orbilex
