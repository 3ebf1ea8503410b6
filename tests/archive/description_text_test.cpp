/*
 * Feeds raw description bytes to DescriptionLines and compares the lines it returns. The table
 * goes from input with nothing printable, through line ends, escapes and character sets, to the
 * limits on width and line count.
 */
#include "archive/description_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbilex {
namespace {

using Lines = std::vector<std::string>;

struct TextCase {
  const char* what;
  // A std::string rather than a pointer, since one case holds a NUL byte in its middle and is
  // built with an explicit length.
  std::string bytes;
  Lines lines;
};

TEST(DescriptionTextTest, CleansWrapsAndBoundsTheUploadersText) {
  // Exactly the width: alone it stays whole, while with "yz tail" behind it the cut falls after
  // the last x and "yz" opens the next line.
  const std::string forty_five(45, 'x');
  // Order matters in the last cases: the text is cut to ten lines before trailing empty ones go,
  // so an empty tenth line followed by "11" leaves nine.
  const TextCase cases[] = {
      {"nothing", "", {}},
      {"blanks, ANSI sequences and control bytes only", "  \r\n\x1b[0m\x01\r\n\t\r\n", {}},
      {"CR LF, LF and CR end lines", "one\r\ntwo\nthree\rfour", {"one", "two", "three", "four"}},
      {"leading and trailing empty lines go, inner ones stay",
       "\r\n\r\n  a  \r\n\r\nb\r\n\r\n",
       {"a", "", "b"}},
      {"ANSI sequences and control bytes are dropped",
       std::string("\x1b[1;33mBright\x1b[0m\x07 te\0xt\x7f \x1b\x1b[", 30),
       {"Bright text"}},
      {"a tab parts words", "Key:\tvalue", {"Key: value"}},
      {"byte 0x1A ends the text",
       "kept\r\n\x1a"
       "SAUCE00 record",
       {"kept"}},
      {"CP437 bytes stay", "\xb0\xb1\xb2\xdb \xf0 \xfe", {"\xb0\xb1\xb2\xdb \xf0 \xfe"}},
      {"45 characters fit", forty_five, {forty_five}},
      {"a longer line wraps at its last blank that fits",
       "Orbilex builds one all-files listing of every file area of a board",
       {"Orbilex builds one all-files listing of every", "file area of a board"}},
      {"a word longer than the width is cut", forty_five + "yz tail", {forty_five, "yz tail"}},
      {"at most ten lines",
       "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}},
      {"wrapped pieces count as lines",
       "1\n2\n3\n4\n5\n6\n7\n8\n9\n" + forty_five + " tail",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9", forty_five}},
      {"an empty tenth line goes too",
       "1\n2\n3\n4\n5\n6\n7\n8\n9\n\n11",
       {"1", "2", "3", "4", "5", "6", "7", "8", "9"}},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(DescriptionLines(c.bytes), c.lines) << c.what;
  }
}

}  // namespace
}  // namespace orbilex
