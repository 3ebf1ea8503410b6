#pragma once

#include <string_view>

namespace orbilex {

// What "orbilex --help" prints: the command line, the configuration keywords grouped by what
// they control, and where the manual is. The manual page lists the same options.
std::string_view UsageText();

// What "orbilex --version" prints, with its line end.
std::string_view VersionText();

}  // namespace orbilex
