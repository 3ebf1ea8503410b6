#include "listing/area_index.h"

#include <string>

#include "listing/colour.h"
#include "listing/frame_rows.h"

namespace orbilex {

void WriteAreaIndex(OutputFile& out, const Settings& settings, const AreaTable& areas) {
  WriteColorPrefix(out, settings, settings.AreaIndexColor);
  // The first line end closes the colour's line (or a banner's unfinished last line).
  out.WriteLineEnd();
  out.WriteLineEnd();
  WriteFrameLine(out, '\xC9', '\xCD', '\xBB');
  WriteCentredRow(out, '\xBA', settings.IndexTitle);
  WriteFrameLine(out, '\xCC', '\xCD', '\xB9');
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    // Names go out as stored, untrimmed; a blank before and filler after keep the row at 79.
    const std::string_view name = areas.Slot(k).AreaName;
    const std::size_t room = kFrameInner - 1;
    out.WriteText("\xBA ");
    out.WriteText(name);
    out.WriteText(std::string(name.size() < room ? room - name.size() : 0, ' '));
    out.WriteChar('\xBA');
    out.WriteLineEnd();
  }
  WriteFrameLine(out, '\xC8', '\xCD', '\xBC');
  out.WriteLineEnd();
  out.WriteLineEnd();
}

}  // namespace orbilex
