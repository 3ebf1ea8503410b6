#include "text/cp437.h"

#include <gtest/gtest.h>

#include <string>

namespace orbilex {
namespace {

TEST(Cp437Test, EveryByteHasOneCharacterAndComesBack) {
  for (int b = 0; b < 256; ++b) {
    char back = 0;
    ASSERT_TRUE(Cp437Byte(Cp437Char(static_cast<unsigned char>(b)), back)) << b;
    EXPECT_EQ(static_cast<unsigned char>(back), b);
  }
  char byte = 0;
  EXPECT_FALSE(Cp437Byte(0x20AC, byte));  // the euro sign came after DOS
  EXPECT_FALSE(Cp437Byte(0x110000, byte));
}

TEST(Cp437Test, Utf8BecomesCodePage437) {
  struct Case {
    const char* utf8;
    const char* cp437;
    bool exact;
  };
  const Case cases[] = {
      {"", "", true},
      {"plain ASCII\t\x01", "plain ASCII\t\x01", true},
      {"M\xC3\xA4rchen", "M\x84rchen", true},                      // U+00E4
      {"\xE2\x94\x80\xE2\x95\x90\xC2\xA0", "\xC4\xCD\xFF", true},  // box drawing, no-break space
      {"\xCE\xB1\xC3\x9F", "\xE0\xE1", true},                      // alpha, sharp s
      {"\xE4\xB8\xAD.zip", "?.zip", false},                        // outside the code page
      {"\xF0\x9F\x98\x80!", "?!", false},                          // four bytes, outside
      {"\xC3", "?", false},                                        // cut short
      {"\xC3(", "?(", false},                                      // a lead without its follower
      {"\xC0\xAF", "??", false},                                   // overlong
      {"\xED\xA0\x80", "???", false},                              // a surrogate
      {"\xF4\x90\x80\x80", "????", false},                         // past U+10FFFF
      {"\x80x", "?x", false},                                      // a stray follower
  };
  for (const Case& c : cases) {
    std::string bytes;
    EXPECT_EQ(Cp437FromUtf8(c.utf8, bytes), c.exact) << c.utf8;
    EXPECT_EQ(bytes, c.cp437) << c.utf8;
  }
}

}  // namespace
}  // namespace orbilex
