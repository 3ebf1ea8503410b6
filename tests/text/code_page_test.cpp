#include "text/code_page.h"

#include <gtest/gtest.h>

#include <string>

namespace orbilex {
namespace {

TEST(CodePageTest, EveryDeclarableNumberHasItsPageAndNoOtherDoes) {
  for (const int number : kCodePageNumbers) {
    ASSERT_NE(FindCodePage(number), nullptr) << number;
    EXPECT_EQ(FindCodePage(number)->number, number);
  }
  for (const int number : {0, 1, 436, 737, 775, 855, 862, 864, 869, 1251, 65001}) {
    EXPECT_EQ(FindCodePage(number), nullptr) << number;
    EXPECT_EQ(CodePageOf(number).number, 437) << number;
  }
}

TEST(CodePageTest, EveryDefinedByteComesBackAndTheBoxCharactersStandWhere437HasThem) {
  const CodePage& cp437 = CodePageOf(437);
  for (const int number : kCodePageNumbers) {
    const CodePage& page = CodePageOf(number);
    for (int b = 0; b < 256; ++b) {
      const char32_t c = CharOf(page, static_cast<unsigned char>(b));
      char back = 0;
      if (c == 0xFFFD) {
        EXPECT_FALSE(ByteOf(page, c, back)) << number << " " << b;
        continue;
      }
      ASSERT_TRUE(ByteOf(page, c, back)) << number << " " << b;
      EXPECT_EQ(static_cast<unsigned char>(back), b) << number;
    }
    // The frames of the listing: single and double lines, corners and crossings.
    for (const int b : {0xB3, 0xBA, 0xBB, 0xBC, 0xC4, 0xC8, 0xC9, 0xCC, 0xCD, 0xB9}) {
      EXPECT_EQ(CharOf(page, static_cast<unsigned char>(b)),
                CharOf(cp437, static_cast<unsigned char>(b)))
          << number << " " << b;
    }
  }
}

TEST(CodePageTest, ConversionsToAndFromUtf8) {
  struct Case {
    int page;
    std::string bytes;
    std::string utf8;
  };
  const Case cases[] = {
      {437, "M\x84rchen \xC9\xCD\xBB", "M\xC3\xA4rchen \xE2\x95\x94\xE2\x95\x90\xE2\x95\x97"},
      {866, "\x89\xE6\x93\x8A\x85\x8D",
       "\xD0\x99\xD1\x86\xD0\xA3\xD0\x9A\xD0\x95\xD0\x9D"},  // ЙцУКЕН
      {866, "\xF0\xF1", "\xD0\x81\xD1\x91"},                 // Ёё
      {850, "\x84\xD5\xEE", "\xC3\xA4\xC4\xB1\xC2\xAF"},     // äı¯
      {852, "\xA5\xA4", "\xC4\x85\xC4\x84"},                 // ąĄ
      {857, "\x8D\x98", "\xC4\xB1\xC4\xB0"},                 // ıİ
      {857, "\xD5", "\xEF\xBF\xBD"},  // a byte the code page leaves undefined
  };
  for (const Case& c : cases) {
    const CodePage& page = CodePageOf(c.page);
    EXPECT_EQ(Utf8Of(page, c.bytes), c.utf8) << c.page;
    EXPECT_EQ(Utf8LengthOf(page, c.bytes), c.utf8.size()) << c.page;
    std::string back;
    const bool defined = c.utf8 != "\xEF\xBF\xBD";
    EXPECT_EQ(FromUtf8(page, c.utf8, back), defined) << c.page;
    EXPECT_EQ(back, defined ? c.bytes : "?") << c.page;
  }
  std::string bytes;
  EXPECT_FALSE(FromUtf8(CodePageOf(866), "\xC3\xA4 \xD0\x96 \xFF", bytes));  // ä is not in 866
  EXPECT_EQ(bytes, "? \x86 ?");
}

TEST(CodePageTest, CapitalsAreTheCodePagesOwnPairs) {
  struct Case {
    int page;
    std::string text;
    std::string upper;
  };
  const Case cases[] = {
      // 437 keeps the program's own table: eight letters beside a to z.
      {437, "abc \x84\x81\x94\x86\x91\x82\xA4\x87 \xA0\xE5",
       "ABC \x8E\x9A\x99\x8F\x92\x90\xA5\x80 \xA0\xE5"},
      // With 437's table the Cyrillic de (0xA4) would become the ie (0xA5); 866's makes it De.
      {866, "\xA4\xA0\xAD\xAD\xEB\xA5 \xF1", "\x84\x80\x8D\x8D\x9B\x85 \xF0"},  // данные ё
      {850, "\x84\xA0\xEC\xD5", "\x8E\xB5\xED\x49"},  // ä á ý and the dotless i (to I)
      {866, "\xB0\xC9\xCD", "\xB0\xC9\xCD"},          // shades and frames stay
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UpperStr(CodePageOf(c.page), c.text), c.upper) << c.page;
  }
}

// CopyUpper takes eight ASCII bytes at a time: every byte value at every place of a word, beside
// high bytes that send a word the byte-by-byte way, gives what the page's table gives.
TEST(CodePageTest, CopyUpperGivesTheTablesCapitalAtEveryPlace) {
  for (const int number : kCodePageNumbers) {
    const CodePage& page = CodePageOf(number);
    for (int b = 0; b < 256; ++b) {
      for (const std::size_t length : {1u, 7u, 8u, 9u, 16u, 17u, 255u}) {
        for (std::size_t at = 0; at < length; at += 3) {
          std::string text(length, 'q');
          text[at] = static_cast<char>(b);
          std::string expected = text;
          for (char& c : expected) c = static_cast<char>(page.upper[static_cast<unsigned char>(c)]);
          std::string upper(length, '\0');
          CopyUpper(page, text, upper.data());
          ASSERT_EQ(upper, expected) << number << " byte " << b << " at " << at << " of " << length;
        }
      }
    }
  }
  EXPECT_EQ(UpperStr(CodePageOf(437), "`az{@AZ[ file_id.diz \x84x"), "`AZ{@AZ[ FILE_ID.DIZ \x8EX");
}

}  // namespace
}  // namespace orbilex
