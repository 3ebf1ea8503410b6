#include "outputs/cp437/entry_layout.h"

#include <algorithm>
#include <string>

#include "outputs/cp437/colour.h"
#include "outputs/cp437/comment_column.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

// The entry head fills columns 1 to 21: the size text ends there when name and size allow.
constexpr std::size_t kHeadWidth = 21;
constexpr std::size_t kMaxGap = 13;
// A name longer than a DOS name's 12 characters would push the head past its columns.
constexpr std::size_t kNameWidth = 12;
constexpr std::size_t kRowEnd = 80;
constexpr std::size_t kMaxRowPrefix = 50;
// Gaps, indents and row prefixes are cut from here: none is longer than 79 blanks.
constexpr std::string_view kBlanks =
    "                                                                               ";
static_assert(kBlanks.size() == 79);

// The position (1-based) after which a row breaks: the last blank at or before limit, or the
// limit itself inside a word longer than a row, so every row takes at least one character.
std::size_t BreakPosition(std::string_view text, std::size_t limit) {
  const std::size_t blank = text.substr(0, limit).rfind(kBlank);
  return blank == std::string_view::npos ? limit : blank + 1;
}

}  // namespace

void WriteDescriptionRows(OutputFile& out, const Settings& settings, std::string_view prepared,
                          std::size_t first_limit) {
  std::string_view rest = Clip(prepared);
  std::size_t prefix = 1;
  std::size_t limit = first_limit;
  if (rest.size() >= limit) {
    const std::size_t column = CommentColumn(settings);
    do {
      const std::size_t p = BreakPosition(rest, limit);
      out.WriteText(kBlanks.substr(0, prefix));
      out.WriteText(rest.substr(0, p));
      out.WriteLineEnd();
      rest.remove_prefix(p);  // extra blanks at the break begin the next row
      prefix = std::min(column, kMaxRowPrefix);
      limit = kRowEnd - column;
    } while (rest.size() >= limit);
    // Only a break inside a word can leave nothing over; no row of bare blanks follows it.
    if (rest.empty()) return;
  }
  out.WriteText(kBlanks.substr(0, prefix));
  out.WriteText(rest);
  out.WriteLineEnd();
}

void WriteEntry(OutputFile& out, const Settings& settings, std::string_view name,
                std::uint64_t size, std::string_view description) {
  PreparedBuffer buffer;
  WritePreparedEntry(out, settings, name, size, PrepareDescription(settings, description, buffer));
}

void WritePreparedEntry(OutputFile& out, const Settings& settings, std::string_view name,
                        std::uint64_t size, std::string_view prepared, std::string_view date) {
  const std::string size_text = std::to_string(size);
  WriteColorPrefix(out, settings, settings.FileNameColor);
  out.WriteText(name);
  std::size_t gap = 0;
  if (name.size() > kNameWidth) {
    // A long name stands alone on its row; the size follows on the next, ending in column 21.
    out.WriteLineEnd();
    WriteColorPrefix(out, settings, settings.FileNameColor);
    gap = kHeadWidth - std::min(kHeadWidth, size_text.size());
  } else {
    // The gap is counted without colour sequences, so columns match with and without them.
    const std::size_t used = name.size() + size_text.size();
    gap = used >= kHeadWidth ? 0 : std::min(kHeadWidth - used, kMaxGap);
  }
  out.WriteText(kBlanks.substr(0, gap));
  WriteColorPrefix(out, settings, settings.FileSizeColor);
  out.WriteText(size_text);
  std::size_t first_limit = kFirstBreakLimit;
  if (!date.empty()) {
    // The date's blank and columns come out of the first row's room.
    out.WriteChar(kBlank);
    out.WriteText(date);
    first_limit -= date.size() + 1;
  }
  WriteColorPrefix(out, settings, settings.FileCommentColor);
  WriteDescriptionRows(out, settings, prepared, first_limit);
}

void WriteContinuation(OutputFile& out, const Settings& settings, std::string_view description) {
  PreparedBuffer buffer;
  WritePreparedContinuation(out, settings, PrepareDescription(settings, description, buffer));
}

void WritePreparedContinuation(OutputFile& out, const Settings& settings,
                               std::string_view prepared) {
  // One column less than a wrapped row: the first row's own prefix blank fills it.
  const std::size_t column = CommentColumn(settings);
  out.WriteText(kBlanks.substr(0, column == 0 ? 0 : column - 1));
  WriteDescriptionRows(out, settings, prepared);
}

}  // namespace orbilex
