#pragma once

#include <span>

#include "board/area_table.h"
#include "board/settings.h"
#include "dos/text_file.h"

namespace orbilex {

// The framed index of every area's title, written ahead of the area blocks.
void WriteAreaIndex(OutputFile& out, const Settings& settings, const AreaTable& areas);

// The same index of the areas numbered in numbers alone, in that order, under title.
void WriteAreaIndex(OutputFile& out, const Settings& settings, const AreaTable& areas,
                    std::span<const int> numbers, std::string_view title);

}  // namespace orbilex
