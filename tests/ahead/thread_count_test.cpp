#include "ahead/thread_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "host/host-fake.h"

namespace orbilex {
namespace {

TEST(ThreadCountTest, TheVariableWhenItIsACountElseTheCoresUpToEight) {
  const int cores =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kDefaultMostThreads);
  const struct {
    const char* value;  // nullptr: not set
    int expected;
  } cases[] = {
      {nullptr, cores},
      {"1", 1},
      {"2", 2},
      {"8", 8},
      {"64", 64},
      {"65", cores},
      {"0", cores},
      {"-2", cores},
      {"", cores},
      {"4x", cores},
      {" 4", cores},
      {"+4", cores},
      {"99999999999", cores},
  };
  for (const auto& c : cases) {
    FakeHost host;
    if (c.value != nullptr) host.SetEnvironment("ORBILEX_THREADS", c.value);
    EXPECT_EQ(ThreadCount(host), c.expected) << (c.value ? c.value : "(not set)");
  }
}

}  // namespace
}  // namespace orbilex
