#pragma once

#include <string>
#include <string_view>

#include "text/code_page.h"

namespace orbilex {

// The board's text as HTML text in UTF-8: "&", "<", ">", '"' and "'" escaped, control bytes
// (tab aside) dropped, every other byte through the board's code page. Safe inside elements and
// quoted attribute values alike, whatever the bytes.
void AppendHtmlText(std::string& html, std::string_view text, const CodePage& page);
std::string HtmlText(std::string_view text, const CodePage& page);
// The same with each LF kept as a line end (CR and the other control bytes dropped).
void AppendHtmlLines(std::string& html, std::string_view text, const CodePage& page);

// Code page 437 bytes as text runs and ANSI escape sequences, fed in blocks of any size: ESC "["
// opens a control sequence (parameter and intermediate bytes up to a final byte; any other byte
// breaks it off and is text again), ESC before any other byte is a sequence of its own. Only the
// SGR sequences (final byte "m") are told, with their parameters; the others are dropped. With
// whole_strings set, a control string (ESC "]", "P", "X", "^" or "_": a window title, say) is
// dropped up to its end (BEL, or ESC "\") as a terminal drops it.
class EscapeSplitter {
 public:
  explicit EscapeSplitter(bool whole_strings = false) : whole_strings_(whole_strings) {}

  // on_text(std::string_view run) for each run of text bytes (control bytes among them);
  // on_sgr(std::string_view parameters) for each SGR sequence.
  template <class OnText, class OnSgr>
  void Split(std::string_view bytes, OnText&& on_text, OnSgr&& on_sgr) {
    std::size_t start = 0;  // the run of text bytes not yet told
    std::size_t i = 0;
    while (i < bytes.size()) {
      const auto b = static_cast<unsigned char>(bytes[i]);
      if (state_ == State::kText) {
        if (b == kEscape) {
          if (i > start) on_text(bytes.substr(start, i - start));
          state_ = State::kEscape;
          start = i + 1;
        }
        ++i;
      } else if (state_ == State::kEscape) {
        state_ = b == '[' ? State::kSequence : State::kText;
        if (whole_strings_ && (b == ']' || b == 'P' || b == 'X' || b == '^' || b == '_')) {
          state_ = State::kString;
        }
        parameters_.clear();
        start = ++i;
      } else if (state_ == State::kString) {
        // ESC ends the string (ESC "\" is its terminator; the "\" is dropped with it).
        if (b == 0x07) state_ = State::kText;
        if (b == kEscape) state_ = State::kEscape;
        start = ++i;
      } else if (b >= 0x20 && b <= 0x3F) {
        // A parameter or intermediate byte; no sequence that means anything is long.
        if (parameters_.size() < kLongestParameters) parameters_.push_back(static_cast<char>(b));
        start = ++i;
      } else {
        state_ = State::kText;
        if (b >= 0x40 && b <= 0x7E) {
          if (b == 'm') on_sgr(std::string_view(parameters_));
          ++i;
        }
        start = i;
      }
    }
    if (state_ == State::kText && start < bytes.size()) on_text(bytes.substr(start));
  }

 private:
  static constexpr char kEscape = 0x1B;
  static constexpr std::size_t kLongestParameters = 64;
  enum class State { kText, kEscape, kSequence, kString };
  bool whole_strings_;
  State state_ = State::kText;
  std::string parameters_;
};

// The banner as the text of a <pre> element: line ends as LF, ANSI escape sequences and other
// control bytes dropped, the rest as AppendHtmlText makes it. Fed in blocks of any size; like
// the listing, it ends at the first byte 0x1A among the banner's last 128 bytes.
class BannerText {
 public:
  explicit BannerText(const CodePage& page) : page_(page) {}

  // Appends to html what the bytes give, except the last 128, held back for the 0x1A rule.
  void Feed(std::string_view bytes, std::string& html);
  // The held-back end, cut at its first 0x1A.
  void Finish(std::string& html);

 private:
  void Take(std::string_view bytes, std::string& html);

  const CodePage& page_;
  EscapeSplitter escapes_;
  std::string held_;
};

}  // namespace orbilex
