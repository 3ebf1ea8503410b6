// The code page tables against the system's own conversion: glibc's iconv for the characters
// and towupper for the capitals, byte by byte.
#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cwctype>
#include <string>

#include "text/code_page.h"

namespace orbilex {
namespace {

// The character iconv gives for byte b of code page number, or U+FFFD when it gives none.
char32_t IconvChar(int number, unsigned char b) {
  const std::string from = "CP" + std::to_string(number);
  iconv_t cd = iconv_open("UTF-32LE", from.c_str());
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    ADD_FAILURE() << "iconv has no " << from;
    return 0;
  }
  char in = static_cast<char>(b);
  char out[8] = {};
  char* in_p = &in;
  char* out_p = out;
  std::size_t in_left = 1;
  std::size_t out_left = sizeof out;
  const std::size_t done = iconv(cd, &in_p, &in_left, &out_p, &out_left);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1) || sizeof out - out_left != 4) return 0xFFFD;
  return static_cast<char32_t>(
      static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8 |
      static_cast<unsigned char>(out[2]) << 16 | static_cast<unsigned char>(out[3]) << 24);
}

TEST(CodePageIconvTest, EveryByteIsTheCharacterIconvGives) {
  for (const int number : kCodePageNumbers) {
    const CodePage& page = CodePageOf(number);
    for (int b = 0; b < 256; ++b) {
      EXPECT_EQ(CharOf(page, static_cast<unsigned char>(b)),
                IconvChar(number, static_cast<unsigned char>(b)))
          << "CP" << number << " byte " << b;
    }
  }
}

TEST(CodePageIconvTest, EveryCapitalIsTowupperWhereTheCodePageHoldsIt) {
  ASSERT_NE(std::setlocale(LC_CTYPE, "C.UTF-8"), nullptr);
  for (const int number : kCodePageNumbers) {
    if (number == 437) continue;  // keeps the program's own table
    const CodePage& page = CodePageOf(number);
    for (int b = 0; b < 256; ++b) {
      const char32_t c = CharOf(page, static_cast<unsigned char>(b));
      char expected = static_cast<char>(b);
      const auto upper = static_cast<char32_t>(std::towupper(static_cast<std::wint_t>(c)));
      if (c != 0xFFFD && upper != c) ByteOf(page, upper, expected);
      EXPECT_EQ(UpperChar(page, static_cast<char>(b)), expected) << "CP" << number << " " << b;
    }
  }
  std::setlocale(LC_CTYPE, "C");
}

}  // namespace
}  // namespace orbilex
