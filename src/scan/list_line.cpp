#include "scan/list_line.h"

#include <algorithm>

#include "text/text_shaping.h"

namespace orbilex {
bool ListLine::IsContinuation() const {
  return text_.size() >= kListNameField && text_.find_first_not_of(kBlank) >= kListNameField;
}

std::string_view ListLine::FirstWord() const { return text_.substr(0, text_.find(kBlank)); }

std::string_view ListLine::DescriptionAfterWord() const {
  const std::size_t end = text_.find(kBlank);
  if (end == std::string_view::npos) return {};
  // Trim leaves one blank of a text of blanks alone. A name followed by blanks that end within
  // the name field has no description, as in the 12-column layout, where such a line had none.
  if (text_.size() <= kListNameField &&
      text_.find_first_not_of(kBlank, end) == std::string_view::npos) {
    return {};
  }
  return TrimView(text_.substr(end));
}

std::string_view ListLine::NameField() const {
  const std::string_view field = Clip(text_, kListNameField);
  return field.substr(0, field.find(kBlank));
}

std::string_view ListLine::DescriptionAfterField() const {
  return text_.size() > kListNameField ? TrimView(text_.substr(kListNameField))
                                       : std::string_view();
}

std::size_t ListLine::IndentAfterField() const {
  if (text_.size() <= kListNameField) return 0;
  const std::size_t text = text_.find_first_not_of(kBlank, kListNameField);
  return text == std::string_view::npos ? 0 : text - kListNameField;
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
