#pragma once

#include "board/area_table.h"
#include "board/settings.h"
#include "scan/listing_sink.h"
#include "scan/scanned_area.h"

namespace orbilex {

class Dos;

// The area numbered area_number, read once and handed to every output, with the console's progress
// line and count. Gives what the area listed.
AreaTotals WriteAreaListing(Dos& dos, ListingSink& outputs, const Settings& settings,
                            const AreaTable& areas, int area_number);

}  // namespace orbilex
