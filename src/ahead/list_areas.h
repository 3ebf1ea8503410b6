#pragma once

#include "board/area_table.h"
#include "board/settings.h"
#include "scan/listing_sink.h"

namespace orbilex {

class Dos;

// Every area in table order, each with its console progress line, handed to the outputs: read
// by helper threads ahead of the writer (ThreadCount), or on this thread alone. Both ways write
// the same console lines and outputs, byte for byte.
void ListAreas(Dos& dos, ListingSink& outputs, const Settings& settings, const AreaTable& areas);

}  // namespace orbilex
