#pragma once

#include <string>
#include <string_view>

namespace orbilex {

class Console;

// Writes "Error : <message> -> <name>" on a line of its own for every failed status (any code but
// 0) and answers whether it wrote. A code without a message of its own is named by its number,
// "DOS error <n>": every failed opening is a failure its caller acts on. The leading line end
// closes a console line left unfinished.
bool ReportDosError(Console& console, int code, std::string_view name);

// The message of a failed status as the report names it: the DOS message of its code, else
// "DOS error <n>".
std::string DosErrorText(int code);

}  // namespace orbilex
