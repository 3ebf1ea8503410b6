#pragma once

#include <string>
#include <string_view>

namespace orbilex {

// Code page 437 text as HTML text in UTF-8: "&", "<", ">", '"' and "'" escaped, control bytes
// (tab aside) dropped, every other byte through the CP437 table. Safe inside elements and
// quoted attribute values alike, whatever the bytes.
void AppendHtmlText(std::string& html, std::string_view cp437);
std::string HtmlText(std::string_view cp437);

// The banner as the text of a <pre> element: line ends as LF, ANSI escape sequences and other
// control bytes dropped, the rest as AppendHtmlText makes it. Fed in blocks of any size; like
// the listing, it ends at the first byte 0x1A among the banner's last 128 bytes.
class BannerText {
 public:
  // Appends to html what the bytes give, except the last 128, held back for the 0x1A rule.
  void Feed(std::string_view bytes, std::string& html);
  // The held-back end, cut at its first 0x1A.
  void Finish(std::string& html);

 private:
  void Take(std::string_view bytes, std::string& html);

  enum class State { kText, kEscape, kSequence };
  State state_ = State::kText;
  std::string held_;
};

}  // namespace orbilex
