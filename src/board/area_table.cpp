/*
 * Fills the numbered area slots through two counters, one for titles and one for directories,
 * which advance separately until an import or a tree area brings them level. Until Prepare has run
 * both are 0, and the adding methods store nothing.
 */
#include "board/area_table.h"

#include "text/text_shaping.h"

namespace orbilex {

void AreaTable::Prepare() {
  SetCapacity(kAreaCapacity);
  for (AreaDefinition& area : slots_) {
    area.ListName = kListName;
    area.ListPath = "";
  }
  next_name_ = 1;
  next_path_ = 1;
}

void AreaTable::SetCapacity(int capacity) {
  // Slots added by growth need the list name too, or EffectiveListPath would end in a bare
  // backslash.
  AreaDefinition fresh;
  fresh.ListName = kListName;
  slots_.resize(static_cast<std::size_t>(capacity), fresh);
}

void AreaTable::AddPath(std::string_view path) {
  if (!HasRoomForPath()) return;
  Slot(next_path_).AreaPath = path;
  ++next_path_;
}

void AreaTable::AddName(std::string_view name) {
  if (!HasRoomForName()) return;
  Slot(next_name_).AreaName = name;
  ++next_name_;
}

void AreaTable::SetImportedAreaCount(int count) {
  next_name_ = static_cast<std::int16_t>(count + 1);
  next_path_ = next_name_;
}

void AreaTable::AddTreeArea(std::string_view path, std::string_view name,
                            std::string_view list_name) {
  if (!HasRoomForPath()) return;
  AreaDefinition& area = Slot(next_path_);
  area.AreaPath = path;
  area.AreaName = name;
  area.ListName = list_name;
  ++next_path_;
  // With titles at 3 and paths at 5, the area takes slot 5 and both move to 6, leaving slots 3 and
  // 4 untitled.
  next_name_ = next_path_;
}

std::string CapacityWarning(int capacity) {
  const std::string n = DecimalText(capacity);
  return "more than " + n + " areas, only the first " + n + " are listed !";
}

Text EffectiveListPath(const AreaTable& table, int area_number) {
  const AreaDefinition& area = table.Slot(area_number);
  if (!area.ListPath.empty()) return Text(area.ListPath);
  return Join({area.AreaPath, "\\", area.ListName});
}

}  // namespace orbilex
