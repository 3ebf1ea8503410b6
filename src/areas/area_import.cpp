#include "areas/area_import.h"

#include <cstdint>
#include <string>

#include "config/tokenizer.h"
#include "driver/dos_error.h"
#include "platform/dos.h"
#include "text/text_helpers.h"

namespace orbilex {
namespace {

// A control line as the import looks at it: trimmed and in capitals, with its keyword.
struct ControlLine {
  Text text;
  Text keyword;
};

ControlLine ReadControlLine(InputFile& ctl) {
  ControlLine line;
  line.text = UpperStr(Trim(ctl.ReadLine()));
  line.keyword = ParseKeyword(line.text);
  return line;
}

// The slot the current area fills, or none once the table is full: an area past the capacity is
// still read line by line (its arguments are checked and its exclusion decided) but stores nothing.
Area* SlotFor(AreaTable& areas, int slot) {
  return slot <= kAreaCapacity ? &areas.Slot(slot) : nullptr;
}

}  // namespace

void ImportAreaControl(Dos& dos, const Settings& settings, AreaTable& areas,
                       std::string_view ctl_path, std::string_view ctl_exclude) {
  Console& console = dos.console();
  console.WriteLineEnd();
  console.WriteText("Processing ");
  console.WriteText(ctl_path);
  console.WriteText("...");
  console.WriteLineEnd();

  InputFile ctl(dos);
  if (const int status = ctl.OpenForReading(ctl_path); status != 0) {
    // An unknown code is not reported: the end-of-file test below then meets the closed file.
    if (ReportDosError(console, status, ctl_path)) dos.EndRun(status);
  }

  int slot = 1;
  bool warned = false;
  while (!ctl.AtEndOfFile()) {
    ControlLine line = ReadControlLine(ctl);
    if (line.keyword != "AREA") continue;
    const Text tag = Join({" ", Trim(ParseArgument(dos, line.text)), " "});
    Area* area = SlotFor(areas, slot);
    if (area != nullptr) {
      area->AreaName = "";
      area->AreaPath = "";
      area->ListPath = "";
    }
    bool excluded = ctl_exclude.find(tag.str()) != std::string_view::npos;

    // The first pass sees the AREA line itself, which none of the keywords matches. An excluding
    // DOWNLOAD line still reads the line after it, which is dropped unexamined.
    while (line.keyword != "END" && !excluded) {
      if (line.keyword == "FILEINFO") {
        const Text title = ParseArgument(dos, line.text);
        if (area != nullptr) area->AreaName = title;
      } else if (line.keyword == "DOWNLOAD") {
        const Text directory = ParseArgument(dos, line.text);
        if (settings.ExcludeDrive.str().find(LeftStr(directory, 2)) != std::string::npos) {
          excluded = true;
        } else if (area != nullptr) {
          area->AreaPath = directory;
        }
      } else if (line.keyword == "FILELIST") {
        const Text list = ParseArgument(dos, line.text);
        if (area != nullptr) area->ListPath = list;
      }
      // The end of the file also ends an area left without its END line.
      if (ctl.AtEndOfFile()) break;
      line = ReadControlLine(ctl);
    }

    if (excluded) continue;
    if (slot <= kAreaCapacity) {
      ++slot;
    } else if (!warned) {
      console.WriteText(kCapacityWarning);
      console.WriteLineEnd();
      warned = true;
    }
  }

  if (const int status = ctl.CloseFile(); status != 0) {
    dos.FatalStop(status, "close failed", ctl_path);
  }
  areas.NextAreaName = static_cast<std::int16_t>(slot);
  areas.NextAreaPath = static_cast<std::int16_t>(slot);
}

}  // namespace orbilex
