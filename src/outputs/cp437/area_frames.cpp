/*
 * Draws the frames around a block's entries: a double-line header with the area's name and column
 * titles above them, and a single-line totals box below. Building the totals text is kept apart
 * from drawing the box, so a caller can pass its own wording to the overloads that take a
 * string_view. The area's box and the board's go through the same helper and so look alike.
 */
#include "outputs/cp437/area_frames.h"

#include <string>

#include "outputs/cp437/colour.h"
#include "outputs/cp437/frame_rows.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

// Column widths of the header under the entries: names, sizes, descriptions.
constexpr std::size_t kNameColumns = 11;
constexpr std::size_t kSizeColumns = 7;
// With the two separators the widths make 11 + 7 + 57 + 2 = 77, the inside of a 79-column frame;
// widening one column means narrowing another.
constexpr std::size_t kDescColumns = 57;

// A header line with the column separators in columns 13 and 21.
void WriteColumnLine(OutputFile& out, char left, char separator, char right) {
  out.WriteChar(left);
  out.WriteText(std::string(kNameColumns, '\xCD'));
  out.WriteChar(separator);
  out.WriteText(std::string(kSizeColumns, '\xCD'));
  out.WriteChar(separator);
  out.WriteText(std::string(kDescColumns, '\xCD'));
  out.WriteChar(right);
  out.WriteLineEnd();
}

// The byte count comes before the file count, each between two of the three texts.
Text TotalsText(std::string_view before_bytes, std::string_view before_files,
                std::string_view after_files, std::int64_t files, std::uint64_t bytes) {
  const std::string bytes_text = std::to_string(bytes);
  const std::string files_text = DecimalText(files);
  // Blanks are put in whatever the texts hold, so an empty text still leaves its blank. With
  // "Total", "bytes in" and "files", 4 files of 215838 bytes read "Total 215838 bytes in 4 files".
  return Join(
      {before_bytes, " ", bytes_text, " ", before_files, " ", files_text, " ", after_files});
}

// The box with its leading empty line and the empty line under it.
void WriteTotalsBox(OutputFile& out, const Settings& settings, std::string_view totals) {
  out.WriteLineEnd();
  // This colour stays in force after the box, until the next header sets its own or the listing's
  // end resets it.
  WriteColorPrefix(out, settings, settings.ShowBytesColor);
  WriteFrameLine(out, '\xDA', '\xC4', '\xBF');
  WriteCentredRow(out, '\xB3', totals);
  WriteFrameLine(out, '\xC0', '\xC4', '\xD9');
  out.WriteLineEnd();
}

}  // namespace

void WriteAreaHeader(OutputFile& out, const Settings& settings, const AreaTable& areas,
                     int area_number) {
  // Normally an empty line; after a banner left without a line end it closes that line.
  out.WriteLineEnd();
  WriteColorPrefix(out, settings, settings.AreaHeaderColor);
  WriteFrameLine(out, '\xC9', '\xCD', '\xBB');
  WriteCentredRow(out, '\xBA', areas.Slot(area_number).AreaName);
  WriteColumnLine(out, '\xCC', '\xCB', '\xB9');
  out.WriteChar('\xBA');
  // Neither title is padded or cut here: the borders line up when StrForFile has 11 characters and
  // StrForDesc 57. " BYTES " fills its 7 columns exactly.
  out.WriteText(settings.StrForFile);
  out.WriteText("\xBA BYTES \xBA");
  out.WriteText(settings.StrForDesc);
  out.WriteChar('\xBA');
  out.WriteLineEnd();
  WriteColumnLine(out, '\xC8', '\xCA', '\xBC');
  out.WriteLineEnd();
}

Text AreaTotalsText(const Settings& settings, std::int64_t files, std::uint64_t bytes) {
  return TotalsText(settings.SbString1, settings.SbString2, settings.SbString3, files, bytes);
}

Text BoardTotalsText(const Settings& settings, std::int64_t files, std::uint64_t bytes) {
  return TotalsText(settings.BoardString1, settings.BoardString2, settings.BoardString3, files,
                    bytes);
}

bool HasNewStrings(const Settings& settings) {
  // One text is enough; the other may then be empty, and NewTotalsText still prints both numbers.
  return !settings.NewString1.empty() || !settings.NewString2.empty();
}

Text NewTotalsText(const Settings& settings, std::int64_t files, std::uint64_t bytes) {
  const std::string bytes_text = std::to_string(bytes);
  const std::string files_text = DecimalText(files);
  return Join({files_text, " ", settings.NewString1, " ", bytes_text, " ", settings.NewString2});
}

void WriteAreaTotals(OutputFile& out, const Settings& settings, std::int64_t files,
                     std::uint64_t bytes) {
  WriteAreaTotals(out, settings, AreaTotalsText(settings, files, bytes));
}

void WriteAreaTotals(OutputFile& out, const Settings& settings, std::string_view totals) {
  // The two line ends below are written even without the box, so blocks stay apart; with it they
  // add to the box's own empty line, making three.
  if (settings.ShowBytesArea) WriteTotalsBox(out, settings, totals);
  out.WriteLineEnd();
  out.WriteLineEnd();
}

void WriteBoardTotals(OutputFile& out, const Settings& settings, std::int64_t files,
                      std::uint64_t bytes) {
  WriteBoardTotals(out, settings, BoardTotalsText(settings, files, bytes));
}

void WriteBoardTotals(OutputFile& out, const Settings& settings, std::string_view totals) {
  // ShowBytesBoard is not tested here; WriteListingEnd does that before calling.
  WriteTotalsBox(out, settings, totals);
  out.WriteLineEnd();
  out.WriteLineEnd();
}

}  // namespace orbilex
