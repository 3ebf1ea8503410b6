#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbilex {

// The description lines an uploader's FILE_ID.DIZ gives, code page 437 bytes as it holds them:
// a line ends at CR, CR LF or LF and byte 0x1A ends the text; ANSI sequences (ESC "[" ...) and
// every other control byte (0x00 to 0x1F and 0x7F: ANSI art is no description) are dropped,
// except a tab, which parts words as a blank; lines are trimmed, empty leading and trailing
// lines dropped, a line longer than kDescriptionWidth wrapped at blanks, and at most
// kDescriptionLines lines kept. Empty: no description.
std::vector<std::string> DescriptionLines(std::string_view bytes);

}  // namespace orbilex
