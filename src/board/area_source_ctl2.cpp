#include "board/area_source_ctl2.h"

#include <optional>
#include <string>

#include "board/tokenizer.h"
#include "dos/text_file.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

// A control line as this reading looks at it: trimmed and in capitals, with its keyword.
struct ControlLine {
  Text text;
  Text keyword;
};

ControlLine ControlLineOf(const CodePage& page, std::string_view raw) {
  ControlLine line;
  line.text = UpperStr(page, Trim(raw));
  line.keyword = ParseKeyword(line.text);
  return line;
}

}  // namespace

bool LegacyAreaReader::Read(const Text& raw, InputFile& file, AreaFiller& filler) {
  ControlLine line = ControlLineOf(page_, raw);
  if (line.keyword != "AREA") return false;
  // The argument of the line just read; none, with the hook told, when it has none.
  const auto argument = [&]() {
    std::optional<Text> text = TakeArgument(line.text);
    if (!text) hook_.MissingArgument(path_, file.LinesRead(), line.keyword);
    return text;
  };
  // An Area line without its tag begins no area: the block's lines are read as lines outside one.
  const std::optional<Text> area_tag = argument();
  if (!area_tag) return true;
  const Text tag = Trim(*area_tag);
  AreaDefinition* area = filler.Begin(file.LinesRead());
  if (area != nullptr) area->AreaTag = tag;
  // What the check is told of an area left out.
  ControlFileArea record;
  record.tag = tag.str();
  record.line = file.LinesRead();
  LeftOutReason reason = LeftOutReason::kKept;
  if (exclusions_.tags.find(" " + tag.str() + " ") != std::string_view::npos) {
    reason = LeftOutReason::kTag;
  }
  bool excluded = reason != LeftOutReason::kKept;

  // The first pass sees the AREA line itself, which none of the keywords matches. An excluding
  // DOWNLOAD line still reads the line after it, which is dropped unexamined.
  while (line.keyword != "END" && !excluded) {
    if (line.keyword == "FILEINFO") {
      const std::optional<Text> title = argument();
      if (title) record.title = title->str();
      if (title && area != nullptr) area->AreaName = *title;
    } else if (line.keyword == "DOWNLOAD") {
      if (const std::optional<Text> directory = argument()) {
        if (exclusions_.drives.find(LeftStr(*directory, 2)) != std::string_view::npos) {
          excluded = true;
          reason = LeftOutReason::kDrive;
          record.directory = directory->str();
        } else if (area != nullptr) {
          area->AreaPath = *directory;
        }
      }
    } else if (line.keyword == "FILELIST") {
      const std::optional<Text> list = argument();
      if (list && area != nullptr) area->ListPath = *list;
    }
    // The end of the file also ends an area left without its END line.
    if (file.AtEndOfFile() || file.RunStopped()) break;
    line = ControlLineOf(page_, file.ReadLine());
  }

  if (excluded) {
    filler.LeftOut(record, reason);
  } else {
    filler.Keep();
  }
  return true;
}

}  // namespace orbilex
