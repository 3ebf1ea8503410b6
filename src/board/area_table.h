#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/bounded.h"

namespace orbilex {

// The table holds 100 areas unless MAXAREAS gives it from 1 to 10,000.
inline constexpr int kAreaCapacity = 100;
inline constexpr int kMaxAreaCapacity = 10000;

// The name of every area's file list in its directory.
inline constexpr std::string_view kListName = "FILES.BBS";

// One area as the configuration or an import defines it: what a slot of the table holds.
struct AreaDefinition {
  Bounded<46> AreaName;
  Bounded<255> AreaPath;  // as written: no separator added or removed
  Bounded<12> ListName;
  Bounded<255> ListPath;  // the file list's own path when it lies elsewhere; empty for none
  // The area's name in the board's area control file, divisions joined by "."; empty for an
  // AREAPATH area. Kept for the outputs that name areas and for the exclusions.
  Bounded<255> AreaTag;
  bool NoNew = false;  // left out of the new-files listing (Type NoNew or CD)
  bool Cd = false;     // Type CD: the area's files lie on a CD
};

// The file areas in listing order, in slots numbered from 1. Titles and directories pair by
// position: the k-th title belongs to the k-th directory however their lines interleave.
class AreaTable {
 public:
  // 100 slots, every slot's list FILES.BBS in its directory; both counters start at slot 1.
  void Prepare();
  // The number of slots, from 1 to 10,000; set before any area is stored.
  void SetCapacity(int capacity);
  int Capacity() const { return static_cast<int>(slots_.size()); }

  // False, storing nothing, when every slot is taken.
  bool HasRoomForPath() const { return next_path_ >= 1 && next_path_ <= Capacity(); }
  bool HasRoomForName() const { return next_name_ >= 1 && next_name_ <= Capacity(); }
  void AddPath(std::string_view path);
  void AddName(std::string_view name);
  // Slots 1 to count hold the areas an import filled, each with its title: both counters stand
  // right after them.
  void SetImportedAreaCount(int count);
  // A directory of a tree, with its own title and list name: both counters then stand right
  // after it, so an AREANAME line before it that no AREAPATH took titles nothing.
  void AddTreeArea(std::string_view path, std::string_view name, std::string_view list_name);

  // The slots the next AREANAME and AREAPATH lines fill; 0 before Prepare.
  int NextAreaName() const { return next_name_; }
  int NextAreaPath() const { return next_path_; }
  int AreaCount() const { return next_path_ > 0 ? next_path_ - 1 : 0; }
  AreaDefinition& Slot(int area_number) {
    return slots_[static_cast<std::size_t>(area_number - 1)];
  }
  const AreaDefinition& Slot(int area_number) const {
    return slots_[static_cast<std::size_t>(area_number - 1)];
  }

 private:
  std::int16_t next_name_ = 0;
  std::int16_t next_path_ = 0;
  std::vector<AreaDefinition> slots_ = std::vector<AreaDefinition>(kAreaCapacity);
};

// The path of the file list of the area numbered area_number: its ListPath, else AreaPath, a
// backslash and ListName (the backslash always, also after a directory that ends in one), cut to
// 255 characters.
Text EffectiveListPath(const AreaTable& table, int area_number);

}  // namespace orbilex

namespace orbilex {

// The warning (Console::Warning) shown once, when the first area past the table's capacity is
// met.
std::string CapacityWarning(int capacity);

}  // namespace orbilex
