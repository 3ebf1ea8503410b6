#pragma once

#include "areas/area_table.h"
#include "config/settings.h"
#include "platform/text_file.h"

namespace orbilex {

class Dos;

// Area k's block: its file list read line by line, each named file looked up in the area's
// directory and listed when found; with the console's progress line and count.
void WriteAreaListing(Dos& dos, OutputFile& out, const Settings& settings, const AreaTable& areas,
                      int k);

}  // namespace orbilex
