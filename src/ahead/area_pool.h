#pragma once

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "ahead/line_chunk.h"
#include "ahead/scout.h"
#include "ahead/stat_ahead.h"
#include "board/area_table.h"
#include "board/settings.h"
#include "dos/dos_paths.h"
#include "dos/stop.h"
#include "scan/area_scan.h"
#include "scan/scanned_area.h"

namespace orbilex {

class Dos;
class Host;

// Helper threads that read the areas ahead of the thread that writes, strictly in area order
// for the writer: each helper takes the next area, resolves its list, reads it and looks every
// named file up in the area's directory, handing the scan lines over in chunks. A list that is
// no regular file (a FIFO) is left to the writer, which reads it when its turn comes.
//
// Where more helpers are free than areas are left (a board of few large areas), an area's
// free helper runs a Scout ahead of an area's reading, and the others make the stats it asks for
// (StatAhead): the lookups of one area then overlap too.
//
// Bounded: at most `ahead` areas beyond the one being written are taken, and what the helpers
// hold (the chunks of lines not yet written and the directory indexes of the areas ahead) stays
// within kBudget bytes, three quarters of it for the areas ahead. The area being written always
// gets its directory, listed at once as one thread lists it; a helper further ahead asks for the
// room before it lists a directory and reads no more of it than fits (BudgetHost). Each helper
// holds at most one list and one directory open.
//
// Never a different result for want of resources: a helper that finds no descriptor or memory
// gives its area back from the lines it handed over on (the writer reads on from there, as one
// thread does) and ends, so the pool runs smaller; helper threads that cannot be started are
// done without. When the writer's own calls lack room, the helpers stop (StopHelpers) and the
// writer does the rest of the areas alone.
//
// The writer waits for helpers in short steps and takes a break between them, so a break ends
// the run at once even while a helper is stuck in a call to a dead network share; the end of the
// pool (Finish) waits so too.
class AreaPool {
 public:
  static constexpr std::size_t kBudget = 24 * 1024 * 1024;

  // What the writer learns of an area before it reads its lines.
  struct Opened {
    bool handed_over = false;  // the list is no regular file: the writer reads it itself
    ScannedArea area;
    int open_status = 0;
  };
  // How an area's lines ended.
  struct Ended {
    int close_status = 0;
    // The reading made the run's stop after the lines it handed over (a failed read): no
    // close. The writer makes the same stop when its turn comes, after everything the area gave
    // before it.
    std::optional<orbilex::Stop> stop;
    AreaTotals totals;
    // The helper gave the area back after the lines it handed over, which end here: the writer
    // reads on from there itself.
    std::optional<ScanPosition> given_back;
  };

  AreaPool(Host& host, const Settings& settings, const AreaTable& areas, int helpers,
           std::size_t budget = kBudget);
  // Stops the helpers and waits for them; only a run that ends early gets here while a helper
  // works (on the fake host: the real hosts end the process while the driver keeps the pool).
  ~AreaPool();
  AreaPool(const AreaPool&) = delete;
  AreaPool& operator=(const AreaPool&) = delete;

  // The helpers that run; 0 when none could be started.
  int helpers() const { return helper_count_; }
  // Whether the helpers were stopped (or never started): the writer reads every area itself.
  bool Stopped();
  // Stops the helpers, waits for them (polling dos for a break) and drops what they prepared
  // beyond the area being written, so their descriptors and memory are free: false when they
  // were stopped already.
  bool StopHelpers(Dos& dos);
  // After the last area: stops the helpers and waits for them, polling dos for a break.
  void Finish(Dos& dos);

  // The writer's side, for area k = 1, 2, ... in order. Each wait polls dos for a break; once
  // the run is stopped (Dos::Stopped) they return at once with nothing, and the helpers are left
  // as they are for the run's end.
  Opened WaitOpened(Dos& dos, int k);
  // The next chunk of area k's lines into chunk, whose block is kept for the helpers' next
  // chunks; false once they have ended, with ended set.
  bool NextChunk(Dos& dos, int k, LineChunk& chunk, Ended& ended);
  // The writer is done with area k.
  void FinishArea(int k);

  // Room for a listing of one of area k's directories, asked before it is read: the area being
  // written lists at once (kAtOnce), as one thread would, outside the memory; a helper ahead
  // gets bytes of the memory (kGranted: then Settle it to what the listing took), waiting for
  // them unless a scout asks, and for bytes beyond the memory waits until its area is written.
  // kNone: no room without a wait, the writer is past the area, or the pool stops.
  enum class Room { kNone, kGranted, kAtOnce };
  Room ReserveListing(int k, std::size_t bytes, bool scout);
  void Settle(std::size_t reserved, std::size_t took);
  // The most that the helpers ahead of the writer may hold: the rest of the memory is the
  // writer's area's, so that its lines keep flowing while the areas ahead are full.
  std::size_t ahead_budget() const { return budget_ - budget_ / 4; }
  void Release(std::size_t bytes);

