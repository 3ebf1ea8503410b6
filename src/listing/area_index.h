#pragma once

#include "areas/area_table.h"
#include "config/settings.h"
#include "platform/text_file.h"

namespace orbilex {

// The framed index of every area's title, written ahead of the area blocks.
void WriteAreaIndex(OutputFile& out, const Settings& settings, const AreaTable& areas);

}  // namespace orbilex
