#include "outputs/cp437/entry_layout.h"

#include <algorithm>
#include <array>
#include <charconv>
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

// The position (1-based) after which a row breaks: the last blank at or before limit, or the
// limit itself inside a word longer than a row, so every row takes at least one character.
std::size_t BreakPosition(std::string_view text, std::size_t limit) {
  const std::size_t blank = text.substr(0, limit).rfind(kBlank);
  return blank == std::string_view::npos ? limit : blank + 1;
}

// Rows are put together in place in the output's buffer (OutputFile::Room), piece by piece.
char* Put(char* at, std::string_view text) { return std::copy(text.begin(), text.end(), at); }
char* PutBlanks(char* at, std::size_t n) { return std::fill_n(at, n, kBlank); }
char* PutLineEnd(char* at) {
  *at++ = '\r';
  *at++ = '\n';
  return at;
}

// The most bytes the rows of a description of that many characters take: every row takes at
// least one of them, and adds its prefix and its line end.
std::size_t RowsSizeMost(std::size_t characters) {
  return characters + (characters + 1) * (kMaxRowPrefix + 2);
}

char* PutDescriptionRows(char* at, const Settings& settings, std::string_view rest,
                         std::size_t first_limit) {
  std::size_t prefix = 1;
  std::size_t limit = first_limit;
  if (rest.size() >= limit) {
    const std::size_t column = CommentColumn(settings);
    do {
      const std::size_t p = BreakPosition(rest, limit);
      at = PutBlanks(at, prefix);
      at = Put(at, rest.substr(0, p));
      at = PutLineEnd(at);
      rest.remove_prefix(p);  // extra blanks at the break begin the next row
      prefix = std::min(column, kMaxRowPrefix);
      limit = kRowEnd - column;
    } while (rest.size() >= limit);
    // Only a break inside a word can leave nothing over; no row of bare blanks follows it.
    if (rest.empty()) return at;
  }
  at = PutBlanks(at, prefix);
  at = Put(at, rest);
  return PutLineEnd(at);
}

}  // namespace

void WriteDescriptionRows(OutputFile& out, const Settings& settings, std::string_view prepared,
                          std::size_t first_limit) {
  const std::string_view rest = Clip(prepared);
  char* const at = out.Room(RowsSizeMost(rest.size()));
  out.Keep(PutDescriptionRows(at, settings, rest, first_limit));
}

void WriteEntry(OutputFile& out, const Settings& settings, std::string_view name,
                std::uint64_t size, std::string_view description) {
  PreparedBuffer buffer;
  WritePreparedEntry(out, settings, name, size, PrepareDescription(settings, description, buffer));
}

void WritePreparedEntry(OutputFile& out, const Settings& settings, std::string_view name,
                        std::uint64_t size, std::string_view prepared, std::string_view date) {
  std::array<char, 20> digits;  // the most a 64-bit size has
  const std::string_view size_text(
      digits.data(), static_cast<std::size_t>(
                         std::to_chars(digits.begin(), digits.end(), size).ptr - digits.data()));
  const std::string_view rest = Clip(prepared);
  // The whole entry is put together at once: its head, the date and every row.
  const std::size_t most = 2 * ColorPrefixSize(settings.FileNameColor) + name.size() + 2 +
                           kHeadWidth + ColorPrefixSize(settings.FileSizeColor) + size_text.size() +
                           1 + date.size() + ColorPrefixSize(settings.FileCommentColor) +
                           RowsSizeMost(rest.size());
  char* at = out.Room(most);
  at = PutColorPrefix(at, settings, settings.FileNameColor);
  at = Put(at, name);
  std::size_t gap = 0;
  if (name.size() > kNameWidth) {
    // A long name stands alone on its row; the size follows on the next, ending in column 21.
    at = PutLineEnd(at);
    at = PutColorPrefix(at, settings, settings.FileNameColor);
    gap = kHeadWidth - std::min(kHeadWidth, size_text.size());
  } else {
    // The gap is counted without colour sequences, so columns match with and without them.
    const std::size_t used = name.size() + size_text.size();
    gap = used >= kHeadWidth ? 0 : std::min(kHeadWidth - used, kMaxGap);
  }
  at = PutBlanks(at, gap);
  at = PutColorPrefix(at, settings, settings.FileSizeColor);
  at = Put(at, size_text);
  std::size_t first_limit = kFirstBreakLimit;
  if (!date.empty()) {
    // The date's blank and columns come out of the first row's room.
    *at++ = kBlank;
    at = Put(at, date);
    first_limit -= date.size() + 1;
  }
  at = PutColorPrefix(at, settings, settings.FileCommentColor);
  out.Keep(PutDescriptionRows(at, settings, rest, first_limit));
}

void WriteContinuation(OutputFile& out, const Settings& settings, std::string_view description) {
  PreparedBuffer buffer;
  WritePreparedContinuation(out, settings, PrepareDescription(settings, description, buffer));
}

void WritePreparedContinuation(OutputFile& out, const Settings& settings,
                               std::string_view prepared) {
  const std::string_view rest = Clip(prepared);
  // One column less than a wrapped row: the first row's own prefix blank fills it.
  const std::size_t column = CommentColumn(settings);
  const std::size_t indent = column == 0 ? 0 : column - 1;
  char* const at = out.Room(indent + RowsSizeMost(rest.size()));
  out.Keep(PutDescriptionRows(PutBlanks(at, indent), settings, rest, kFirstBreakLimit));
}

}  // namespace orbilex
