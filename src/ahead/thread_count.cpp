#include "ahead/thread_count.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <thread>

#include "host/host.h"

namespace orbilex {

int ThreadCount(Host& host) {
  if (const auto asked = host.Environment("ORBILEX_THREADS")) {
    int n = 0;
    const char* end = asked->data() + asked->size();
    const auto [at, error] = std::from_chars(asked->data(), end, n);
    if (error == std::errc() && at == end && n >= 1 && n <= kMostThreads) return n;
  }
  const auto cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores, 1, kDefaultMostThreads);
}

}  // namespace orbilex
