#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "text/bounded.h"

namespace orbilex {

// The blank is the byte 0x20 alone; tabs and other control bytes are not blanks.
inline constexpr char kBlank = ' ';

// s without leading and trailing blanks; a text of blanks only gives one blank.
std::string Trim(std::string_view s);
// The same, as the part of s that Trim keeps: no copy, for the per-line work of a large list.
std::string_view TrimView(std::string_view s);

// The first (last) n characters of s; n of 0 or less gives the empty text.
std::string LeftStr(std::string_view s, int n);
std::string RightStr(std::string_view s, int n);

// Upper case for a to z and the eight code page 437 letters with an upper-case partner.
namespace detail {

constexpr std::array<unsigned char, 256> MakeUpperTable() {
  std::array<unsigned char, 256> table{};
  for (int i = 0; i < 256; ++i) table[i] = static_cast<unsigned char>(i);
  for (int c = 'a'; c <= 'z'; ++c) table[c] = static_cast<unsigned char>(c - 'a' + 'A');
  constexpr unsigned char kPairs[][2] = {{0x84, 0x8E}, {0x81, 0x9A}, {0x94, 0x99}, {0x86, 0x8F},
                                         {0x91, 0x92}, {0x82, 0x90}, {0xA4, 0xA5}, {0x87, 0x80}};
  for (const auto& pair : kPairs) table[pair[0]] = pair[1];
  return table;
}

inline constexpr auto kUpper = MakeUpperTable();

}  // namespace detail

// Inline: descriptions in capitals go through it byte by byte.
inline char UpperChar(char c) {
  return static_cast<char>(detail::kUpper[static_cast<unsigned char>(c)]);
}
std::string UpperStr(std::string_view s);

// s without its control bytes (those below 0x20): what the readers of configuration and area
// files keep of a word or an argument.
std::string WithoutControlCharacters(std::string_view s);

// Whether s holds a control byte: 0x00 to 0x1F or 0x7F (DEL).
bool HasControlByte(std::string_view s);
// s with each control byte (0x00 to 0x1F, 0x7F) written as \xNN in upper-case hex: a name or text
// shown on the console that can neither move the cursor nor talk to the terminal.
std::string ControlBytesEscaped(std::string_view s);

// A text of count blanks. The count is 8-bit: a caller's -1 arrives as 255.
std::string Spaces(std::uint8_t count);

// Trim(s) centred in width characters, the odd blank on the right. A trimmed text longer than
// width gives its first width characters, so the result always has exactly width characters.
std::string Center(std::string_view s, int width);

// The parts joined, stopping at 255 characters.
Text Join(std::initializer_list<std::string_view> parts);

// Decimal digits of n, with a leading "-" when negative; no blanks.
std::string DecimalText(std::int64_t n);

}  // namespace orbilex
