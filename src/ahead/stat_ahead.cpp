#include "ahead/stat_ahead.h"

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
  const PathInfo info = host_.Stat(path);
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
          it->second.state = State::kRunning;
          --waiting_;
          path = queue_.front();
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
  auto it = asked_.find(path);
  if (it == asked_.end()) return std::nullopt;
  if (it->second.state == State::kWaiting) {
    it->second.state = State::kRunning;
    --waiting_;
    lock.unlock();
    Run(path);
    lock.lock();
    it = asked_.find(path);
  }
  done_.wait(lock, [&] { return it->second.state == State::kDone; });
  const PathInfo info = it->second.info;
  if (--it->second.uses == 0) asked_.erase(it);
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
  for (const DirEntry& entry : entries) {
    if (entry.kind == EntryKind::kRegular && !entry.size) regular_.insert(entry.name);
  }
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
