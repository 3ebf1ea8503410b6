// SPDX-License-Identifier: MIT
// orbilex over a slow host, for the benchmark only: the real host with a fixed delay added to
// every stat, directory read and list open, as a board on a network share pays them.
//
//   orbilex_bench_slow DELAY_MICROSECONDS [ORBILEX ARGUMENTS...]
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "driver/command_line.h"
#include "host/forwarding_host.h"
#include "host/host.h"

namespace {

class SlowHost final : public orbilex::ForwardingHost {
 public:
  SlowHost(orbilex::Host& inner, std::chrono::microseconds delay)
      : ForwardingHost(inner), delay_(delay) {}

  orbilex::HostError OpenRead(const std::string& path, orbilex::FileHandle& handle) override {
    std::this_thread::sleep_for(delay_);
    return inner().OpenRead(path, handle);
  }
  // Each call waits as on a share over the network, and says so.
  bool OnNetworkShare(const std::string&) override { return true; }
  orbilex::PathInfo Stat(const std::string& path) override {
    std::this_thread::sleep_for(delay_);
    return inner().Stat(path);
  }
  orbilex::HostError ListDirectory(const std::string& path,
                                   std::vector<orbilex::DirEntry>& entries) override {
    std::this_thread::sleep_for(delay_);
    return inner().ListDirectory(path, entries);
  }

 private:
  std::chrono::microseconds delay_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  static SlowHost host(orbilex::SystemHost(), std::chrono::microseconds(std::atol(argv[1])));
  orbilex::StartOrbilex(host, std::vector<std::string>(argv + 2, argv + argc));
}
