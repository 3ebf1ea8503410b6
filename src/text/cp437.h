#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace orbilex {

// Code page 437 through one fixed table, whatever the machine's own code page: the characters of
// the program's single-byte texts as the wider world (UTF-8 files, UTF-16 names) writes them.
// The conversions of a board's own code page (CODEPAGE) are those of code_page.h, which these
// are for code page 437.

// The character (a Unicode code point) of byte b; bytes below 0x80 stand for themselves.
char32_t Cp437Char(unsigned char b);

// The byte of character c, or false when code page 437 has none.
bool Cp437Byte(char32_t c, char& byte);

// UTF-8 text as code page 437 bytes: a character the code page lacks, and each byte of a broken
// sequence, becomes "?"; false when that happened.
bool Cp437FromUtf8(std::string_view utf8, std::string& bytes);

// The program's text as UTF-8: each byte as its CP437 character, bytes below 0x80 unchanged
// (what iconv -f CP437 -t UTF-8 makes of them).
void AppendUtf8FromCp437(std::string_view bytes, std::string& utf8);
std::string Utf8FromCp437(std::string_view bytes);
// The length of the UTF-8 form of bytes.
std::size_t Utf8LengthFromCp437(std::string_view bytes);

}  // namespace orbilex
