#include "ahead/thread_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>

#include "board/area_table.h"
#include "host/host-fake.h"

namespace orbilex {
namespace {

// An unusable value is passed by, and said: UnusableThreadCount gives it back for the warning.
TEST(ThreadCountTest, TheVariableWhenItIsACountElseTheCoresUpToEight) {
  const int cores =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kDefaultMostThreads);
  const struct {
    const char* value;  // nullptr: not set
    int expected;
    bool unusable;
  } cases[] = {
      {nullptr, cores, false},
      {"1", 1, false},
      {"2", 2, false},
      {"8", 8, false},
      {"64", 64, false},
      {"65", cores, true},
      {"0", cores, true},
      {"-2", cores, true},
      {"", cores, false},  // as if unset
      {"4x", cores, true},
      {" 4", cores, true},
      {"+4", cores, true},
      {"abc", cores, true},
      {"99999999999", cores, true},
  };
  for (const auto& c : cases) {
    FakeHost host;
    if (c.value != nullptr) host.SetEnvironment("ORBILEX_THREADS", c.value);
    const char* shown = c.value ? c.value : "(not set)";
    EXPECT_EQ(ThreadCount(host), c.expected) << shown;
    const std::optional<std::string> unusable = UnusableThreadCount(host);
    EXPECT_EQ(unusable.has_value(), c.unusable) << shown;
    if (unusable) {
      EXPECT_EQ(*unusable, c.value);
    }
  }
}

// Lookups on a network share wait on the network: the default rises to 32 where one area's
// directory (a drive mapped there included) lies on one; ORBILEX_THREADS still wins.
TEST(ThreadCountTest, AnAreaOnANetworkShareRaisesTheDefault) {
  const int cores =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kDefaultMostThreads);
  const struct {
    const char* path;
    const char* threads;  // nullptr: not set
    int expected;
  } cases[] = {
      {"/local/files", nullptr, cores},
      {"/net/files", nullptr, kNetworkMostThreads},
      {"/net/files/not/made/yet", nullptr, kNetworkMostThreads},
      {"N:\\FILES", nullptr, kNetworkMostThreads},
      {"\\net\\files", nullptr, kNetworkMostThreads},
      {"/net/files", "3", 3},
      {"/net/files", "junk", kNetworkMostThreads},
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.AddDirectory("/local/files");
    host.AddDirectory("/net/files");
    host.AddNetworkShare("/net");
    host.SetEnvironment("ORBILEX_DRIVE_N", "/net");
    if (c.threads != nullptr) host.SetEnvironment("ORBILEX_THREADS", c.threads);
    AreaTable areas;
    areas.Prepare();
    areas.AddPath("/local/files");
    areas.AddPath(c.path);
    EXPECT_EQ(ThreadCount(host, areas), c.expected) << c.path;
  }
}

// Under a tight limit on address space the run is the one-thread run, whatever is asked or
// wherever the areas lie: threads would take room the writer may need.
TEST(ThreadCountTest, LittleAddressSpaceLeftIsOneThread) {
  const int cores =
      std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kDefaultMostThreads);
  const std::uint64_t mib = 1024 * 1024;
  const struct {
    std::optional<std::uint64_t> left;
    const char* threads;  // nullptr: not set
    bool on_share;
    int expected;
  } cases[] = {
      {std::nullopt, "16", false, 16},
      {1024 * mib, "16", false, 16},
      {256 * mib, nullptr, true, kNetworkMostThreads},
      {255 * mib, "16", false, 1},
      {40 * mib, nullptr, false, 1},
      {40 * mib, nullptr, true, 1},
      {1024 * mib, nullptr, false, cores},
  };
  for (const auto& c : cases) {
    FakeHost host;
    host.AddDirectory("/files");
    if (c.on_share) host.AddNetworkShare("/files");
    host.SetAddressSpaceLeft(c.left);
    if (c.threads != nullptr) host.SetEnvironment("ORBILEX_THREADS", c.threads);
    AreaTable areas;
    areas.Prepare();
    areas.AddPath("/files");
    const std::string shown = (c.left ? std::to_string(*c.left / mib) + " MiB" : "no limit") +
                              ", ORBILEX_THREADS=" + (c.threads ? c.threads : "(not set)");
    EXPECT_EQ(ThreadCount(host, areas), c.expected) << shown;
  }
}

}  // namespace
}  // namespace orbilex
