#include "board/toml_limits.h"

#include <algorithm>

namespace orbilex {
namespace {

bool IsBareKeyChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

std::string_view Triple(char quote) { return quote == '"' ? R"(""")" : "'''"; }

// Scans one pass over the text, line by line, knowing strings and comments.
class KeyScanner {
 public:
  explicit KeyScanner(std::string_view text) : text_(text) {}

  std::optional<std::uint32_t> Find(int most_parts) {
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '\n') {
        ++line_;
        EndRun();
        ++at_;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++at_;
      } else if (c == '#') {
        while (at_ < text_.size() && text_[at_] != '\n') ++at_;
      } else if (c == '.') {
        dots_ = last_was_part_ ? dots_ + 1 : 0;
        last_was_part_ = false;
        ++at_;
        if (dots_ + 1 > most_parts) return line_;
      } else if (IsBareKeyChar(c)) {
        while (at_ < text_.size() && IsBareKeyChar(text_[at_])) ++at_;
        last_was_part_ = true;
      } else if (c == '"' || c == '\'') {
        if (text_.substr(at_, 3) == Triple(c)) {
          SkipMultiLine(c);
          EndRun();  // a multi-line string is a value, never a key
        } else {
          SkipOneLine(c);
          last_was_part_ = true;
        }
      } else {
        EndRun();
        ++at_;
      }
    }
    return std::nullopt;
  }

 private:
  void EndRun() {
    dots_ = 0;
    last_was_part_ = false;
  }

  // A basic ('"', with escapes) or literal string on one line, from its opening quote.
  void SkipOneLine(char quote) {
    ++at_;
    while (at_ < text_.size() && text_[at_] != quote && text_[at_] != '\n') {
      at_ += quote == '"' && text_[at_] == '\\' && at_ + 1 < text_.size() && text_[at_ + 1] != '\n'
                 ? 2
                 : 1;
    }
    if (at_ < text_.size() && text_[at_] == quote) ++at_;
  }

  // A multi-line string, from its three opening quotes to its three closing ones.
  void SkipMultiLine(char quote) {
    const std::string_view closing = Triple(quote);
    at_ += closing.size();
    while (at_ < text_.size() && text_.substr(at_, closing.size()) != closing) {
      if (quote == '"' && text_[at_] == '\\' && at_ + 1 < text_.size()) ++at_;  // escaped
      if (text_[at_] == '\n') ++line_;
      ++at_;
    }
    at_ = std::min(at_ + closing.size(), text_.size());
  }

  std::string_view text_;
  std::size_t at_ = 0;
  std::uint32_t line_ = 1;
  int dots_ = 0;
  bool last_was_part_ = false;
};

}  // namespace

std::optional<std::uint32_t> LineOfOverlongKey(std::string_view text, int most_parts) {
  return KeyScanner(text).Find(most_parts);
}

}  // namespace orbilex
