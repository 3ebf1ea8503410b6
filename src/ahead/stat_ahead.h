#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/forwarding_host.h"
#include "host/host.h"

namespace orbilex {

// The stats of one area's files, asked for ahead of the lookups that need them and made by
// whichever helper thread is free: one area's lookups then wait on many stats at once instead
// of one after the other, which is what a network share's latency asks for. A lookup takes its
// stat's answer from here (or makes the stat itself when no helper has started it yet); a path
// never asked for is stat'ed as usual. At most kMostAsked paths are held.
class StatAhead {
 public:
  static constexpr std::size_t kMostAsked = 8192;

  explicit StatAhead(Host& host) : host_(host) {}

  // Asks for path's stat.
  void Ask(const std::string& path);
  // The answer for path, or nothing when it was never asked for (or could not be made).
  std::optional<PathInfo> Take(const std::string& path);
  // Makes some of the stats asked for; false when none was waiting.
  bool Serve();
  bool HasWork() const { return waiting_ > 0 && !closed_; }
  // The area's reading has ended: what is still waiting is not made.
  void Close() { closed_ = true; }

 private:
  enum class State { kWaiting, kRunning, kDone };
  struct Asked {
    State state = State::kWaiting;
    std::optional<PathInfo> info;  // none when the stat could not be made
    int uses = 1;                  // lookups still to come for it
  };

  // Makes the stat of path, whose state the caller set to running.
  void Run(const std::string& path);

  Host& host_;
  std::mutex mutex_;  // the table and the queue
  std::condition_variable done_;
  std::unordered_map<std::string, Asked> asked_;
  std::deque<std::string> queue_;  // paths asked for, in order; those already run are skipped
  std::atomic<std::size_t> waiting_ = 0;
  std::atomic<bool> closed_ = false;
};

// The host of an area's lookups: stats come from the area's StatAhead.
class StatAheadHost final : public ForwardingHost {
 public:
  StatAheadHost(Host& inner, StatAhead& ahead) : ForwardingHost(inner), ahead_(ahead) {}
  PathInfo Stat(const std::string& path) override;

 private:
  StatAhead& ahead_;
};

// The host of the scout, a second reading of an area's list that runs ahead of the real one:
// the stat of a regular file that the directory last listed holds is asked for, not made, and
// answered as a regular file; everything else is done for real.
class ScoutHost final : public ForwardingHost {
 public:
  ScoutHost(Host& inner, StatAhead& ahead) : ForwardingHost(inner), ahead_(ahead) {}
  HostError ListDirectory(const std::string& path, std::vector<DirEntry>& entries) override;
  // The names kept of the listing count with its index.
  void ListingIndexed(std::size_t bytes) override { inner().ListingIndexed(bytes + names_bytes_); }
  PathInfo Stat(const std::string& path) override;

 private:
  StatAhead& ahead_;
  std::size_t names_bytes_ = 0;  // what regular_ holds, roughly
  std::string listed_;           // the directory last listed, and the names of its regular files
  std::unordered_set<std::string> regular_;
};

}  // namespace orbilex
