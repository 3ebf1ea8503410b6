#pragma once

#include <cstdint>

#include "board/settings.h"
#include "scan/scanned_area.h"

namespace orbilex {

// Which listed files are new: those modified at most NEWDAYS days of 86,400 seconds before the
// run's start, or later (a file dated in the future counts as new), in an area that takes part
// in the new-files listing. The new-files listing and the JSON document's marks ask it alike.
class NewFileRule {
 public:
  NewFileRule() = default;
  NewFileRule(const Settings& settings, std::int64_t started)
      : since_(started - static_cast<std::int64_t>(settings.NewDays) * kSecondsPerDay) {}

  // An area whose list opened and that is not marked NoNew (Type NoNew or CD in the board's
  // control file).
  static bool AreaTakesPart(const ScannedArea& area) {
    return area.Listed() && (area.slot == nullptr || !area.slot->NoNew);
  }
  bool IsNew(const ListedFile& file) const { return file.modified >= since_; }

 private:
  static constexpr std::int64_t kSecondsPerDay = 86400;
  std::int64_t since_ = 0;
};

}  // namespace orbilex
