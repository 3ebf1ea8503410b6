#pragma once

#include <string>
#include <string_view>

namespace orbilex {

// The CSS declarations for the colours that a colour text of the configuration (the parameters
// of ESC "[" text "m", such as "1;33") gives on a terminal of the 16-colour ANSI palette, from
// the terminal's defaults (light grey on black): "color:#ffff55;background-color:#000000".
// Parameters it does not know are passed by, as a terminal does.
std::string CssOfSgr(std::string_view parameters);

}  // namespace orbilex
