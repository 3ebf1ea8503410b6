#pragma once

#include <string>
#include <string_view>

#include "text/code_page.h"

namespace orbilex {

// A JSON string, quotes and all, appended to json as the JSON library writes one: '"' and '\'
// escaped, the control characters below U+0020 as \b, \t, \n, \f, \r or \u00xx, every other
// character as its UTF-8 bytes. utf8 must be well-formed UTF-8.
void AppendJsonString(std::string& json, std::string_view utf8);
// The same for a text of the board, each byte as its character in the board's code page.
void AppendJsonBoardText(std::string& json, std::string_view text, const CodePage& page);

}  // namespace orbilex
