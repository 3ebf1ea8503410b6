#include "outputs/cp437/new_files_listing.h"

#include "dos/dos.h"
#include "dos/dos_error.h"
#include "outputs/cp437/area_index.h"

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
  out_.CreateEmpty(settings_.NewFName);
  blocks_file_.CreateScratch(out_);
}

// The banner has been written: from here on the listing is appended to, as the all-files
// listing is, its index waiting for the end of the run.
void NewFilesListing::Index(const AreaTable&) {
  const int status = out_.BeginAppending(settings_.NewFName);
  if (ReportDosError(dos_.console(), status, settings_.NewFName)) dos_.EndRun(status);
}

void NewFilesListing::BeginArea(const AreaModel& area) {
  area_number_ = area.number;
  area_left_out_ = !NewFileRule::AreaTakesPart(area);
  block_open_ = false;
  file_is_new_ = false;
  area_totals_ = AreaTotals{};
}

void NewFilesListing::Entry(const ListedFile& file) {
  file_is_new_ = !area_left_out_ && rule_.IsNew(file);
  if (!file_is_new_) return;
  if (!block_open_) {
    blocks_.Begin(area_number_);
    block_open_ = true;
    listed_areas_.push_back(area_number_);
  }
  blocks_.Entry(file);
  ++area_totals_.files;
  area_totals_.bytes += file.size;
}

void NewFilesListing::Continuation(std::string_view description) {
  if (file_is_new_) blocks_.Continuation(description);
}

void NewFilesListing::EndArea(const AreaModel&, const AreaTotals&) {
  if (block_open_) blocks_.End(area_totals_);
  block_open_ = false;
  file_is_new_ = false;
}

void NewFilesListing::EndRun() {
  if (settings_.BuildAreaIndex) WriteAreaIndex(out_, settings_, areas_, listed_areas_);
  blocks_file_.AppendTo(out_);
  WriteListingEnd(out_, settings_, blocks_.board(), blocks_.footer());
  out_.CloseFile();
}

}  // namespace orbilex
