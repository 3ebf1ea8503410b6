#include "scan/list_line.h"

#include <algorithm>

#include "text/text_shaping.h"

namespace orbilex {
bool ListLine::IsContinuation() const {
  if (text_.size() < kListNameField) return false;
  for (std::size_t i = 0; i < kListNameField; ++i) {
    if (text_[i] != kBlank) return false;
  }
  return true;
}

std::string_view ListLine::FirstWord() const { return text_.substr(0, text_.find(kBlank)); }

std::string_view ListLine::DescriptionAfterWord() const {
  return DescriptionAfter(text_.find(kBlank));
}

std::string_view ListLine::DescriptionAfterWord(std::string_view first_word) const {
  return DescriptionAfter(first_word.size() < text_.size() ? first_word.size()
                                                           : std::string_view::npos);
}

std::string_view ListLine::DescriptionAfter(std::size_t word_end) const {
  if (word_end == std::string_view::npos) return {};
  // Trim leaves one blank of a text of blanks alone. A name followed by blanks that end within
  // the name field has no description, as in the 12-column layout, where such a line had none.
  if (text_.size() <= kListNameField &&
      text_.find_first_not_of(kBlank, word_end) == std::string_view::npos) {
    return {};
  }
  return TrimView(text_.substr(word_end));
}

std::string_view ListLine::NameField() const {
  const std::string_view field = Clip(text_, kListNameField);
  return field.substr(0, field.find(kBlank));
}

std::string_view ListLine::DescriptionAfterField() const { return AfterField().text; }

std::size_t ListLine::IndentAfterField() const { return AfterField().indent; }

// TrimView's result, found while the leading blanks are counted.
ListLine::FieldText ListLine::AfterField() const {
  if (text_.size() <= kListNameField) return {};
  const std::string_view rest = Clip(text_.substr(kListNameField));
  const std::size_t first = rest.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {rest.substr(0, 1), 0};  // one blank of blanks
  std::size_t end = rest.size();
  while (rest[end - 1] == kBlank) --end;
  return {rest.substr(first, end - first), first};
}

ListLine ListLineReader::Read(std::string_view raw) {
  raw = Clip(raw);
  if (raw.find('\t') == std::string_view::npos) return ListLine(raw);
  std::size_t used = 0;
  for (const char c : raw) {
    if (used == buffer_.size()) break;
    if (c != '\t') {
      buffer_[used++] = c;
      continue;
    }
    const std::size_t stop = std::min(buffer_.size(), (used / kListTabWidth + 1) * kListTabWidth);
    std::fill(buffer_.begin() + static_cast<std::ptrdiff_t>(used),
              buffer_.begin() + static_cast<std::ptrdiff_t>(stop), kBlank);
    used = stop;
  }
  return ListLine(std::string_view(buffer_.data(), used));
}

}  // namespace orbilex
