#include "board/area_table.h"

#include "text/text_helpers.h"

namespace orbilex {

void AreaTable::Prepare() {
  SetCapacity(kAreaCapacity);
  for (Area& area : slots_) {
    area.ListName = "FILES.BBS";
    area.ListPath = "";
  }
  NextAreaName = 1;
  NextAreaPath = 1;
}

void AreaTable::SetCapacity(int capacity) {
  Area fresh;
  fresh.ListName = "FILES.BBS";
  slots_.resize(static_cast<std::size_t>(capacity), fresh);
}

void AreaTable::AddPath(std::string_view path) {
  if (!HasRoomForPath()) return;
  Slot(NextAreaPath).AreaPath = path;
  ++NextAreaPath;
}

void AreaTable::AddName(std::string_view name) {
  if (!HasRoomForName()) return;
  Slot(NextAreaName).AreaName = name;
  ++NextAreaName;
}

std::string CapacityWarning(int capacity) {
  const std::string n = DecimalText(capacity);
  return "more than " + n + " areas, only the first " + n + " are listed !";
}

Text EffectiveListPath(const AreaTable& table, int k) {
  const Area& area = table.Slot(k);
  if (!area.ListPath.empty()) return Text(area.ListPath);
  return Join({area.AreaPath, "\\", area.ListName});
}

}  // namespace orbilex
