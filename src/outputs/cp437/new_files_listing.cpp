#include "outputs/cp437/new_files_listing.h"

#include <algorithm>

#include "dos/dos.h"
#include "dos/dos_error.h"
#include "outputs/cp437/area_frames.h"
#include "outputs/cp437/area_index.h"
#include "outputs/cp437/colour.h"
#include "outputs/cp437/file_date.h"
#include "text/civil_date.h"

namespace orbilex {

NewFilesListing::NewFilesListing(Dos& dos, const Settings& settings, const AreaTable& areas)
    : dos_(dos),
      settings_(settings),
      areas_(areas),
      out_(dos),
      blocks_file_(dos),
      blocks_(blocks_file_, settings, areas) {}

// Called once the all-files listing is created, so that the listing stays first in line for
// the commit.
void NewFilesListing::BeginRun(const RunInfo& run) {
  blocks_.BeginRun(run);
  rule_ = NewFileRule(settings_, run.started);
  if (HasNewStrings(settings_)) blocks_.UseNewStrings();
  // The days in the local calendar, as the files' dates are shown.
  const std::int64_t run_day = SplitSeconds(run.LocalTime(run.started)).day;
  first_day_ = DateText(settings_.DateFormat, DateOfDay(run_day - settings_.NewDays));
  run_day_ = DateText(settings_.DateFormat, DateOfDay(run_day));
  out_.CreateEmpty(settings_.NewFName);
  blocks_file_.CreateScratch(out_);
}

// The banner has been written: from here on the listing is appended to, as the all-files
// listing is, its index waiting for the end of the run.
void NewFilesListing::Banner(std::string_view bytes) {
  out_.WriteBytes(bytes);
  if (!bytes.empty()) banner_line_open_ = bytes.back() != '\n';
}

void NewFilesListing::Index(const AreaTable&) {
  const int status = out_.BeginAppending(settings_.NewFName);
  if (ReportDosError(dos_.console(), status, settings_.NewFName)) {
    return dos_.Halt(Stop::End(status));
  }
  if (settings_.NewRange) {
    // A line of its own under the banner, in no colour the banner may have left set.
    if (banner_line_open_) out_.WriteLineEnd();
    WriteColorReset(out_, settings_);
    out_.WriteText("New files from " + first_day_ + " to " + run_day_);
    out_.WriteLineEnd();
  }
}

void NewFilesListing::BeginArea(const ScannedArea& area) {
  area_number_ = area.number;
  area_left_out_ = !NewFileRule::AreaTakesPart(area);
  block_open_ = false;
  file_is_new_ = false;
  area_totals_ = AreaTotals{};
}

void NewFilesListing::Entry(const ListedFile& file) {
  file_is_new_ = !area_left_out_ && rule_.IsNew(file);
  if (!file_is_new_) return;
  if (settings_.NewSort == NewSort::kDate) {
    held_.push_back({std::string(file.name),
                     file.size,
                     file.modified,
                     std::string(file.description),
                     file.free_download,
                     {}});
    return;
  }
  WriteFile(file);
}

void NewFilesListing::WriteFile(const ListedFile& file) {
  if (!block_open_) {
    blocks_.Begin(area_number_);
    block_open_ = true;
    listed_areas_.push_back(area_number_);
  }
  blocks_.Entry(file);
  ++area_totals_.files;
  area_totals_.bytes += file.size;
}

void NewFilesListing::Continuation(std::string_view description, std::string_view, std::size_t) {
  if (!file_is_new_) return;
  if (settings_.NewSort == NewSort::kDate) {
    held_.back().continuations.emplace_back(description);
    return;
  }
  blocks_.Continuation(description);
}

// Newest first; files of one time keep their list order.
void NewFilesListing::WriteHeldFiles() {
  std::stable_sort(held_.begin(), held_.end(),
                   [](const HeldFile& a, const HeldFile& b) { return a.modified > b.modified; });
  for (const HeldFile& held : held_) {
    ListedFile file;
    file.name = held.name;
    file.size = held.size;
    file.modified = held.modified;
    file.description = held.description;
    file.free_download = held.free_download;
    WriteFile(file);
    for (const std::string& line : held.continuations) blocks_.Continuation(line);
  }
  held_.clear();
}

void NewFilesListing::EndArea(const ScannedArea&, const AreaTotals&) {
  WriteHeldFiles();
  if (block_open_) blocks_.End(area_totals_);
  block_open_ = false;
  file_is_new_ = false;
}

void NewFilesListing::EndRun() {
  if (settings_.BuildAreaIndex) {
    WriteAreaIndex(out_, settings_, areas_, listed_areas_,
                   settings_.NewTitle.empty() ? settings_.IndexTitle : settings_.NewTitle);
  }
  blocks_file_.AppendTo(out_);
  WriteListingEnd(out_, settings_, blocks_);
  out_.CloseFile();
}

}  // namespace orbilex
