#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "text/code_page.h"

namespace orbilex {

// A host whose names are UTF-16 (Win32) sees the program's names, which are bytes of the board's
// code page (437 unless CODEPAGE says another), through that code page's fixed table: the result
// never depends on the machine's code page.

// Each byte as its character; bytes below 0x80 stay as they are (control bytes too).
std::wstring WideFromBytes(std::string_view bytes, const CodePage& page);
std::wstring WideFromCp437(std::string_view bytes);

// The bytes of wide; false when a character has no byte in the code page, which is then written
// as "?" (a name the host cannot hold, so such a text never names an existing file).
bool BytesFromWide(std::wstring_view wide, std::string& bytes, const CodePage& page);
bool Cp437FromWide(std::wstring_view wide, std::string& bytes);

// A host path ("/" or "\" between components) as the host's wide path: backslashes only,
// runs of separators made one (a leading "\\" of a network path kept), and a bare drive "X:"
// read as that drive's root, as the DOS layer means it when it joins "X:" and a name.
std::wstring WidePath(std::string_view host_path, const CodePage& page);

}  // namespace orbilex
