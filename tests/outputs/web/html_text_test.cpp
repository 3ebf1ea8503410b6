#include "outputs/web/html_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orbilex {
namespace {

TEST(HtmlTextTest, EscapesMarkupDropsControlBytesAndConvertsCodePage437) {
  struct Case {
    std::string cp437;
    std::string html;
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"\"><img src=x onerror=alert(1)>", "&quot;&gt;&lt;img src=x onerror=alert(1)&gt;"},
      {"</table>&amp;'", "&lt;/table&gt;&amp;amp;&#39;"},
      {"a\tb", "a\tb"},  // the tab stays
      {std::string("nul\0here", 8), "nulhere"},
      {"\x1b[1;31mred\x1b[0m", "[1;31mred[0m"},  // ESC dropped, the rest is text
      {"\r\n\x7f\x1a\x01", ""},
      {"caf\x82 \xC9\xCD\xBB \xE1", "caf\u00E9 \u2554\u2550\u2557 \u00DF"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlText(c.cp437, CodePageOf(437)), c.html) << c.cp437;
}

TEST(HtmlTextTest, TheBytesGoThroughTheBoardsCodePage) {
  // ЙЦУКЕН in CP866 and the same bytes read as CP437; the frames are the same in both.
  const std::string bytes = "\x89\xE6\x93\x8A\x85\x8D \xC9\xCD\xBB";
  EXPECT_EQ(HtmlText(bytes, CodePageOf(866)),
            "\u0419\u0446\u0423\u041A\u0415\u041D \u2554\u2550\u2557");
  EXPECT_EQ(HtmlText(bytes, CodePageOf(437)),
            "\u00EB\u00B5\u00F4\u00E8\u00E0\u00EC \u2554\u2550\u2557");
  BannerText banner(CodePageOf(850));
  std::string html;
  banner.Feed("\x84<\xD5\r\n", html);
  banner.Finish(html);
  EXPECT_EQ(html, "\u00E4&lt;\u0131\n");
}

std::string Banner(const std::vector<std::string>& blocks) {
  BannerText banner(CodePageOf(437));
  std::string html;
  for (const std::string& block : blocks) banner.Feed(block, html);
  banner.Finish(html);
  return html;
}

TEST(BannerTextTest, LineEndsStayEscapeSequencesGoAndTheEndFollowsTheListing) {
  const std::string long_text(200, 'b');
  struct Case {
    std::vector<std::string> blocks;
    std::string html;
  };
  const Case cases[] = {
      {{"line one\r\nline two\r\n"}, "line one\nline two\n"},
      {{"\x1b[1;33mYellow\x1b[0m <b>\r\n"}, "Yellow &lt;b&gt;\n"},
      {{"\x1b[1;3", "3mSplit\x1b", "[0m sequence"}, "Split sequence"},  // across blocks
      {{"\x1b"
        "7saved\x1b"
        "8"},
       "saved"},  // ESC and one byte
      {{"\x1b[12\x01"
        "broken"},
       "broken"},  // a control byte breaks a sequence off
      {{"\xC9\xCD\xBB\r\n"}, "\u2554\u2550\u2557\n"},
      {{"text\x1a"
        "SAUCE00"},
       "text"},                           // 0x1A near the end ends it
      {{"\x1a" + long_text}, long_text},  // too far from the end: dropped alone
      {{long_text, "\x1a", "tail"}, long_text},
      {{}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Banner(c.blocks), c.html);
}

}  // namespace
}  // namespace orbilex
