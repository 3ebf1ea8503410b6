#include "ahead/stat_ahead.h"

#include <new>
#include <utility>

namespace orbilex {

void StatAhead::Ask(const std::string& path) {
  const std::lock_guard lock(mutex_);
  if (const auto it = asked_.find(path); it != asked_.end()) {
    ++it->second.uses;
    return;
  }
  if (asked_.size() >= kMostAsked) return;
  asked_.emplace(path, Asked{});
  queue_.push_back(path);
  ++waiting_;
}

void StatAhead::Run(const std::string& path) {
  std::optional<PathInfo> info;
  try {
    info = host_.Stat(path);
  } catch (const std::bad_alloc&) {
    // No answer: the lookup makes the stat itself, where a shortage ends its reading.
  }
  {
    const std::lock_guard lock(mutex_);
    Asked& asked = asked_.at(path);
    asked.info = info;
    asked.state = State::kDone;
  }
  done_.notify_all();
}

bool StatAhead::Serve() {
  constexpr int kBatch = 8;
  bool served = false;
  for (int i = 0; i < kBatch && !closed_; ++i) {
    std::string path;
    {
      const std::lock_guard lock(mutex_);
      while (!queue_.empty() && path.empty()) {
        const auto it = asked_.find(queue_.front());
        if (it != asked_.end() && it->second.state == State::kWaiting) {
          path = queue_.front();  // copied before the state changes: a copy may throw
          it->second.state = State::kRunning;
          --waiting_;
        }
        queue_.pop_front();
      }
    }
    if (path.empty()) break;
    Run(path);
    served = true;
  }
  return served;
}

std::optional<PathInfo> StatAhead::Take(const std::string& path) {
  std::unique_lock lock(mutex_);
  const auto it = asked_.find(path);
  if (it == asked_.end()) return std::nullopt;
  // Other threads ask on while this one waits: the table may grow, which moves no entry but
  // may leave an iterator behind. The entry is held by its address, and only the last of its
  // lookups erases it.
  Asked& asked = it->second;
  if (asked.state == State::kWaiting) {
    asked.state = State::kRunning;
    --waiting_;
    lock.unlock();
    Run(path);
    lock.lock();
  }
  done_.wait(lock, [&] { return asked.state == State::kDone; });
  const std::optional<PathInfo> info = asked.info;
  if (--asked.uses == 0) asked_.erase(path);
  return info;
}

PathInfo StatAheadHost::Stat(const std::string& path) {
  if (const std::optional<PathInfo> info = ahead_.Take(path)) return *info;
  return inner().Stat(path);
}

HostError ScoutHost::ListDirectory(const std::string& path, std::vector<DirEntry>& entries) {
  const HostError error = inner().ListDirectory(path, entries);
  listed_ = path;
  regular_.clear();
  // A node holds its link, its hash and the string; a name longer than the string's own room
  // takes a block of its own.
  constexpr std::size_t kNode = 2 * sizeof(void*) + sizeof(std::string) + 16;
  constexpr std::size_t kShortName = 15;
  names_bytes_ = 0;
  for (const DirEntry& entry : entries) {
    if (entry.kind == EntryKind::kRegular && !entry.size) {
      regular_.insert(entry.name);
      names_bytes_ += kNode + (entry.name.size() > kShortName ? entry.name.size() + 17 : 0);
    }
  }
  names_bytes_ += regular_.bucket_count() * sizeof(void*);
  return error;
}

PathInfo ScoutHost::Stat(const std::string& path) {
  const auto slash = path.rfind('/');
  if (slash != std::string::npos && slash == listed_.size() &&
      path.compare(0, slash, listed_) == 0 && regular_.count(path.substr(slash + 1)) > 0) {
    ahead_.Ask(path);
    return {HostError::kNone, EntryKind::kRegular, 0, 0};
  }
  return inner().Stat(path);
}

}  // namespace orbilex
