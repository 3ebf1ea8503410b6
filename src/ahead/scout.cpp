/*
 * Paces the scout's thread against the real reading: Follow and Finish publish progress under the
 * mutex, and MayRead blocks once the scout is kLead lines ahead.
 */
#include "ahead/scout.h"

#include <utility>

namespace orbilex {

Scout::Scout(std::unique_ptr<Host> host, std::shared_ptr<StatAhead> ahead, const Settings& settings,
             const AreaTable& areas, int k)
    : base_(std::move(host)),
      ahead_(std::move(ahead)),
      host_(*base_, *ahead_),
      dos_(host_),
      scan_(dos_, settings, areas, k) {
  dos_.SetRelief([this] {
    short_of_room_ = true;
    return false;
  });
}

bool Scout::MayRead() {
  if (finished_) return false;
  if (read_ < followed_.load(std::memory_order_relaxed) + kLead) return true;
  std::unique_lock lock(mutex_);
  moved_.wait(lock, [&] { return finished_ || read_ < followed_ + kLead; });
  return !finished_;
}

void Scout::Follow(std::size_t line) {
  {
    // Without the lock, the store and notify could fall between MayRead's test and its sleep, and
    // the wakeup would be lost.
    const std::lock_guard lock(mutex_);
    followed_ = line;
  }
  moved_.notify_all();
}

void Scout::Finish() {
  {
    const std::lock_guard lock(mutex_);
    finished_ = true;
  }
  moved_.notify_all();
}

}  // namespace orbilex
