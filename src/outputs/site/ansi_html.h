#pragma once

#include <string>
#include <string_view>

#include "outputs/web/ansi_palette.h"
#include "outputs/web/html_text.h"

namespace orbilex {

// The board's text with ANSI colour as HTML: each SGR sequence's foreground becomes a span of
// the site's palette (class "c0" to "c15"; the terminal's default light grey is the page's own
// text colour and needs none), every other escape sequence is dropped, the text escaped as
// AppendHtmlText makes it; a control string (a window title) is dropped whole. Backgrounds are left
// out: the site's palette keeps every colour readable on the page's one background, which a
// background from the data would undo. Line ends (LF) stay when keep_line_ends is set (a banner in
// a <pre>), else they are dropped.
class AnsiHtml {
 public:
  explicit AnsiHtml(const CodePage& page, bool keep_line_ends = false)
      : page_(page), keep_line_ends_(keep_line_ends) {}

  void Append(std::string_view cp437, std::string& html);
  // Closes the open span: the text so far is complete HTML.
  void Close(std::string& html);
  // Closes the span and forgets the colours: the next text starts in the default.
  void Reset(std::string& html);

 private:
  void AppendRun(std::string_view run, std::string& html);

  const CodePage& page_;  // of the board's texts
  bool keep_line_ends_;
  EscapeSplitter escapes_{true};
  SgrColours colours_;
  int open_ = SgrColours::kDefaultForeground;  // the colour of the open span; 7: none open
};

}  // namespace orbilex
