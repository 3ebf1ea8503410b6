#pragma once

#include <array>
#include <string_view>

#include "text/bounded.h"

namespace orbilex {

// One line of a file list as the board reads it, its tabs already expanded.
class ListLine {
 public:
  explicit ListLine(std::string_view text) : text_(text) {}

  std::string_view text() const { return text_; }

  // 12 blanks where a name line holds its name: the line goes on with the description above.
  bool IsContinuation() const;
  // The name a name line gives: its first word, up to the first blank, of any length; empty
  // when the line begins with a blank (it names no file).
  std::string_view FirstWord() const;
  // The rest of the line after the first word, trimmed.
  std::string_view DescriptionAfterWord() const;
  // The same, the first word (FirstWord()) already at hand: it is not looked for again.
  std::string_view DescriptionAfterWord(std::string_view first_word) const;
  // The name field, columns 1 to 12, up to its first blank: what is looked up for a first word
  // longer than 12 characters that names no file.
  std::string_view NameField() const;
  // Columns 13 on, trimmed: the description that goes with the name field, and the text of a
  // continuation line.
  std::string_view DescriptionAfterField() const;
  // The blanks in front of that text from column 13 on: a continuation line's own indent beyond
  // the name field. 0 when the line holds no text there.
  std::size_t IndentAfterField() const;
  // Both at once, for each continuation line of a list: its blanks are passed once.
  struct FieldText {
    std::string_view text;
    std::size_t indent = 0;
  };
  FieldText AfterField() const;

 private:
  std::string_view DescriptionAfter(std::size_t word_end) const;

  std::string_view text_;
};

// Reads list lines: each tab is expanded to blanks up to the next multiple of 8 columns, and the
// expanded line keeps at most 255 characters. A line read holds until the next Read.
class ListLineReader {
 public:
  ListLine Read(std::string_view raw);

 private:
  std::array<char, kMaxText> buffer_{};
};

// The tab stops of list lines: every 8 columns.
inline constexpr std::size_t kListTabWidth = 8;
// A list line's name field is columns 1 to 12.
inline constexpr std::size_t kListNameField = 12;

}  // namespace orbilex
