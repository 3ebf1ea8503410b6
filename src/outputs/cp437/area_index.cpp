#include "outputs/cp437/area_index.h"

#include <string>

#include "outputs/cp437/colour.h"
#include "outputs/cp437/frame_rows.h"

namespace orbilex {

namespace {

// Names go out as stored, untrimmed; a blank before and filler after keep the row at 79.
void WriteAreaRow(OutputFile& out, std::string_view name) {
  const std::size_t room = kFrameInner - 1;
  out.WriteText("\xBA ");
  out.WriteText(name);
  out.WriteText(std::string(name.size() < room ? room - name.size() : 0, ' '));
  out.WriteChar('\xBA');
  out.WriteLineEnd();
}

template <typename WriteRows>
void WriteIndexFrame(OutputFile& out, const Settings& settings, std::string_view title,
                     WriteRows rows) {
  WriteColorPrefix(out, settings, settings.AreaIndexColor);
  // The first line end closes the colour's line (or a banner's unfinished last line).
  out.WriteLineEnd();
  out.WriteLineEnd();
  WriteFrameLine(out, '\xC9', '\xCD', '\xBB');
  WriteCentredRow(out, '\xBA', title);
  WriteFrameLine(out, '\xCC', '\xCD', '\xB9');
  rows();
  WriteFrameLine(out, '\xC8', '\xCD', '\xBC');
  out.WriteLineEnd();
  out.WriteLineEnd();
}

}  // namespace

void WriteAreaIndex(OutputFile& out, const Settings& settings, const AreaTable& areas) {
  WriteIndexFrame(out, settings, settings.IndexTitle, [&] {
    for (int k = 1; k <= areas.AreaCount(); ++k) WriteAreaRow(out, areas.Slot(k).AreaName);
  });
}

void WriteAreaIndex(OutputFile& out, const Settings& settings, const AreaTable& areas,
                    std::span<const int> numbers, std::string_view title) {
  WriteIndexFrame(out, settings, title, [&] {
    for (const int k : numbers) WriteAreaRow(out, areas.Slot(k).AreaName);
  });
}

}  // namespace orbilex
