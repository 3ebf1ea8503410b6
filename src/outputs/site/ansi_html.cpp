/*
 * Turns the board's coloured text into HTML spans. An SGR sequence only updates colours_; the span
 * changes when the next run of text arrives, so several colour changes in a row leave no empty
 * spans. open_ lasts across Append calls, so the text needs a final Close or Reset.
 */
#include "outputs/site/ansi_html.h"

namespace orbilex {

void AnsiHtml::Append(std::string_view cp437, std::string& html) {
  escapes_.Split(
      cp437, [&](std::string_view run) { AppendRun(run, html); },
      [&](std::string_view parameters) { ApplySgr(parameters, colours_); });
}

void AnsiHtml::AppendRun(std::string_view run, std::string& html) {
  const int wanted = colours_.ShownForeground();
  if (wanted != open_) {
    Close(html);
    if (wanted != SgrColours::kDefaultForeground) {
      html.append("<span class=\"c");
      html.append(std::to_string(wanted));
      html.append("\">");
      open_ = wanted;
    }
  }
  if (keep_line_ends_) {
    AppendHtmlLines(html, run, page_);
  } else {
    AppendHtmlText(html, run, page_);
  }
}

void AnsiHtml::Close(std::string& html) {
  if (open_ == SgrColours::kDefaultForeground) return;
  html.append("</span>");
  open_ = SgrColours::kDefaultForeground;
}

void AnsiHtml::Reset(std::string& html) {
  Close(html);
  colours_ = SgrColours{};
  escapes_ = EscapeSplitter(true);
}

}  // namespace orbilex
