#pragma once

#include <optional>
#include <string_view>

#include "text/bounded.h"

namespace orbilex {

class Dos;

// A command line's keyword: its first word in upper case, counted only when a blank follows it,
// without control characters; empty for comments (";" or "%" first) and for lines without one.
Text ParseKeyword(std::string_view line);

// The missing-argument stop: two console lines naming the keyword, then the end of the run.
[[noreturn]] void MissingArgument(Dos& dos, std::string_view keyword);

// The text after the line's first blank, trimmed, without control characters; none when nothing
// is left.
std::optional<Text> TakeArgument(std::string_view line);

// The same, but when nothing is left the run stops with the missing-argument message naming the
// line's keyword.
Text ParseArgument(Dos& dos, std::string_view line);

}  // namespace orbilex
