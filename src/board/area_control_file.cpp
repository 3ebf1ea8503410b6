/*
 * Offers each line outside a block to the 2.x reader first and to the 3.x reader if that one
 * declines; a line neither claims is dropped.
 */
#include "board/area_control_file.h"

#include "board/area_source_ctl2.h"
#include "board/area_source_ctl3.h"
#include "dos/text_file.h"

namespace orbilex {

void ControlFileAreas::ReadAreas(InputFile& file, AreaFiller& filler) {
  LegacyAreaReader legacy(hook_, path_, exclusions_, page_);
  FileAreaReader file_areas(hook_, path_, exclusions_);
  while (!file.AtEndOfFile() && !file.RunStopped()) {
    const Text line = file.ReadLine();
    if (!legacy.Read(line, file, filler)) file_areas.Read(line, file, filler);
  }
}

}  // namespace orbilex
