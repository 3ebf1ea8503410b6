/*
 * Writes the listing as events arrive, except that a file's download times wait until its
 * continuation lines are out. Entry notes the size as pending, and the next Entry or EndArea has
 * EndFile write the times and clear the flag. The footer is held as a view from BeginRun to
 * EndRun, so its text must live that long.
 */
#include "listing/allfiles_listing.h"

#include "listing/area_frames.h"
#include "listing/area_index.h"
#include "listing/download_time.h"
#include "listing/entry_layout.h"

namespace orbilex {

void AllFilesListing::Index(const AreaTable& areas) {
  if (settings_.BuildAreaIndex) WriteAreaIndex(out_, settings_, areas);
}

void AllFilesListing::BeginArea(const AreaModel& area) {
  if (!area.Listed()) return;  // no trace of an area whose list could not be opened
  WriteAreaHeader(out_, settings_, areas_, area.number);
  time_line_pending_ = false;
}

void AllFilesListing::Entry(const ListedFile& file) {
  // Must come before pending_size_ is overwritten, or the previous file would show this one's
  // times.
  EndFile();
  WritePreparedEntry(out_, settings_, file.name, file.size, file.description);
  time_line_pending_ = true;
  pending_size_ = file.size;
}

void AllFilesListing::Continuation(std::string_view description) {
  WritePreparedContinuation(out_, settings_, description);
}

void AllFilesListing::EndArea(const AreaModel& area, const AreaTotals& totals) {
  if (!area.Listed()) return;
  EndFile();
  WriteAreaTotals(out_, settings_, totals.files, totals.bytes);
}

void AllFilesListing::EndRun() {
  out_.WriteLineEnd();
  out_.WriteLineEnd();
  out_.WriteText(footer_);
  out_.WriteLineEnd();
}

void AllFilesListing::EndFile() {
  if (time_line_pending_ && settings_.ShowEstimatedTime) {
    WriteDownloadTimes(out_, settings_, pending_size_);
  }
  time_line_pending_ = false;
}

}  // namespace orbilex
