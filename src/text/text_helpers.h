#pragma once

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

// The first (last) n characters of s; n of 0 or less gives the empty text.
std::string LeftStr(std::string_view s, int n);
std::string RightStr(std::string_view s, int n);

// Upper case for a to z and the eight code page 437 letters with an upper-case partner.
char UpperChar(char c);
std::string UpperStr(std::string_view s);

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
