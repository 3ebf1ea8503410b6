#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/settings.h"
#include "dos/text_file.h"
#include "scan/description.h"

namespace orbilex {

// The prepared description as rows wrapped at blanks, from the current position of the line.
void WriteDescriptionRows(OutputFile& out, const Settings& settings, std::string_view prepared);

// A listed file: its name, the gap, its size and its description rows. A name longer than 12
// characters has the first row to itself, and the size and description follow on the next.
void WriteEntry(OutputFile& out, const Settings& settings, std::string_view name,
                std::uint64_t size, std::string_view description);

// A continuation line of the description of the file listed above.
void WriteContinuation(OutputFile& out, const Settings& settings, std::string_view description);

// The same two from a description already prepared (PrepareDescription).
void WritePreparedEntry(OutputFile& out, const Settings& settings, std::string_view name,
                        std::uint64_t size, std::string_view prepared);
void WritePreparedContinuation(OutputFile& out, const Settings& settings,
                               std::string_view prepared);

}  // namespace orbilex
