/*
 * Writes area blocks straight to the output and holds back only what has to wait. An entry goes
 * out at once, but its time line belongs after continuation lines that arrive later, so Entry
 * notes the size and the next Entry or End writes the line. BeginRun comes first, as it sets the
 * footer and the time conversion; WriteListingEnd comes last, as it prints the sums that End
 * builds up.
 */
#include "outputs/cp437/area_blocks.h"

#include "outputs/cp437/area_frames.h"
#include "outputs/cp437/colour.h"
#include "outputs/cp437/comment_column.h"
#include "outputs/cp437/download_time.h"
#include "outputs/cp437/entry_layout.h"
#include "outputs/cp437/file_date.h"

namespace orbilex {

void AreaBlocks::BeginRun(const RunInfo& run) {
  local_time_ = run.local_time;
  footer_ = run.footer;
  if (settings_.ShowRunDate) {
    // In UTC, whatever the host's zone: " on YYYY-MM-DD HH:MM UTC".
    const auto [day, second] = SplitSeconds(run.started);
    // FormatMinSec serves for hours and minutes here, since it just joins two numbers with a
    // colon: second 50700 gives 50700 / 3600 = 14 and 845 % 60 = 5, so "14:05".
    footer_ += " on " + DateText(DateFormat::kIso, DateOfDay(day)) + " ";
    footer_ += FormatMinSec(static_cast<std::uint64_t>(second / 3600),
                            static_cast<std::uint64_t>(second / 60 % 60));
    footer_ += " UTC";
  }
}

void AreaBlocks::Begin(int area_number) {
  WriteAreaHeader(out_, settings_, areas_, area_number);
  time_line_pending_ = false;
}

void AreaBlocks::Entry(const ListedFile& file) {
  EndFile();
  if (DateColumns(settings_) == 0) {
    WritePreparedEntry(out_, settings_, file.name, file.size, file.description);
  } else {
    // Calling an empty std::function throws, so without a conversion the file's time is used as it
    // stands.
    const std::int64_t local = local_time_ ? local_time_(file.modified) : file.modified;
    WritePreparedEntry(out_, settings_, file.name, file.size, file.description,
                       FileDateText(settings_.DateFormat, local));
  }
  time_line_pending_ = true;
  pending_size_ = file.size;
}

void AreaBlocks::Continuation(std::string_view description) {
  WritePreparedContinuation(out_, settings_, description);
}

void AreaBlocks::End(const AreaTotals& totals) {
  EndFile();
  WriteAreaTotals(out_, settings_, TotalsText(totals, false));
  board_.files += totals.files;
  board_.bytes += totals.bytes;
}

void AreaBlocks::EndFile() {
  if (time_line_pending_ && settings_.ShowEstimatedTime) {
    WriteDownloadTimes(out_, settings_, pending_size_);
  }
  time_line_pending_ = false;
}

Text AreaBlocks::TotalsText(const AreaTotals& totals, bool board) const {
  // Tested before board, so with the new strings in use the area boxes and the board's box share
  // one wording.
  if (new_strings_) return NewTotalsText(settings_, totals.files, totals.bytes);
  return board ? BoardTotalsText(settings_, totals.files, totals.bytes)
               : AreaTotalsText(settings_, totals.files, totals.bytes);
}

void WriteListingEnd(OutputFile& out, const Settings& settings, const AreaBlocks& blocks) {
  if (settings.ShowBytesBoard)
    WriteBoardTotals(out, settings, blocks.TotalsText(blocks.board(), true));
  WriteColorReset(out, settings);
  out.WriteLineEnd();
  out.WriteLineEnd();
  out.WriteText(blocks.footer());
  out.WriteLineEnd();
}

}  // namespace orbilex
