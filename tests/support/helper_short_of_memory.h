#pragma once

#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "host/forwarding_host.h"
#include "host/host-fake.h"

namespace orbilex::testing {

// Memory that runs out on threads other than the one that made the host: the nth listing or
// stat (op) made there throws std::bad_alloc; the making thread's own calls succeed.
class HelperShortOfMemoryHost final : public ForwardingHost {
 public:
  HelperShortOfMemoryHost(Host& inner, FakeHost::Op op, int nth)
      : ForwardingHost(inner), caller_(std::this_thread::get_id()), op_(op), nth_(nth) {}
  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override {
    Count(FakeHost::Op::kListDirectory);
    return ForwardingHost::ListDirectory(path, entries);
  }
  PathInfo Stat(const std::string& path) override {
    Count(FakeHost::Op::kStat);
    return ForwardingHost::Stat(path);
  }

 private:
  void Count(FakeHost::Op op) {
    if (op != op_ || std::this_thread::get_id() == caller_) return;
    const std::lock_guard lock(mutex_);
    if (++calls_ == nth_) throw std::bad_alloc();
  }
  const std::thread::id caller_;
  const FakeHost::Op op_;
  const int nth_;
  std::mutex mutex_;
  int calls_ = 0;
};

}  // namespace orbilex::testing
