#pragma once

#include <string_view>

namespace orbilex {

class Console;

// Writes "Error : <message> -> <name>" on a line of its own for the DOS codes it knows and
// answers whether it wrote. The leading line end closes a console line left unfinished.
bool ReportDosError(Console& console, int code, std::string_view name);

}  // namespace orbilex
