/*
 * Builds the scan of one area and lets ListArea drive it, so that reading stays apart from
 * writing.
 */
#include "scan/area_listing.h"

#include "dos/dos.h"
#include "scan/area_scan.h"
#include "scan/list_area.h"

namespace orbilex {

AreaTotals WriteAreaListing(Dos& dos, ListingSink& outputs, const Settings& settings,
                            const AreaTable& areas, int area_number) {
  AreaScan scan(dos, settings, areas, area_number);
  return ListArea(dos, outputs, scan);
}

}  // namespace orbilex
