#pragma once

#include <memory>

#include "board/area_table.h"
#include "board/settings.h"
#include "scan/listing_sink.h"

namespace orbilex {

class AreaPool;
class Dos;

// Every area in table order, each with its console progress line, handed to the outputs: read
// by helper threads ahead of the writer (ThreadCount), or on this thread alone. Both ways write
// the same console lines and outputs, byte for byte. The helpers' pool is made in pool, which
// the caller keeps: when the run stops (Dos::Stopped) it returns at once and leaves the pool as
// it is, its helpers perhaps blocked in a call, for the run's end; else the pool is gone.
void ListAreas(Dos& dos, ListingSink& outputs, const Settings& settings, const AreaTable& areas,
               std::unique_ptr<AreaPool>& pool);

}  // namespace orbilex
