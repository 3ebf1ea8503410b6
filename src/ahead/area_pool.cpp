#include "ahead/area_pool.h"

#include <chrono>
#include <utility>

#include "ahead/budget_host.h"
#include "ahead/scout.h"
#include "dos/dos.h"
#include "host/host.h"
#include "scan/area_scan.h"

namespace orbilex {
namespace {

constexpr auto kBreakPoll = std::chrono::milliseconds(20);

}  // namespace

AreaPool::AreaPool(Host& host, const Settings& settings, const AreaTable& areas, int helpers,
                   std::size_t budget)
    : host_(host),
      settings_(settings),
      areas_(areas),
      serial_(host.SerialHelpers()),
      ahead_(2 * helpers),
      helper_count_(helpers),
      budget_(budget) {
  helpers_.reserve(static_cast<std::size_t>(helpers));
  for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Helper(); });
}

AreaPool::~AreaPool() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

AreaPool::Area& AreaPool::AreaOf(int k) {
  std::unique_ptr<Area>& area = prepared_[k];
  if (!area) area = std::make_unique<Area>();
  return *area;
}

void AreaPool::Helper() {
  host_.BlockBreaks();
  while (true) {
    int k = 0;
    {
      Lock lock(mutex_);
      const auto has_stats = [&] {
        for (const auto& work : stat_work_) {
          if (work->HasWork()) return true;
        }
        return false;
      };
      changed_.wait(lock, [&] {
        return stopping_ || has_stats() || !scouts_.empty() ||
               (next_ <= areas_.AreaCount() && next_ <= writing_ + ahead_);
      });
      if (stopping_) return;
      if (ServeStats(lock)) continue;
      if (!scouts_.empty()) {
        const std::shared_ptr<Scout> scout = std::move(scouts_.back());
        scouts_.pop_back();
        lock.unlock();
        scout->Run([this] { Wake(); });
        continue;
      }
      k = next_++;
      if (serial_) {
        changed_.wait(lock, [&] { return stopping_ || turn_ == k; });
        if (stopping_) return;
      }
    }
    Prepare(k);
  }
}

bool AreaPool::ServeStats(Lock& lock) {
  for (const auto& work : stat_work_) {
    if (!work->HasWork()) continue;
    const std::shared_ptr<StatAhead> held = work;
    lock.unlock();
    while (!stopping_ && held->Serve()) {
    }
    lock.lock();
    return true;
  }
  return false;
}

void AreaPool::Prepare(int k) {
  // With more helpers than areas left, a scout runs ahead and this area's lookups overlap too.
  // The directories listed count against the memory, where the counting needs no turns.
  std::optional<BudgetHost> budget;
  if (!serial_) budget.emplace(host_, *this, k, true);
  Host& base = budget ? static_cast<Host&>(*budget) : host_;
  std::shared_ptr<StatAhead> stats;
  std::optional<StatAheadHost> stats_host;
  if (!serial_ && areas_.AreaCount() - k < helper_count_) {
    stats = std::make_shared<StatAhead>(host_);
    stats_host.emplace(base, *stats);
  }
  HelperDos dos(stats_host ? static_cast<Host&>(*stats_host) : base);
  AreaScan scan(dos, settings_, areas_, k);
  Opened opened;
  std::string host_path;
  if (dos.ResolvePath(scan.area().list_path, host_path) == 0) {
    const PathInfo info = host_.Stat(host_path);
    opened.handed_over = info.error == HostError::kNone && info.kind == EntryKind::kOther;
  }
  opened.area = scan.area();
  if (opened.handed_over) {
    Publish(k, std::move(opened));  // the turn passes once the writer has read it
    return;
  }
  opened.open_status = scan.Open();
  Publish(k, std::move(opened));

  std::shared_ptr<Scout> scout;
  if (stats) {
    scout = std::make_shared<Scout>(std::make_unique<BudgetHost>(host_, *this, k, false), stats,
                                    settings_, areas_, k);
    {
      const std::lock_guard lock(mutex_);
      stat_work_.push_back(stats);
      scouts_.push_back(scout);
    }
    changed_.notify_all();
  }
  Ended ended;
  LineChunk chunk(0);
  bool stopped = false;
  try {
    for (std::size_t lines = 0;; ++lines) {
      if (scout && lines % (Scout::kLead / 4) == 0) scout->Follow(lines);
      ended.stop_in_end_test = true;
      if (scan.AtEnd()) break;
      ended.stop_in_end_test = false;
      const ScanLine line = scan.ReadLine();
      if (!chunk.Fits(line)) {
        if (!Publish(k, std::move(chunk))) {
          stopped = true;
          break;
        }
        chunk = LineChunk(LineChunk::TextSize(line));
      }
      chunk.Add(line);
    }
    if (!stopped) {
      ended.stop_in_end_test = false;
      ended.close_status = scan.Close();
    }
  } catch (HelperStop& stop) {
    ended.stop = std::move(stop);
  }
  if (stats) {
    scout->Finish();
    stats->Close();
    const std::lock_guard lock(mutex_);
    std::erase(stat_work_, stats);
    std::erase(scouts_, scout);  // when no helper came to run it
  }
  if (stopped || (!chunk.empty() && !Publish(k, std::move(chunk)))) return;
  ended.totals = scan.totals();
  Publish(k, std::move(ended));
}