 private:
  struct Area {
    bool opened = false;
    Opened open;
    std::deque<LineChunk> chunks;
    std::size_t chunk_bytes = 0;
    bool ended = false;
    Ended end;
  };
  using Lock = std::unique_lock<std::mutex>;
  struct Reading;

  void Helper();
  // Whether a helper may take area next_ now.
  bool MayTake() const;
  bool HasStats() const;
  // Whether bytes more fit for area k's helper ahead (under the lock). The nearer an area is to
  // the writer, the more of the memory it may fill: the area the writer comes to next gets all
  // of it, the farthest half, so that areas far ahead never hold the room the next one needs.
  bool AheadFits(int k, std::size_t bytes) const {
    const std::size_t beyond = static_cast<std::size_t>(std::max(k - writing_ - 1, 0));
    const std::size_t share = ahead_budget() - ahead_budget() / 2 * beyond /
                                                   static_cast<std::size_t>(std::max(ahead_, 1));
    return bytes <= share && held_ + bytes <= share;
  }
  // Makes stats that a scout asked for; false when none was waiting.
  bool ServeStats(Lock& lock);
  // Tells the waiting helpers that a scout asked for stats.
  void Wake();
  // A chunk for lines of bytes of text, made on a spare block where one is kept.
  LineChunk FreshChunk(std::size_t bytes);
  // Reads area k ahead and hands over what it gives; false when the helper lacked descriptors
  // or memory and gave the area back (it then ends). matched is the helper's directories
  // matched in other capitals, kept from one of its areas to the next.
  bool Prepare(int k, DosPaths::MatchedDirectories& matched);
  void Read(int k, Reading& reading, DosPaths::MatchedDirectories& matched);
  // Stops the helpers and waits for them; with dos, polling it for a break.
  void Stop(Dos* dos);
  // Publishes what reading holds of area k: its open, while the reading still holds it (an area
  // ahead of the writer hands its open over with its first lines: one lock and no wake-up for
  // an area that is read before the writer comes to it), then chunk and ended where given. The
  // chunk waits for memory unless k is being written; false when the pool stops.
  bool Hand(int k, Reading& reading, LineChunk* chunk, Ended* ended);
  // Hands the open over once the writer has come to area k.
  void HandOpenWhenWaited(int k, Reading& reading);
  // Wakes the helpers that wait for memory or their turn (under the lock: it tells whether any
  // waits).
  void TellRoom(Lock& lock);
  // Waits until ready() holds, polling dos for a break between short waits; false when the run
  // stopped meanwhile.
  template <class Ready>
  bool Await(Dos& dos, Lock& lock, Ready ready);
  Area& AreaOf(int k);
  // Area k as a helper took it, or null when the writer is past it or the pool stopped.
  Area* Taken(int k);

  Host& host_;
  const Settings& settings_;
  const AreaTable& areas_;
  const std::size_t budget_;
  int ahead_ = 0;         // set before any helper looks
  int helper_count_ = 0;  // the helpers started

  // Each kind of waiter has its own condition, and a change wakes only those it concerns: on a
  // board of many small areas a wake-up of every thread per area costs more than the area.
  std::mutex mutex_;               // everything below
  std::condition_variable work_;   // idle helpers: an area to take, stats, a scout, the stop
  std::condition_variable room_;   // helpers waiting for memory
  std::condition_variable ready_;  // the writer
  int idle_ = 0;                   // helpers waiting on work_
  int room_waiters_ = 0;           // helpers waiting on room_
  bool writer_waits_ = false;      // the writer waits on ready_ for area writing_
  // Chunk bytes the writer took since it last woke the room waiters: it wakes them in steps of
  // some memory, and whenever it waits itself, not for every chunk.
  std::size_t untold_ = 0;
  // Areas the window ahead grew by since an idle helper was last woken for them: a helper is
  // woken for some areas at once, and whenever the writer waits, not for every area.
  int untold_areas_ = 0;
  std::map<int, std::unique_ptr<Area>> prepared_;
  int next_ = 1;                       // the next area a helper takes
  int writing_ = 1;                    // the area the writer is at
  std::atomic<int> writing_seen_ = 1;  // writing_, for a helper's look without the lock
  std::size_t held_ = 0;
  // Blocks of chunks the writer is done with, for the next chunks: a block freed on the writer's
  // thread and made anew on a helper's gives its memory back to the system and takes it again,
  // which costs every thread of the run a TLB flush.
  static constexpr std::size_t kSpareBlocks = 16;
  std::vector<std::unique_ptr<char[]>> spare_blocks_;
  std::vector<std::shared_ptr<StatAhead>> stat_work_;  // of the areas that scouts read ahead
  std::vector<std::shared_ptr<Scout>> scouts_;         // waiting for a helper to run them
  int running_ = 0;                                    // helpers that have not ended
  bool stopped_ = false;
  std::atomic<bool> stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace orbilex
