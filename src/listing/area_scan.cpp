#include "listing/area_scan.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "text/text_helpers.h"

namespace orbilex {
namespace {

constexpr std::size_t kNameField = 12;  // a list line's name field is columns 1 to 12

// A continuation line holds 12 blanks (not tabs) where a name line holds its name.
bool IsContinuation(std::string_view line) {
  return line.size() >= kNameField && line.find_first_not_of(kBlank) >= kNameField;
}

// The name looked up: the name field up to its first blank. DOS names hold no blank, and the
// DOS directory search ignored whatever followed the name.
std::string_view LookupName(std::string_view line) {
  const std::string_view field = Clip(line, kNameField);
  return field.substr(0, field.find(kBlank));
}

// Columns 13 on, trimmed; taken only for the lines that are written.
std::string_view Description(std::string_view line) {
  return line.size() > kNameField ? TrimView(line.substr(kNameField)) : std::string_view();
}

}  // namespace

AreaScan::AreaScan(Dos& dos, const Settings& settings, const AreaTable& areas, int k)
    : dos_(dos), settings_(settings), list_(dos) {
  area_.number = k;
  area_.slot = &areas.Slot(k);
  area_.list_path = EffectiveListPath(areas, k);
}

int AreaScan::Open() { return list_.OpenForReading(area_.list_path); }

ScanLine AreaScan::ReadLine() {
  ScanLine result;
  const std::string_view line = list_.ReadLineView();
  if (IsContinuation(line)) {
    if (!last_lookup_found_) return result;
    result.kind = ScanLine::Kind::kContinuation;
    result.continuation = PrepareDescription(settings_, Description(line), prepared_);
    return result;
  }
  found_ = dos_.FindFile(area_.slot->AreaPath, LookupName(line));
  last_lookup_found_ = found_.status == 0;
  if (!last_lookup_found_) return result;
  totals_.bytes += found_.size;
  ++totals_.files;
  const std::string_view description = Description(line);
  result.kind = ScanLine::Kind::kEntry;
  result.file.name = found_.name;
  result.file.size = found_.size;
  result.file.modified = found_.modified;
  result.file.description = PrepareDescription(settings_, description, prepared_);
  result.file.free_download = HasFreeDownloadMark(description);
  return result;
}

}  // namespace orbilex
