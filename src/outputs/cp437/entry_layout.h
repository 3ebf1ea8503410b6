#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/settings.h"
#include "dos/text_file.h"
#include "scan/description.h"

namespace orbilex {

// The prepared description as rows wrapped at blanks, from the current position of the line.
// The first row may break at position first_limit; the entry's own first row breaks earlier
// when the file's date stands before it.
inline constexpr std::size_t kFirstBreakLimit = 58;
void WriteDescriptionRows(OutputFile& out, const Settings& settings, std::string_view prepared,
                          std::size_t first_limit = kFirstBreakLimit);

// A listed file: its name, the gap, its size and its description rows. A name longer than 12
// characters has the first row to itself, and the size and description follow on the next.
void WriteEntry(OutputFile& out, const Settings& settings, std::string_view name,
                std::uint64_t size, std::string_view description);

// A continuation line of the description of the file listed above.
void WriteContinuation(OutputFile& out, const Settings& settings, std::string_view description);

// The same two from a description already prepared (PrepareDescription). date: the file's
// date text (SHOWFILEDATE), written after the size in the size's colour; empty for none.
void WritePreparedEntry(OutputFile& out, const Settings& settings, std::string_view name,
                        std::uint64_t size, std::string_view prepared, std::string_view date = {});
void WritePreparedContinuation(OutputFile& out, const Settings& settings,
                               std::string_view prepared);

}  // namespace orbilex
