#pragma once

#include <cstdint>

#include "board/area_table.h"
#include "board/settings.h"
#include "dos/text_file.h"

namespace orbilex {

// The double-line frame that opens the block of the area numbered area_number: its title and the
// three column titles.
void WriteAreaHeader(OutputFile& out, const Settings& settings, const AreaTable& areas,
                     int area_number);

// The text of the totals box: SBSTRING1, the bytes, SBSTRING2, the files, SBSTRING3.
Text AreaTotalsText(const Settings& settings, std::int64_t files, std::uint64_t bytes);

// The same for the board's box: BOARDSTRING1, the bytes, BOARDSTRING2, the files, BOARDSTRING3.
Text BoardTotalsText(const Settings& settings, std::int64_t files, std::uint64_t bytes);

// The new-files listing's text once NEWSTRING1 or NEWSTRING2 is set: the files, NEWSTRING1, the
// bytes, NEWSTRING2 ("4 new files, 215838 bytes").
bool HasNewStrings(const Settings& settings);
Text NewTotalsText(const Settings& settings, std::int64_t files, std::uint64_t bytes);

// The totals box (SHOWBYTESAREA) and the two empty lines that close every area block.
void WriteAreaTotals(OutputFile& out, const Settings& settings, std::int64_t files,
                     std::uint64_t bytes);
// The same with the box's text given.
void WriteAreaTotals(OutputFile& out, const Settings& settings, std::string_view totals);

// The board's totals box after the last area block (SHOWBYTESBOARD): written by the steps of an
// area's box with SHOWBYTESAREA on, in its colour, with the BOARDSTRING texts.
void WriteBoardTotals(OutputFile& out, const Settings& settings, std::int64_t files,
                      std::uint64_t bytes);
void WriteBoardTotals(OutputFile& out, const Settings& settings, std::string_view totals);

}  // namespace orbilex
