/*
 * Binds the conversions of code_page.h to code page 437: each function fetches that page with
 * CodePageOf and passes its arguments on unchanged, so both sets give the same results and no
 * state is kept here.
 */
#include "text/cp437.h"

#include "text/code_page.h"

namespace orbilex {

char32_t Cp437Char(unsigned char b) { return CharOf(CodePageOf(437), b); }

bool Cp437Byte(char32_t c, char& byte) { return ByteOf(CodePageOf(437), c, byte); }

void AppendUtf8FromCp437(std::string_view bytes, std::string& utf8) {
  AppendUtf8(CodePageOf(437), bytes, utf8);
}

std::string Utf8FromCp437(std::string_view bytes) { return Utf8Of(CodePageOf(437), bytes); }

std::size_t Utf8LengthFromCp437(std::string_view bytes) {
  return Utf8LengthOf(CodePageOf(437), bytes);
}

bool Cp437FromUtf8(std::string_view utf8, std::string& bytes) {
  return FromUtf8(CodePageOf(437), utf8, bytes);
}

}  // namespace orbilex
