/*
 * Checks helpers that trim, cut, capitalize, escape, pad, centre and join text, mostly at the
 * edges: empty input, counts below zero or past the end, and lengths over a limit. Wider checks
 * run as tables, and each row's text is streamed on failure so the broken case can be found.
 * Letters above ASCII are written as code page 437 bytes in hex escapes. The tests share no state,
 * so their order does not matter.
 */
#include "text/text_shaping.h"

#include <gtest/gtest.h>

#include <string>

namespace orbilex {
namespace {

struct TextCase {
  std::string input;
  std::string expected;
};

// Only spaces are trimmed, so a leading tab stays. A text of nothing but spaces shrinks to one
// space, not to an empty string.
TEST(TrimTest, EdgeCases) {
  const TextCase cases[] = {
      {"", ""},        {"   ", " "},     {" ", " "},   {" a b  ", "a b"},
      {"\tx ", "\tx"}, {"word", "word"}, {"  x", "x"}, {"x  ", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(Trim(c.input), c.expected) << '"' << c.input << '"';
}

TEST(LeftRightStrTest, Counts) {
  EXPECT_EQ(LeftStr("abc", 0), "");
  // A count below zero acts as zero, and one past the end gives the whole text.
  EXPECT_EQ(LeftStr("abc", -5), "");
  EXPECT_EQ(LeftStr("abc", 5), "abc");
  EXPECT_EQ(LeftStr("abc", 2), "ab");
  EXPECT_EQ(RightStr("abcdef", 2), "ef");
  EXPECT_EQ(RightStr("abcdef", -1), "");
  EXPECT_EQ(RightStr("abcdef", 6), "abcdef");
  EXPECT_EQ(RightStr("abcdef", 60), "abcdef");
}

TEST(UpperStrTest, AsciiAndCodePage437Letters) {
  EXPECT_EQ(UpperStr("abc xyz 09-;"), "ABC XYZ 09-;");
  const std::string lower = "\x84\x81\x94\x86\x91\x82\xA4\x87";
  const std::string upper = "\x8E\x9A\x99\x8F\x92\x90\xA5\x80";
  EXPECT_EQ(UpperStr(lower), upper);
  // e with grave and a with acute have no partner and stay as they are.
  EXPECT_EQ(UpperStr("\x8A\xA0"), "\x8A\xA0");
  // Capitals map to themselves, so a second pass changes nothing.
  EXPECT_EQ(UpperStr(upper), upper);
}

TEST(ControlBytesTest, EscapedAsUpperCaseHex) {
  const struct {
    // A view can hold a NUL byte when its length is given, as the row with A, NUL and B does.
    std::string_view text;
    std::string_view shown;
    bool has_control;
  } cases[] = {
      {"", "", false},
      {"PLAIN.ZIP", "PLAIN.ZIP", false},
      {"C:\\FILES\\x41", "C:\\FILES\\x41", false},  // a backslash stays as it is
      {"\xB0\xFF\x80", "\xB0\xFF\x80", false},      // CP437 letters and frames are no controls
      {std::string_view("A\0B", 3), "A\\x00B", true},
      {"a\r\nb", "a\\x0D\\x0Ab", true},
      {"\x1b]52;c;QQ==\x07", "\\x1B]52;c;QQ==\\x07", true},
      {"\x1b[2J", "\\x1B[2J", true},
      {"end\x1a", "end\\x1A", true},
      {"del\x7f", "del\\x7F", true},
      {"\x1f\x20", "\\x1F ", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ControlBytesEscaped(c.text), c.shown) << c.shown;
    EXPECT_EQ(HasControlByte(c.text), c.has_control) << c.shown;
  }
}

// Names are tested eight bytes at a time: each byte value at each place of a longer text.
TEST(HasControlByteTest, EveryByteAtEveryPlace) {
  for (int b = 0; b < 256; ++b) {
    const bool control = b < 0x20 || b == 0x7F;
    for (const std::size_t length : {1u, 8u, 12u, 16u, 23u}) {
      for (std::size_t at = 0; at < length; ++at) {
        // The filler 0xFF is no control byte, so the byte placed below alone decides the result.
        std::string text(length, '\xFF');
        text[at] = static_cast<char>(b);
        ASSERT_EQ(HasControlByte(text), control)
            << "byte " << b << " at " << at << " of " << length;
      }
    }
  }
}

TEST(SpacesTest, EightBitCount) {
  EXPECT_EQ(Spaces(0), "");
  EXPECT_EQ(Spaces(255), std::string(255, ' '));
  // -1 converts to 255, the largest count the parameter type can hold.
  EXPECT_EQ(Spaces(static_cast<std::uint8_t>(-1)).size(), 255u);
}

// The text is trimmed first, and an odd spare space goes to the right: FILES in 8 leaves 3, one
// before and two after.
TEST(CenterTest, Widths) {
  struct Case {
    std::string text;
    int width;
    std::string expected;
  };
  const Case cases[] = {
      {"FILES", 11, "   FILES   "},
      {"FILES", 8, " FILES  "},
      {"DESCRIPTION", 57, std::string(23, ' ') + "DESCRIPTION" + std::string(23, ' ')},
      {"   ", 5, "     "},
      {"ab", 5, " ab  "},
      {"abc", 3, "abc"},
      {"  ab   ", 5, " ab  "},
      // Longer than the width: the first width characters of the trimmed text.
      {"  abcdefgh ", 4, "abcd"},
      {"x", 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Center(c.text, c.width), c.expected) << '"' << c.text << "\" in " << c.width;
  }
}

TEST(JoinTest, StopsAt255Characters) {
  const std::string half(200, 'a');
  const Text joined = Join({half, half});
  // The two halves make 400 characters, of which 255 remain.
  EXPECT_EQ(joined.size(), 255u);
  EXPECT_EQ(Join({"a", "", "bc"}).str(), "abc");
}

TEST(BoundedTest, KeepsTheFirstCharacters) {
  Bounded<4> field = "abcdef";
  EXPECT_EQ(field.str(), "abcd");
  field = std::string("xy");
  EXPECT_EQ(field.str(), "xy");
  Text line = std::string(300, 'z');
  EXPECT_EQ(line.size(), 255u);
}

}  // namespace
}  // namespace orbilex
