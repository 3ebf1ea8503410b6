/*
 * Checks the conversion of text with ANSI escape sequences into HTML with colour classes. One
 * AnsiHtml object is fed block after block through Append, keeping its colour and a half-read
 * sequence in between, and Close ends a span that is still open.
 */
#include "outputs/site/ansi_html.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orbilex {
namespace {

std::string Converted(const std::vector<std::string>& blocks, bool keep_line_ends = false) {
  AnsiHtml ansi(CodePageOf(437), keep_line_ends);
  std::string html;
  for (const std::string& block : blocks) ansi.Append(block, html);
  ansi.Close(html);
  return html;
}

TEST(AnsiHtmlTest, ColourBecomesTheSitesClassesAndOtherSequencesGo) {
  struct Case {
    std::vector<std::string> blocks;
    std::string html;
  };
  // The class number is the colour, plus 8 when bold or from the codes in the nineties: 1;31 gives
  // c9 and 94 gives c12. A parameter too long for a 32-bit integer must not disturb the text after
  // it.
  const Case cases[] = {
      {{"plain <b>"}, "plain &lt;b&gt;"},
      {{"\x1b[1;31mRed\x1b[0m text"}, "<span class=\"c9\">Red</span> text"},
      {{"\x1b[31mdark\x1b[1mbright\x1b[22mdark"},
       "<span class=\"c1\">dark</span><span class=\"c9\">bright</span><span "
       "class=\"c1\">dark</span>"},
      {{"\x1b[37mdefault"}, "default"},  // light grey is the page's own colour
      {{"\x1b[30mblack"}, "<span class=\"c0\">black</span>"},
      {{"\x1b[44;33mon blue"}, "<span class=\"c3\">on blue</span>"},  // no background
      {{"\x1b[94mx\x1b[39my"}, "<span class=\"c12\">x</span>y"},
      {{"\x1b[2J\x1b[5nclear\x1b[H"}, "clear"},
      {{"\x1b]0;title\a"
        "after"},
       "after"},
      {{"\x1b]2;title\x1b\\after"}, "after"},
      {{"\x1b[3", "2mgreen"}, "<span class=\"c2\">green</span>"},  // split across blocks
      {{"\x1b", "[1;3", "6mcyan", "\x1b[", "0m."}, "<span class=\"c14\">cyan</span>."},
      {{"\x1b[31m"}, ""},  // no text, no span
      {{"\x1b[99999999999999999mx"}, "x"},
      {{"a\r\nb"}, "ab"},
  };
  for (const Case& c : cases) EXPECT_EQ(Converted(c.blocks), c.html) << c.blocks[0];
}

TEST(AnsiHtmlTest, LineEndsStayWhenAskedAndResetForgetsTheColour) {
  // The carriage return is dropped even when line ends are kept.
  EXPECT_EQ(Converted({"\x1b[32ma\r\nb\n"}, true), "<span class=\"c2\">a\nb\n</span>");
  AnsiHtml ansi(CodePageOf(437));
  std::string html;
  ansi.Append("\x1b[31mred", html);
  // Reset closes the open span in html and drops the red, so the same object can go on with
  // unrelated text.
  ansi.Reset(html);
  ansi.Append("plain", html);
  ansi.Close(html);
  EXPECT_EQ(html, "<span class=\"c1\">red</span>plain");
}

}  // namespace
}  // namespace orbilex
