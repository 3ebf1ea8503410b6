#pragma once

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
// hold (the chunks of lines not yet written and the directory indexes) stays within kBudget
// bytes. The area being written is held to half of it for its chunks, which the writer drains,
// and always gets its directory, as one thread would. A helper further ahead whose directory
// does not fit gives the listing back and reads it again once there is room (BudgetHost). Each
// helper holds at most one list and one directory open.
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
  // The next chunk of area k's lines into chunk; false once they have ended, with ended set.
  bool NextChunk(Dos& dos, int k, LineChunk& chunk, Ended& ended);
  // The writer is done with area k.
  void FinishArea(int k);

  // Memory for a directory index of area k: true once it fits, or at once for the area being
  // written; without wait, false when it does not fit now. Also false when the pool stops.
  bool ReserveIndex(int k, std::size_t bytes, bool wait);
  // Before area k's helper lists a directory, whose size is known only once it is read: a helper
  // ahead of the writer lists one at a time, and only while at most half of the memory is held,
  // so that listings never pile up beyond the memory; the area being written lists at once.
  // Without wait, false when it may not list now; also false when the pool stops. True: call
  // EndListing after.
  bool BeginListing(int k, bool wait);
  void EndListing();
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
  // Makes stats that a scout asked for; false when none was waiting.
  bool ServeStats(Lock& lock);
  // Tells the waiting helpers that a scout asked for stats.
  void Wake();
  // Reads area k ahead and hands over what it gives; false when the helper lacked descriptors
  // or memory and gave the area back (it then ends).
  bool Prepare(int k);
  void Read(int k, Reading& reading);
  // Stops the helpers and waits for them; with dos, polling it for a break.
  void Stop(Dos* dos);
  // Publishes area k's chunk, waiting for memory unless k is being written; false when the
  // pool stops.
  bool Publish(int k, LineChunk&& chunk);
  void Publish(int k, Opened opened);
  void Publish(int k, Ended ended);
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

  std::mutex mutex_;                 // everything below
  std::condition_variable changed_;  // what helpers wait for
  std::condition_variable ready_;    // what the writer waits for
  int room_waiters_ = 0;             // helpers waiting for memory
  int listing_ahead_ = 0;            // helpers ahead that list a directory now
  std::map<int, std::unique_ptr<Area>> prepared_;
  int next_ = 1;     // the next area a helper takes
  int writing_ = 1;  // the area the writer is at
  std::size_t held_ = 0;
  std::vector<std::shared_ptr<StatAhead>> stat_work_;  // of the areas that scouts read ahead
  std::vector<std::shared_ptr<Scout>> scouts_;         // waiting for a helper to run them
  int running_ = 0;                                    // helpers that have not ended
  bool stopped_ = false;
  std::atomic<bool> stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace orbilex