void AreaPool::Publish(int k, Opened opened) {
  {
    const std::lock_guard lock(mutex_);
    Area& area = AreaOf(k);
    area.open = std::move(opened);
    area.opened = true;
  }
  changed_.notify_all();
}

bool AreaPool::Publish(int k, LineChunk&& chunk) {
  const std::size_t footprint = chunk.Footprint();
  {
    Lock lock(mutex_);
    Area& area = AreaOf(k);
    changed_.wait(lock, [&] {
      if (stopping_ || area.chunks.empty()) return true;
      return k == writing_ ? area.chunk_bytes + footprint <= budget_ / 2
                           : held_ + footprint <= budget_;
    });
    if (stopping_) return false;
    held_ += footprint;
    area.chunk_bytes += footprint;
    area.chunks.push_back(std::move(chunk));
  }
  changed_.notify_all();
  return true;
}

void AreaPool::Publish(int k, Ended ended) {
  {
    const std::lock_guard lock(mutex_);
    Area& area = AreaOf(k);
    area.end = std::move(ended);
    area.ended = true;
    if (serial_) turn_ = k + 1;
  }
  changed_.notify_all();
}

void AreaPool::Wake() {
  { const std::lock_guard lock(mutex_); }  // a helper is then either waiting or sees the work
  changed_.notify_all();
}

template <class Ready>
void AreaPool::Await(Dos& dos, Lock& lock, Ready ready) {
  while (!ready()) {
    if (changed_.wait_for(lock, kBreakPoll) == std::cv_status::timeout) {
      lock.unlock();
      dos.CheckBreak();
      lock.lock();
    }
  }
}

AreaPool::Opened AreaPool::WaitOpened(Dos& dos, int k) {
  Lock lock(mutex_);
  if (writing_ != k) {
    writing_ = k;
    changed_.notify_all();  // the window of areas ahead moves on, and area k's helper may fill
  }
  Area& area = AreaOf(k);
  Await(dos, lock, [&] { return area.opened; });
  return area.open;
}

bool AreaPool::NextChunk(Dos& dos, int k, LineChunk& chunk, Ended& ended) {
  Lock lock(mutex_);
  Area& area = AreaOf(k);
  Await(dos, lock, [&] { return !area.chunks.empty() || area.ended; });
  if (area.chunks.empty()) {
    ended = area.end;
    return false;
  }
  held_ -= area.chunks.front().Footprint();
  area.chunk_bytes -= area.chunks.front().Footprint();
  chunk = std::move(area.chunks.front());
  area.chunks.pop_front();
  lock.unlock();
  changed_.notify_all();
  return true;
}

void AreaPool::FinishArea(int k) {
  {
    const std::lock_guard lock(mutex_);
    Area& area = AreaOf(k);
    for (const LineChunk& chunk : area.chunks) held_ -= chunk.Footprint();
    if (serial_ && area.open.handed_over) turn_ = k + 1;
    prepared_.erase(k);
    writing_ = k + 1;
  }
  changed_.notify_all();
}

bool AreaPool::ReserveIndex(int k, std::size_t bytes, bool wait) {
  Lock lock(mutex_);
  const auto fits = [&] { return k == writing_ || held_ + bytes <= budget_; };
  if (!fits()) {
    if (!wait) return false;
    changed_.wait(lock, [&] { return stopping_ || fits(); });
    if (stopping_) return false;
  }
  held_ += bytes;
  return true;
}

void AreaPool::Release(std::size_t bytes) {
  if (bytes == 0) return;
  {
    const std::lock_guard lock(mutex_);
    held_ -= bytes;
  }
  changed_.notify_all();
}

}  // namespace orbilex
