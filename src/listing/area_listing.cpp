/*
 * Joins one area's scan, alive just for this call, to the sinks through ListArea and returns its
 * totals.
 */
#include "listing/area_listing.h"

#include "listing/area_scan.h"
#include "listing/list_area.h"
#include "platform/dos.h"

namespace orbilex {

AreaTotals WriteAreaListing(Dos& dos, ListingSink& outputs, const Settings& settings,
                            const AreaTable& areas, int k) {
  AreaScan scan(dos, settings, areas, k);
  return ListArea(dos, outputs, scan);
}

}  // namespace orbilex
