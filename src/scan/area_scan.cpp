/*
 * Turns an area's list into one ScanLine per call, then can go on with the directory's files that
 * no line named. ReadLine looks each name line up, leaves the file in found_ and notes in
 * last_lookup_found_ whether the continuation lines after it belong to a file. Names that found
 * something gather in named_, which is used up once, when the unlisted files are determined.
 * Callers open the list and then alternate AtEnd and ReadLine, because the end test is what moves
 * the scan from the list to the unlisted files.
 */
#include "scan/area_scan.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "archive/file_description.h"
#include "dos/dos_codes.h"
#include "scan/name_lookup.h"
#include "scan/unlisted_files.h"
#include "text/bounded.h"
#include "text/text_shaping.h"

namespace orbilex {

// Keeps references to dos, settings and areas, and a pointer to the area's slot, so all of them
// must outlive the scan.
AreaScan::AreaScan(Dos& dos, const Settings& settings, const AreaTable& areas, int area_number)
    : dos_(dos), settings_(settings), areas_(areas), list_(dos) {
  area_.number = area_number;
  area_.slot = &areas.Slot(area_number);
  area_.list_path = EffectiveListPath(areas, area_number);
  if (settings.JsonFormat == 2) {
    std::string host_directory;
    if (dos.paths().ResolvePath(area_.slot->AreaPath, host_directory, true) == 0) {
      area_.host_directory = dos.paths().AbsoluteHostPath(host_directory);
      if (area_.host_directory.back() != '/') area_.host_directory += '/';
    }
  }
}

// The files of the directory that no list line names are counted once the list has ended, as
// the check counts them.
bool AreaScan::CountsUnlisted() const { return settings_.JsonFormat == 2; }

int AreaScan::Open() { return list_.OpenForReading(area_.list_path); }

// Only a missing list whose directory resolves is read as empty; any other status, success
// included, is returned unchanged.
int AreaScan::OpenOrEmpty() {
  const int status = Open();
  std::string directory;
  if (status != dos::kFileNotFound ||
      dos_.paths().ResolvePath(area_.slot->AreaPath, directory, true) != 0) {
    return status;
  }
  list_absent_ = true;
  // Also keeps AtEnd and ReadLine away from list_, which was not opened.
  StartUnlisted();  // no list line names anything
  return 0;
}

bool AreaScan::AtEndAfterList() {
  if (dos_.Stopped()) return true;
  if (!settings_.ListUnlisted) {
    // Counted once only: named_ is emptied afterwards, so a second count would take the listed
    // files for unlisted ones.
    if (CountsUnlisted() && !unlisted_counted_) {
      unlisted_counted_ = true;
      totals_.unlisted = static_cast<std::int64_t>(
          FindUnlistedFiles(dos_.paths(), area_.slot->AreaPath, area_.list_path, named_,
                            RunFiles(settings_, areas_))
              .size());
      named_ = {};
    }
    return true;
  }
  if (!unlisted_started_) StartUnlisted();
  // Both must be used up, since the last file's further description lines are still to come when
  // next_unlisted_ reaches the end.
  return next_unlisted_ == unlisted_.size() && next_description_line_ == description_.size();
}

void AreaScan::StartUnlisted() {
  unlisted_started_ = true;
  const std::string_view directory = area_.slot->AreaPath;
  unlisted_ = FindUnlistedFiles(dos_.paths(), directory, area_.list_path, named_,
                                RunFiles(settings_, areas_));
  named_ = {};
  // Without a host directory no archive could be opened for its description, so the files are
  // dropped before the total is taken.
  if (dos_.paths().ResolvePath(directory, host_directory_, true) != 0) unlisted_.clear();
  totals_.unlisted = static_cast<std::int64_t>(unlisted_.size());
  if (!host_directory_.empty() && host_directory_.back() != '/') host_directory_ += '/';
}

// Gives the rest of the current file's description before the next file: three description lines
// make one entry and two continuations.
ScanLine AreaScan::ReadUnlistedLine() {
  if (next_description_line_ < description_.size()) {
    const std::string_view line = Clip(description_[next_description_line_++]);
    const std::size_t text = line.find_first_not_of(kBlank);
    return Continuation(line, text == std::string_view::npos ? 0 : text);
  }
  if (next_unlisted_ == unlisted_.size()) return {};
  found_ = std::move(unlisted_[next_unlisted_++]);
  description_ = ReadFileDescription(dos_.host(), host_directory_ + found_.name);
  next_description_line_ = description_.empty() ? 0 : 1;
  const std::string_view description =
      description_.empty() ? std::string_view(settings_.UnlistedText) : description_.front();
  ScanLine entry = FoundEntry(description);
  entry.file.unlisted = true;
  return entry;
}

ScanLine AreaScan::FoundEntry(std::string_view description) {
  totals_.bytes += found_.size;
  ++totals_.files;
  ScanLine result;
  result.kind = ScanLine::Kind::kEntry;
  result.file.name = found_.name;
  result.file.size = found_.size;
  result.file.modified = found_.modified;
  // The result may lie in prepared_, which the next prepared line overwrites.
  result.file.description = PrepareDescription(settings_, description, prepared_);
  // Asked of the text as given, because PrepareDescription may have taken the mark off its own
  // result.
  result.file.free_download = HasFreeDownloadMark(description);
  if (CountsUnlisted()) result.file.description_as_written = description;
  return result;
}

ScanLine AreaScan::Continuation(std::string_view text, std::size_t indent) {
  ScanLine result;
  result.kind = ScanLine::Kind::kContinuation;
  result.continuation = PrepareDescription(settings_, text, prepared_);
  if (CountsUnlisted()) result.continuation_as_written = text;
  result.continuation_indent = indent;
  return result;
}

// Replays lines through AtEnd and ReadLine so that the switch to unlisted files happens at the
// same place: with 10 list lines and at.reads 12, the last two reads come from the unlisted files.
bool AreaScan::SkipTo(const ScanPosition& at) {
  while (reads_ < at.reads) {
    if (AtEnd()) return false;
    ReadLine();
  }
  return true;
}

ScanLine AreaScan::ReadLine() {
  // Counts skipped and empty lines too, so that a position means the same line in another reading.
  ++reads_;
  read_empty_ = false;
  if (unlisted_started_) return ReadUnlistedLine();
  const std::string_view text = list_.ReadLineView();
  if (list_.Failed()) return {};  // the run is stopped: no lookup of a line cut short
  // An empty line names no file, and no continuation line after it belongs to one.
  if (text.empty()) {
    last_lookup_found_ = false;
    read_empty_ = true;
    return {};
  }
  const ListLine line = lines_.Read(text);
  if (line.IsContinuation()) {
    // A continuation leaves last_lookup_found_ alone, so all the lines after a missing file are
    // skipped until the next name line.
    if (!last_lookup_found_) return {};
    const ListLine::FieldText after = line.AfterField();
    return Continuation(after.text, after.indent);
  }
  NamedFile named = LookUpNameLine(dos_.paths(), area_.slot->AreaPath, line);
  found_ = std::move(named.found);
  // Keeps the first failure; later lookups do not overwrite it.
  if (totals_.directory_status == 0) totals_.directory_status = found_.directory_status;
  last_lookup_found_ = found_.status == 0;
  if (!last_lookup_found_) {
    if (!named.name.empty()) ++totals_.missing;  // a line that names a file
    return {};
  }
  // Only names that found a file are kept, and only where the unlisted files will be wanted.
  if (settings_.ListUnlisted || CountsUnlisted()) named_.emplace_back(named.name);
  return FoundEntry(named.description);
}

}  // namespace orbilex
