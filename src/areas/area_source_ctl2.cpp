#include "areas/area_source_ctl2.h"

#include <string>

#include "config/tokenizer.h"
#include "platform/dos.h"
#include "text/text_helpers.h"

namespace orbilex {
namespace {

// A control line as this reading looks at it: trimmed and in capitals, with its keyword.
struct ControlLine {
  Text text;
  Text keyword;
};

ControlLine ControlLineOf(std::string_view raw) {
  ControlLine line;
  line.text = UpperStr(Trim(raw));
  line.keyword = ParseKeyword(line.text);
  return line;
}

}  // namespace

bool LegacyAreaReader::Read(const Text& raw, InputFile& file, AreaFiller& filler) {
  ControlLine line = ControlLineOf(raw);
  if (line.keyword != "AREA") return false;
  const Text tag = Trim(ParseArgument(dos_, line.text));
  Area* area = filler.Begin();
  if (area != nullptr) area->AreaTag = tag;
  bool excluded = exclusions_.tags.find(" " + tag.str() + " ") != std::string_view::npos;

  // The first pass sees the AREA line itself, which none of the keywords matches. An excluding
  // DOWNLOAD line still reads the line after it, which is dropped unexamined.
  while (line.keyword != "END" && !excluded) {
    if (line.keyword == "FILEINFO") {
      const Text title = ParseArgument(dos_, line.text);
      if (area != nullptr) area->AreaName = title;
    } else if (line.keyword == "DOWNLOAD") {
      const Text directory = ParseArgument(dos_, line.text);
      if (exclusions_.drives.find(LeftStr(directory, 2)) != std::string_view::npos) {
        excluded = true;
      } else if (area != nullptr) {
        area->AreaPath = directory;
      }
    } else if (line.keyword == "FILELIST") {
      const Text list = ParseArgument(dos_, line.text);
      if (area != nullptr) area->ListPath = list;
    }
    // The end of the file also ends an area left without its END line.
    if (file.AtEndOfFile()) break;
    line = ControlLineOf(file.ReadLine());
  }

  if (!excluded) filler.Keep();
  return true;
}

}  // namespace orbilex
