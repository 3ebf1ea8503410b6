#include "ahead/area_pool.h"

#include <chrono>
#include <new>
#include <system_error>
#include <utility>

#include "ahead/budget_host.h"
#include "ahead/scout.h"
#include "dos/dos.h"
#include "host/host.h"
#include "scan/area_scan.h"

namespace orbilex {
namespace {

constexpr auto kBreakPoll = std::chrono::milliseconds(20);
// The writer wakes the helpers that wait for room each time it freed this part of the memory.
constexpr std::size_t kTellSteps = 32;
// An idle helper is woken each time the window of areas ahead grew by this part of it.
constexpr int kWakeParts = 4;

}  // namespace

// What a helper's reading of an area gave so far, kept where it ends early.
struct AreaPool::Reading {
  bool opened = false;         // the list was opened: Opened is made
  std::optional<Opened> open;  // made, not yet published
  // A call lacked descriptors or memory (the helper's relief): the area goes back to the writer
  // from the lines handed over, and nothing read since counts.
  bool short_of_room = false;
  bool done = false;    // nothing more to publish: the list was handed over, or the pool stops
  ScanPosition handed;  // where the lines of the published chunks end
  LineChunk chunk;      // lines read, not yet published
  Ended ended;
  std::shared_ptr<StatAhead> stats;
  std::shared_ptr<Scout> scout;
};

AreaPool::AreaPool(Host& host, const Settings& settings, const AreaTable& areas, int helpers,
                   std::size_t budget)
    : host_(host), settings_(settings), areas_(areas), budget_(budget) {
  // The helpers wait for the lock until they are all started and counted; a thread that cannot
  // be started (no memory for its stack, a limit on threads) leaves the pool smaller.
  const std::lock_guard lock(mutex_);
  try {
    helpers_.reserve(static_cast<std::size_t>(helpers));
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { Helper(); });
  } catch (const std::system_error&) {
  } catch (const std::bad_alloc&) {
  }
  helper_count_ = static_cast<int>(helpers_.size());
  running_ = helper_count_;
  ahead_ = 2 * helper_count_;
  stopped_ = helper_count_ == 0;
}

AreaPool::~AreaPool() { Stop(nullptr); }

void AreaPool::Stop(Dos* dos) {
  Lock lock(mutex_);
  stopping_ = true;
  work_.notify_all();
  room_.notify_all();
  // A run that stops meanwhile leaves its helpers as they are: one may be blocked in a call that
  // never returns, and the run's end does not wait for it. Each ends on its own or with the
  // process; none is joined.
  if (dos != nullptr && !Await(*dos, lock, [&] { return running_ == 0; })) {
    for (std::thread& helper : helpers_) {
      if (helper.joinable()) helper.detach();
    }
    return;
  }
  // Also helpers left so before: their last touch of the pool is under the lock.
  ready_.wait(lock, [&] { return running_ == 0; });
  lock.unlock();
  for (std::thread& helper : helpers_) {
    if (helper.joinable()) helper.join();
  }
}

void AreaPool::Finish(Dos& dos) { Stop(&dos); }

bool AreaPool::Stopped() {
  const std::lock_guard lock(mutex_);
  return stopped_;
}

bool AreaPool::StopHelpers(Dos& dos) {
  {
    const std::lock_guard lock(mutex_);
    if (stopped_) return false;
    stopped_ = true;
  }
  Stop(&dos);
  const std::lock_guard lock(mutex_);
  for (auto it = prepared_.begin(); it != prepared_.end();) {
    if (it->first == writing_) {
      ++it;
      continue;
    }
    for (const LineChunk& chunk : it->second->chunks) held_ -= chunk.Footprint();
    it = prepared_.erase(it);
  }
  return true;
}

AreaPool::Area* AreaPool::Taken(int k) {
  if (k < writing_) return nullptr;  // the writer is past it (it ended without the lines)
  const auto it = prepared_.find(k);
  return it == prepared_.end() ? nullptr : it->second.get();
}

AreaPool::Area& AreaPool::AreaOf(int k) {
  std::unique_ptr<Area>& area = prepared_[k];
  if (!area) area = std::make_unique<Area>();
  return *area;
}

bool AreaPool::MayTake() const { return next_ <= areas_.AreaCount() && next_ <= writing_ + ahead_; }

bool AreaPool::HasStats() const {
  for (const auto& work : stat_work_) {
    if (work->HasWork()) return true;
  }
  return false;
}

