#include "scan/area_scan.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "scan/name_lookup.h"

namespace orbilex {

AreaScan::AreaScan(Dos& dos, const Settings& settings, const AreaTable& areas, int area_number)
    : dos_(dos), settings_(settings), list_(dos) {
  area_.number = area_number;
  area_.slot = &areas.Slot(area_number);
  area_.list_path = EffectiveListPath(areas, area_number);
}

int AreaScan::Open() { return list_.OpenForReading(area_.list_path); }

ScanLine AreaScan::ReadLine() {
  ScanLine result;
  const ListLine line = lines_.Read(list_.ReadLineView());
  if (line.IsContinuation()) {
    if (!last_lookup_found_) return result;
    result.kind = ScanLine::Kind::kContinuation;
    result.continuation = PrepareDescription(settings_, line.DescriptionAfterField(), prepared_);
    return result;
  }
  NamedFile named = LookUpNameLine(dos_, area_.slot->AreaPath, line);
  found_ = std::move(named.found);
  if (totals_.directory_status == 0) totals_.directory_status = found_.directory_status;
  last_lookup_found_ = found_.status == 0;
  if (!last_lookup_found_) return result;
  totals_.bytes += found_.size;
  ++totals_.files;
  const std::string_view description = named.description;
  result.kind = ScanLine::Kind::kEntry;
  result.file.name = found_.name;
  result.file.size = found_.size;
  result.file.modified = found_.modified;
  result.file.description = PrepareDescription(settings_, description, prepared_);
  result.file.free_download = HasFreeDownloadMark(description);
  return result;
}

}  // namespace orbilex
