#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>

#include "ahead/stat_ahead.h"
#include "board/area_table.h"
#include "board/settings.h"
#include "dos/dos.h"
#include "scan/area_scan.h"

namespace orbilex {

// A second reading of area k's list, on a helper thread of its own, that runs up to kLead lines
// ahead of the real one through its own DOS services and asks for the stats that the real
// reading's lookups will need. What it reads is thrown away; it gives up quietly where its
// reading fails.
class Scout {
 public:
  static constexpr std::size_t kLead = 4096;

  // Holds its host and ahead as long as it runs, which may be beyond the real reading's end.
  Scout(std::unique_ptr<Host> host, std::shared_ptr<StatAhead> ahead, const Settings& settings,
        const AreaTable& areas, int k);

  // The scout's thread: reads ahead until the list ends or the real reading is done. wake is
  // called whenever stats were asked for.
  template <class Wake>
  void Run(Wake wake);
  // The real reading's side: it has read line lines.
  void Follow(std::size_t line);
  // The real reading has ended: Run returns.
  void Finish();

 private:
  // Waits until the scout may read on; false when it is to stop.
  bool MayRead();

  std::unique_ptr<Host> base_;
  std::shared_ptr<StatAhead> ahead_;
  ScoutHost host_;
  Dos dos_;
  bool short_of_room_ = false;  // a call lacked descriptors or memory: the scout gives up
  AreaScan scan_;
  std::size_t read_ = 0;  // on the scout's thread
  // Set under mutex_, and read without it while the scout may read on: a lock per line costs
  // more than a line of a list of empty lines does.
  std::mutex mutex_;
  std::condition_variable moved_;
  std::atomic<std::size_t> followed_ = 0;
  std::atomic<bool> finished_ = false;
};

template <class Wake>
void Scout::Run(Wake wake) {
  try {
    if (!MayRead() || scan_.Open() != 0) return;
    // Only the list's lines ask for stats: the unlisted files (LISTUNLISTED) are the real
    // reading's alone, so their archives are read once. A stop of its reading ends it.
    while (MayRead() && !scan_.ListEnded() && !short_of_room_ && !dos_.Stopped()) {
      scan_.ReadLine();
      if (++read_ % 256 == 0 && ahead_->HasWork())
        wake();  // lines that asked for nothing wake none
    }
  } catch (const std::bad_alloc&) {
  }
  wake();
}

}  // namespace orbilex
