#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orbilex {

// A DOS code page the board's texts (lists, banner, configuration, control files) are written
// in: the character of each byte, as the wider world (UTF-8 files, UTF-16 names) writes it, and
// the capital of each byte for the board's texts in capitals. Bytes below 0x80 stand for
// themselves. The tables are made from glibc's iconv and towupper (code_page_tables.h).
struct CodePage {
  struct Utf8Char {
    std::uint8_t length = 0;
    std::array<char, 3> bytes{};
  };

  int number = 0;
  std::array<char32_t, 128> chars{};       // of bytes 0x80 to 0xFF
  std::array<Utf8Char, 128> utf8{};        // the same in UTF-8
  std::array<unsigned char, 256> upper{};  // the capital of each byte, or the byte itself
};

// The code pages a board may declare (CODEPAGE), 437 first.
inline constexpr std::array<int, 9> kCodePageNumbers = {437, 850, 852, 857, 860,
                                                        861, 863, 865, 866};
inline constexpr int kDefaultCodePage = 437;

// The code page of that number; none for one not in kCodePageNumbers.
const CodePage* FindCodePage(int number);
// The same, code page 437 for a number not known.
const CodePage& CodePageOf(int number);

// The character (a Unicode code point) of byte b.
inline char32_t CharOf(const CodePage& page, unsigned char b) {
  return b < 0x80 ? b : page.chars[b - 0x80];
}
// The byte of character c, or false when the code page has none.
bool ByteOf(const CodePage& page, char32_t c, char& byte);

// The board's text as UTF-8: each byte as its character (what iconv -f CP<n> -t UTF-8 makes of
// it; U+FFFD for the few bytes a code page leaves undefined).
void AppendUtf8(const CodePage& page, std::string_view bytes, std::string& utf8);
std::string Utf8Of(const CodePage& page, std::string_view bytes);
// The length of the UTF-8 form of bytes.
std::size_t Utf8LengthOf(const CodePage& page, std::string_view bytes);

// UTF-8 text as the code page's bytes: a character the code page lacks, and each byte of a
// broken sequence, becomes "?"; false when that happened.
bool FromUtf8(const CodePage& page, std::string_view utf8, std::string& bytes);

// The code page's capital of c (437: the program's own upper case, text_shaping.h).
inline char UpperChar(const CodePage& page, char c) {
  return static_cast<char>(page.upper[static_cast<unsigned char>(c)]);
}
std::string UpperStr(const CodePage& page, std::string_view s);
// The code page's capitals of s written to out, s.size() bytes apart from s: what CAPS does to
// every description of a list, so eight bytes below 0x80 are taken at a time.
void CopyUpper(const CodePage& page, std::string_view s, char* out);

}  // namespace orbilex
