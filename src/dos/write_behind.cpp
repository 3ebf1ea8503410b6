/*
 * A single-slot handoff between two threads: Hand fills the slot and sets busy_, Run writes with
 * the mutex released and clears busy_, and Wait sleeps until then. Both directions share one
 * condition variable, so each waiter tests its own condition.
 */
#include "dos/write_behind.h"

#include <system_error>

namespace orbilex {

WriteBehind::~WriteBehind() {
  if (!thread_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    ending_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

bool WriteBehind::Start() {
  if (thread_.joinable()) return true;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void WriteBehind::Hand(FileHandle handle, const char* data, std::size_t length) {
  {
    std::lock_guard lock(mutex_);
    handle_ = handle;
    data_ = data;
    length_ = length;
    busy_ = true;
    result_ = HostError::kNone;
  }
  changed_.notify_all();
}

HostError WriteBehind::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !busy_; });
  const HostError result = result_;
  // Taking the result clears it, so a failure is reported by one Wait only.
  result_ = HostError::kNone;
  return result;
}

void WriteBehind::Run() {
  host_.BlockBreaks();  // a break is the main thread's to take
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return busy_ || ending_; });
    // busy_ is tested before leaving, so a buffer handed just before destruction is still written.
    if (!busy_) return;
    const FileHandle handle = handle_;
    const char* const data = data_;
    const std::size_t length = length_;
    lock.unlock();
    const HostError result = host_.Write(handle, data, length);
    lock.lock();
    result_ = result;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace orbilex
