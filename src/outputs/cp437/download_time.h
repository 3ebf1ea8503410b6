#pragma once

#include <cstdint>
#include <string>

#include "board/settings.h"
#include "dos/text_file.h"

namespace orbilex {

// "MM:SS", each part at least two digits.
std::string FormatMinSec(std::uint64_t minutes, std::uint64_t seconds);

// "(2400=MM:SS  9600=MM:SS  14400=MM:SS)" for a file of size bytes.
std::string DownloadTimesText(std::uint64_t size);

// The line of estimated download times at 2400, 9600 and 14400 bps for a file of size bytes.
void WriteDownloadTimes(OutputFile& out, const Settings& settings, std::uint64_t size);

}  // namespace orbilex
