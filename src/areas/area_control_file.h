#pragma once

#include "areas/area_source.h"

namespace orbilex {

class Dos;

// The board's area control file: its 2.x and 3.x blocks in file order, in one file if need be.
class ControlFileAreas final : public AreaSource {
 public:
  ControlFileAreas(Dos& dos, const AreaExclusions& exclusions)
      : dos_(dos), exclusions_(exclusions) {}
  void ReadAreas(InputFile& file, AreaFiller& filler) override;

 private:
  Dos& dos_;
  const AreaExclusions& exclusions_;
};

}  // namespace orbilex
