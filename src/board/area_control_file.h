#pragma once

#include "board/area_source.h"
#include "text/code_page.h"

namespace orbilex {

// The board's area control file at path: its 2.x and 3.x blocks in file order, in one file if
// need be. A keyword without its argument is told to hook.
class ControlFileAreas final : public AreaSource {
 public:
  ControlFileAreas(MissingArgumentHook& hook, std::string_view path,
                   const AreaExclusions& exclusions, const CodePage& page)
      : hook_(hook), path_(path), exclusions_(exclusions), page_(page) {}
  void ReadAreas(InputFile& file, AreaFiller& filler) override;

 private:
  MissingArgumentHook& hook_;
  std::string_view path_;
  const AreaExclusions& exclusions_;
  const CodePage& page_;  // whose capitals the 2.x lines are taken in
};

}  // namespace orbilex
