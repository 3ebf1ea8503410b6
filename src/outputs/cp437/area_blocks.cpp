#include "outputs/cp437/area_blocks.h"

#include "outputs/cp437/area_frames.h"
#include "outputs/cp437/colour.h"
#include "outputs/cp437/download_time.h"
#include "outputs/cp437/entry_layout.h"

namespace orbilex {

void AreaBlocks::Begin(int area_number) {
  WriteAreaHeader(out_, settings_, areas_, area_number);
  time_line_pending_ = false;
}

void AreaBlocks::Entry(const ListedFile& file) {
  EndFile();
  WritePreparedEntry(out_, settings_, file.name, file.size, file.description);
  time_line_pending_ = true;
  pending_size_ = file.size;
}

void AreaBlocks::Continuation(std::string_view description) {
  WritePreparedContinuation(out_, settings_, description);
}

void AreaBlocks::End(const AreaTotals& totals) {
  EndFile();
  WriteAreaTotals(out_, settings_, totals.files, totals.bytes);
  board_.files += totals.files;
  board_.bytes += totals.bytes;
}

void AreaBlocks::EndFile() {
  if (time_line_pending_ && settings_.ShowEstimatedTime) {
    WriteDownloadTimes(out_, settings_, pending_size_);
  }
  time_line_pending_ = false;
}

void WriteListingEnd(OutputFile& out, const Settings& settings, const AreaTotals& board,
                     std::string_view footer) {
  if (settings.ShowBytesBoard) WriteBoardTotals(out, settings, board.files, board.bytes);
  WriteColorReset(out, settings);
  out.WriteLineEnd();
  out.WriteLineEnd();
  out.WriteText(footer);
  out.WriteLineEnd();
}

}  // namespace orbilex
