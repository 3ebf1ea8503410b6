#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbilex {

// A host whose names are UTF-16 (Win32) sees the program's names, which are code page 437
// bytes, through one fixed table: the result never depends on the machine's code page.

// Each byte as its CP437 character; bytes below 0x80 stay as they are (control bytes too).
std::wstring WideFromCp437(std::string_view bytes);

// The CP437 bytes of wide; false when a character has no CP437 byte, which is then written as
// "?" (a name the host cannot hold, so such a text never names an existing file).
bool Cp437FromWide(std::wstring_view wide, std::string& bytes);

// A host path ("/" or "\" between components) as the host's wide path: backslashes only,
// runs of separators made one (a leading "\\" of a network path kept), and a bare drive "X:"
// read as that drive's root, as the DOS layer means it when it joins "X:" and a name.
std::wstring WidePath(std::string_view host_path);

}  // namespace orbilex