void AreaPool::Helper() {
  host_.BlockBreaks();
  DosPaths::MatchedDirectories matched;
  for (bool goes_on = true; goes_on;) {
    Lock lock(mutex_);
    ++idle_;
    work_.wait(lock, [&] { return stopping_ || HasStats() || !scouts_.empty() || MayTake(); });
    --idle_;
    if (stopping_) break;
    if (ServeStats(lock)) continue;
    if (!scouts_.empty()) {
      const std::shared_ptr<Scout> scout = std::move(scouts_.back());
      scouts_.pop_back();
      lock.unlock();
      scout->Run([this] { Wake(); });
      continue;
    }
    // The wait may have ended on stats that another helper made meanwhile: what is left to do
    // is told again, under this lock.
    if (!MayTake()) continue;
    // The area's place is made now, so that what the reading gives can always be handed over.
    try {
      AreaOf(next_);
    } catch (const std::bad_alloc&) {
      break;
    }
    const int k = next_++;
    lock.unlock();
    goes_on = Prepare(k, matched);
  }
  const std::lock_guard lock(mutex_);
  --running_;
  ready_.notify_all();  // under the lock: the pool may be gone once it is released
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

bool AreaPool::Prepare(int k, DosPaths::MatchedDirectories& matched) {
  Reading reading;
  try {
    Read(k, reading, matched);
  } catch (const std::bad_alloc&) {
    reading.short_of_room = true;
  } catch (const std::system_error&) {
    reading.short_of_room = true;
  }
  const bool short_of_room = reading.short_of_room;
  if (reading.stats) {
    if (reading.scout) reading.scout->Finish();
    reading.stats->Close();
    const std::lock_guard lock(mutex_);
    std::erase(stat_work_, reading.stats);
    if (reading.scout) std::erase(scouts_, reading.scout);  // when no helper came to run it
  }
  if (reading.done) return true;
  if (!reading.opened) {
    // Given back before anything was handed over (also by a break in the open, which the writer
    // then meets itself).
    reading.open.emplace();
    reading.open->handed_over = true;
    Hand(k, reading, nullptr, nullptr);
    return !short_of_room;
  }
  if (short_of_room) {
    Ended ended;
    ended.given_back = reading.handed;
    Hand(k, reading, nullptr, &ended);
    return false;
  }
  Hand(k, reading, reading.chunk.empty() ? nullptr : &reading.chunk, &reading.ended);
  return true;
}

void AreaPool::Read(int k, Reading& reading, DosPaths::MatchedDirectories& matched) {
  // With more helpers than areas left, a scout runs ahead and this area's lookups overlap too.
  // The directories listed count against the memory.
  BudgetHost base(host_, *this, k, false);
  std::optional<StatAheadHost> stats_host;
  if (areas_.AreaCount() - k < helper_count_) {
    reading.stats = std::make_shared<StatAhead>(host_);
    stats_host.emplace(base, *reading.stats);
  }
  // The helper's own DOS services: its own directory index and path lookups, no console. A call
  // that lacks descriptors or memory is never taken for a missing file or directory: the relief
  // notes it, and the reading returns at its next step.
  Dos dos(stats_host ? static_cast<Host&>(*stats_host) : base);
  dos.SetRelief([&reading] {
    reading.short_of_room = true;
    return false;
  });
  // Its directories matched in other capitals go on to its next area, however this one ends.
  struct KeepMatched {
    DosPaths& paths;
    DosPaths::MatchedDirectories& matched;
    ~KeepMatched() { matched = paths.TakeMatchedDirectories(); }
  } keep_matched{dos.paths(), matched};
  dos.paths().KeepMatchedDirectories(std::move(matched));
  AreaScan scan(dos, settings_, areas_, k);
  Opened opened;
  std::string host_path;
  if (dos.paths().ResolvePath(scan.area().list_path, host_path) == 0) {
    const PathInfo info = host_.Stat(host_path);
    opened.handed_over = info.error == HostError::kNone && info.kind == EntryKind::kOther;
  }
  if (reading.short_of_room) return;
  opened.area = scan.area();
  if (opened.handed_over) {
    reading.done = true;
    reading.open = std::move(opened);
    Hand(k, reading, nullptr, nullptr);
    return;
  }
  opened.open_status = scan.Open();
  if (reading.short_of_room) return;
  if (dos.Stopped()) {
    // The open met a break: the writer opens the list itself and meets it there.
    return;
  }
  reading.open = std::move(opened);
  reading.opened = true;
  HandOpenWhenWaited(k, reading);

  // The scout starts with the first line that names a file: a list of empty lines asks for no
  // stat, and a second reading of it only takes a thread.
  const auto start_scout = [&](std::size_t lines) {
    reading.scout = std::make_shared<Scout>(std::make_unique<BudgetHost>(host_, *this, k, true),
                                            reading.stats, settings_, areas_, k);
    reading.scout->Follow(lines);
    {
      const std::lock_guard lock(mutex_);
      stat_work_.push_back(reading.stats);
      scouts_.push_back(reading.scout);
    }
    work_.notify_all();
  };
  constexpr std::size_t kFollowSteps = Scout::kLead / 4;
  reading.chunk = FreshChunk(0);
  for (std::size_t lines = 0, follow = kFollowSteps;; ++lines) {
    const ScanPosition before = scan.Position();
    if (reading.open) HandOpenWhenWaited(k, reading);
    if (reading.scout && --follow == 0) {
      reading.scout->Follow(lines);
      follow = kFollowSteps;
    }
    if (scan.AtEnd()) break;
    const ScanLine line = scan.ReadLine();
    if (reading.short_of_room || dos.Stopped()) break;
    if (scan.ReadAnEmptyLine() && reading.chunk.AddRepeat()) continue;
    if (reading.stats && !reading.scout &&
        (line.kind != ScanLine::Kind::kSkipped || !line.file.name.empty())) {
      start_scout(lines);
    }
    if (!reading.chunk.Fits(line)) {
      if (!Hand(k, reading, &reading.chunk, nullptr)) {
        reading.done = true;
        return;
      }
      reading.handed = before;
      reading.chunk = FreshChunk(LineChunk::TextSize(line));
    }
    reading.chunk.Add(line);
  }
  if (reading.short_of_room) return;
  if (dos.Stopped()) {
    reading.ended.stop = dos.stop();
    return;
  }
  reading.ended.close_status = scan.Close();
  reading.ended.totals = scan.totals();
}

void AreaPool::HandOpenWhenWaited(int k, Reading& reading) {
  if (writing_seen_.load(std::memory_order_relaxed) >= k) Hand(k, reading, nullptr, nullptr);
}

bool AreaPool::Hand(int k, Reading& reading, LineChunk* chunk, Ended* ended) {
  Lock lock(mutex_);
  if (chunk != nullptr) {
    // The area is looked up anew after each wait: the writer may have finished it meanwhile.
    // An area whose open is still held has no chunk yet, so it never waits here.
    const std::size_t footprint = chunk->Footprint();
    ++room_waiters_;
    room_.wait(lock, [&] {
      if (stopping_ || k < writing_) return true;
      const Area& area = AreaOf(k);
      if (area.chunks.empty()) return true;
      return k == writing_ ? held_ + footprint <= budget_ : AheadFits(k, footprint);
    });
    --room_waiters_;
    if (stopping_ || k < writing_) return false;
    Area& area = AreaOf(k);
    area.chunks.push_back(std::move(*chunk));  // may throw: nothing changed then
    held_ += footprint;
    area.chunk_bytes += footprint;
  }
  if (Area* area = Taken(k)) {
    if (reading.open) {
      area->open = std::move(*reading.open);
      area->opened = true;
    }
    if (ended != nullptr) {
      area->end = std::move(*ended);
      area->ended = true;
    }
  }
  reading.open.reset();
  const bool tell_writer = writer_waits_ && k == writing_;
  lock.unlock();
  if (tell_writer) ready_.notify_one();
  return true;
}

void AreaPool::TellRoom(Lock& lock) {
  const bool waiting = room_waiters_ > 0;
  lock.unlock();
  if (waiting) room_.notify_all();
}

void AreaPool::Wake() {
  bool idle = false;
  {
    const std::lock_guard lock(mutex_);  // a helper is then either waiting or sees the work
    idle = idle_ > 0;
  }
  if (idle) work_.notify_all();
}

template <class Ready>
bool AreaPool::Await(Dos& dos, Lock& lock, Ready ready) {
  while (!ready()) {
    // What the writer freed and did not tell yet may be what a helper waits for.
    if (untold_ > 0) {
      untold_ = 0;
      if (room_waiters_ > 0) room_.notify_all();
    }
    if (untold_areas_ > 0) {
      untold_areas_ = 0;
      if (idle_ > 0) work_.notify_all();
    }
    writer_waits_ = true;
    const std::cv_status waited = ready_.wait_for(lock, kBreakPoll);
    writer_waits_ = false;
    if (waited == std::cv_status::timeout) {
      lock.unlock();
      const bool stopped = dos.CheckBreak();
      lock.lock();
      if (stopped) return false;
    }
  }
  return true;
}

AreaPool::Opened AreaPool::WaitOpened(Dos& dos, int k) {
  Lock lock(mutex_);
  if (writing_ != k) {
    writing_ = k;
    writing_seen_ = k;
    work_.notify_all();  // the window of areas ahead moves on, and area k's helper may fill
    room_.notify_all();
  }
  // With no helper left (each ended for want of room, or they were stopped), an area that none
  // took is the writer's.
  if (!Await(dos, lock, [&] { return AreaOf(k).opened || running_ == 0; })) return {};
  Area& area = AreaOf(k);
  if (!area.opened) {
    area.opened = true;
    area.open.handed_over = true;
  }
  return area.open;
}

bool AreaPool::NextChunk(Dos& dos, int k, LineChunk& chunk, Ended& ended) {
  Lock lock(mutex_);
  const bool ready = Await(dos, lock, [&] {
    const Area& area = AreaOf(k);
    return !area.chunks.empty() || area.ended;
  });
  if (!ready) {
    ended = Ended();  // the run is stopped: nothing more is read
    return false;
  }
  Area& area = AreaOf(k);
  // The writer is done with the chunk it read last; its block serves a helper's next chunk, also
  // at an area's end: on a board of small areas most areas fill one chunk.
  if (std::unique_ptr<char[]> block = chunk.TakeBlock();
      block && spare_blocks_.size() < kSpareBlocks) {
    spare_blocks_.push_back(std::move(block));
  }
  if (area.chunks.empty()) {
    ended = area.end;
    return false;
  }
  held_ -= area.chunks.front().Footprint();
  area.chunk_bytes -= area.chunks.front().Footprint();
  untold_ += area.chunks.front().Footprint();
  chunk = std::move(area.chunks.front());
  area.chunks.pop_front();
  // Only a helper that waits for room cares, and it is woken for some memory at once: waking
  // every helper for each chunk costs more than the chunk's lines do.
  if (untold_ >= budget_ / kTellSteps) {
    untold_ = 0;
    TellRoom(lock);
  }
  return true;
}

LineChunk AreaPool::FreshChunk(std::size_t bytes) {
  std::unique_ptr<char[]> block;
  if (bytes + LineChunk::kBytes / 2 <= LineChunk::kBytes) {
    const std::lock_guard lock(mutex_);
    if (!spare_blocks_.empty()) {
      block = std::move(spare_blocks_.back());
      spare_blocks_.pop_back();
    }
  }
  return LineChunk(bytes, std::move(block));
}

void AreaPool::FinishArea(int k) {
  Lock lock(mutex_);
  untold_ = 0;  // told below
  Area& area = AreaOf(k);
  for (const LineChunk& chunk : area.chunks) held_ -= chunk.Footprint();
  prepared_.erase(k);
  writing_ = k + 1;
  writing_seen_ = k + 1;
  // The window of areas ahead grew by one: an idle helper takes it with the next few, as the
  // wake-up of a helper per area costs the writer more than a small area does; a helper that
  // ends an area takes what is there without one. The memory that the area held, and the
  // budget of the area being written, are the room waiters' concern.
  const bool wake = ++untold_areas_ >= std::max(ahead_ / kWakeParts, 1) && idle_ > 0;
  if (wake) untold_areas_ = 0;
  TellRoom(lock);
  if (wake) work_.notify_one();
}

AreaPool::Room AreaPool::ReserveListing(int k, std::size_t bytes, bool scout) {
  Lock lock(mutex_);
  const auto fits = [&] { return AheadFits(k, bytes); };
  if (!scout && !(stopping_ || k <= writing_ || fits())) {
    ++room_waiters_;
    room_.wait(lock, [&] { return stopping_ || k <= writing_ || fits(); });
    --room_waiters_;
  }
  if (stopping_ || k < writing_) return Room::kNone;
  if (k == writing_ && !scout) return Room::kAtOnce;
  if (!fits()) return Room::kNone;
  held_ += bytes;
  return Room::kGranted;
}

void AreaPool::Settle(std::size_t reserved, std::size_t took) {
  Lock lock(mutex_);
  held_ = held_ - reserved + took;
  if (took < reserved) {
    TellRoom(lock);
  }
}

void AreaPool::Release(std::size_t bytes) {
  if (bytes == 0) return;
  Lock lock(mutex_);
  held_ -= bytes;
  TellRoom(lock);
}

}  // namespace orbilex
