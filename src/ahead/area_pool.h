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

#include "ahead/helper_dos.h"
#include "ahead/line_chunk.h"
#include "ahead/scout.h"
#include "ahead/stat_ahead.h"
#include "board/area_table.h"
#include "board/settings.h"
#include "scan/area_model.h"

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
// The writer waits for helpers in short steps and takes a break between them, so a break ends
// the run at once even while a helper is stuck in a call to a dead network share.
class AreaPool {
 public:
  static constexpr std::size_t kBudget = 24 * 1024 * 1024;

  // What the writer learns of an area before it reads its lines.
  struct Opened {
    bool handed_over = false;  // the list is no regular file: the writer reads it itself
    AreaModel area;
    int open_status = 0;
  };
  // How an area's lines ended.
  struct Ended {
    int close_status = 0;
    std::optional<HelperStop> stop;  // the reading stopped early: no close
    bool stop_in_end_test = false;   // the stop came from the end test, not from a line's read
    AreaTotals totals;
  };

  AreaPool(Host& host, const Settings& settings, const AreaTable& areas, int helpers,
           std::size_t budget = kBudget);
  // Stops the helpers and waits for them; only the fake host's runs get here while a helper
  // works, as the real hosts end the process without it.
  ~AreaPool();
  AreaPool(const AreaPool&) = delete;
  AreaPool& operator=(const AreaPool&) = delete;

  // The writer's side, for area k = 1, 2, ... in order. Each wait polls dos for a break.
  Opened WaitOpened(Dos& dos, int k);
  // The next chunk of area k's lines into chunk; false once they have ended, with ended set.
  bool NextChunk(Dos& dos, int k, LineChunk& chunk, Ended& ended);
  // The writer is done with area k.
  void FinishArea(int k);

  // Memory for a directory index of area k: true once it fits, or at once for the area being
  // written; without wait, false when it does not fit now. Also false when the pool stops.
  bool ReserveIndex(int k, std::size_t bytes, bool wait);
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

  void Helper();
  // Makes stats that a scout asked for; false when none was waiting.
  bool ServeStats(Lock& lock);
  // Tells the waiting helpers that a scout asked for stats.
  void Wake();
  void Prepare(int k);
  // Publishes area k's chunk, waiting for memory unless k is being written; false when the
  // pool stops.
  bool Publish(int k, LineChunk&& chunk);
  void Publish(int k, Opened opened);
  void Publish(int k, Ended ended);
  // Waits until ready() holds, polling dos for a break between short waits.
  template <class Ready>
  void Await(Dos& dos, Lock& lock, Ready ready);
  Area& AreaOf(int k);

  Host& host_;
  const Settings& settings_;
  const AreaTable& areas_;
  const bool serial_;  // helpers take turns area by area, in area order
  const int ahead_;
  const int helper_count_;
  const std::size_t budget_;

  std::mutex mutex_;  // everything below
  std::condition_variable changed_;
  std::map<int, std::unique_ptr<Area>> prepared_;
  int next_ = 1;     // the next area a helper takes
  int writing_ = 1;  // the area the writer is at
  int turn_ = 1;     // with serial_: the area whose helper may use the host
  std::size_t held_ = 0;
  std::vector<std::shared_ptr<StatAhead>> stat_work_;  // of the areas that scouts read ahead
  std::vector<std::shared_ptr<Scout>> scouts_;         // waiting for a helper to run them
  std::atomic<bool> stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace orbilex
