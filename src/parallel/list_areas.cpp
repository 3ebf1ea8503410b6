/*
 * Lists the areas in order from 1 to AreaCount, one after another with a single thread, or through
 * a pool shared by all areas.
 */
#include "parallel/list_areas.h"

#include "listing/area_listing.h"
#include "listing/list_area.h"
#include "parallel/area_pool.h"
#include "parallel/prepared_scan.h"
#include "parallel/thread_count.h"
#include "platform/dos.h"

namespace orbilex {

void ListAreas(Dos& dos, ListingSink& outputs, const Settings& settings, const AreaTable& areas) {
  const int threads = ThreadCount(dos.host());
  if (threads <= 1 || areas.AreaCount() == 0) {
    for (int k = 1; k <= areas.AreaCount(); ++k) {
      dos.CheckBreak();
      WriteAreaListing(dos, outputs, settings, areas, k);
    }
    return;
  }
  AreaPool pool(dos.host(), settings, areas, threads);
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    // As on the other path, a break is checked for before each area, so it takes effect between
    // areas.
    dos.CheckBreak();
    PreparedScan scan(dos, pool, settings, areas, k);
    ListArea(dos, outputs, scan);
  }
}

}  // namespace orbilex
