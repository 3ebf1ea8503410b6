/*
 * Checks CssOfSgr, which reads the parameters of an ANSI colour sequence from left to right,
 * starting from grey on black, and returns the resulting colours as CSS.
 */
#include "outputs/web/ansi_palette.h"

#include <gtest/gtest.h>

namespace orbilex {
namespace {

TEST(AnsiPaletteTest, ColourTextsBecomeTheSixteenColourPalette) {
  struct Case {
    const char* sgr;
    const char* css;
  };
  // Bold works on either side of the colour: "1;33" and "33;1" both give #ffff55. It leaves the
  // background alone, so 44 stays #0000aa. Unknown or oversized numbers are skipped without losing
  // the parameters after them.
  const Case cases[] = {
      {"", "color:#aaaaaa;background-color:#000000"},  // ESC "[m" resets
      {"0", "color:#aaaaaa;background-color:#000000"},
      {"1;33", "color:#ffff55;background-color:#000000"},
      {"0;36", "color:#00aaaa;background-color:#000000"},
      {"33;1", "color:#ffff55;background-color:#000000"},
      {"1;34;44", "color:#5555ff;background-color:#0000aa"},
      {"1;31;0;32", "color:#00aa00;background-color:#000000"},  // reset in between
      {"95", "color:#ff55ff;background-color:#000000"},
      {"1;97;104", "color:#ffffff;background-color:#5555ff"},
      {"1;22;35", "color:#aa00aa;background-color:#000000"},
      {"5;37", "color:#aaaaaa;background-color:#000000"},  // blinking is not shown
      {"x;33;9999", "color:#aa5500;background-color:#000000"},
      {"12345678901234567890;31", "color:#aa0000;background-color:#000000"},
      {"1;33;", "color:#aaaaaa;background-color:#000000"},  // the empty last one resets
      {"\"><style>", "color:#aaaaaa;background-color:#000000"},
  };
  for (const Case& c : cases) EXPECT_EQ(CssOfSgr(c.sgr), c.css) << c.sgr;
}

}  // namespace
}  // namespace orbilex
