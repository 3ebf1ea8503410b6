/*
 * Walks the areas in table order, writing each from this thread's own reading or from a
 * PreparedScan fed by the pool, and falls back to the former once the pool has stopped.
 */
#include "ahead/list_areas.h"

#include "ahead/area_pool.h"
#include "ahead/prepared_scan.h"
#include "ahead/thread_count.h"
#include "dos/dos.h"
#include "scan/area_listing.h"
#include "scan/list_area.h"

namespace orbilex {

void ListAreas(Dos& dos, ListingSink& outputs, const Settings& settings, const AreaTable& areas,
               std::unique_ptr<AreaPool>& kept) {
  const int threads = ThreadCount(dos.host(), areas);
  if (threads <= 1 || areas.AreaCount() == 0) {
    for (int k = 1; k <= areas.AreaCount(); ++k) {
      if (dos.CheckBreak()) return;
      WriteAreaListing(dos, outputs, settings, areas, k);
    }
    return;
  }
  kept = std::make_unique<AreaPool>(dos.host(), settings, areas, threads);
  AreaPool& pool = *kept;
  // The run's own calls that lack descriptors or memory get them from the helpers, which stop.
  struct Relief {
    Relief(Dos& dos, AreaPool& pool) : dos_(dos) {
      dos.SetRelief([&dos, &pool] { return pool.StopHelpers(dos); });
    }
    // Cleared on every return, as the callback refers to the pool.
    ~Relief() { dos_.SetRelief({}); }
    Dos& dos_;
  } relief(dos, pool);
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    if (dos.CheckBreak()) return;
    // Asked anew for each area: a relief during the last one may have stopped the helpers.
    if (pool.Stopped()) {
      WriteAreaListing(dos, outputs, settings, areas, k);
      continue;
    }
    PreparedScan scan(dos, pool, settings, areas, k);
    // A break during the constructor's wait leaves scan with no area to list.
    if (dos.Stopped()) return;
    ListArea(dos, outputs, scan);
  }
  pool.Finish(dos);
  // Helpers may still be running here, and destroying the pool would wait for them.
  if (dos.Stopped()) return;
  kept.reset();
}

}  // namespace orbilex
