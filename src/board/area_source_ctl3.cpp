/*
 * Reads the 3.x blocks, telling a hook about a missing argument instead of deciding itself whether
 * the run goes on. Read claims division lines and FileArea blocks and declines everything else. A
 * block is collected in a ControlFileArea first, so the table is untouched until KeepUnlessLeftOut
 * has weighed the complete record.
 */
#include "board/area_source_ctl3.h"

#include "board/tokenizer.h"
#include "dos/text_file.h"
#include "text/text_shaping.h"

namespace orbilex {

FileAreaLine SplitFileAreaLine(std::string_view line) {
  // The comment is cut off before anything else: "Download C:\FILES ; old" leaves the keyword
  // "Download" and the argument "C:\FILES".
  line = line.substr(0, line.find_first_of("%;"));
  std::string text(line);
  for (char& c : text) {
    if (c == '\t') c = kBlank;
  }
  const std::string_view trimmed = TrimView(text);
  FileAreaLine split;
  if (trimmed.empty() || trimmed == " ") return split;
  const std::size_t blank = trimmed.find(kBlank);
  split.keyword = WithoutControlCharacters(trimmed.substr(0, blank));
  if (blank != std::string_view::npos) {
    const std::string argument = WithoutControlCharacters(trimmed.substr(blank + 1));
    // Trimmed again because several blanks may follow the keyword, and dropping control characters
    // can bring further blanks to the edge.
    const std::string_view kept = TrimView(argument);
    if (kept != " ") split.argument = std::string(kept);
  }
  return split;
}

// The hook names the keyword as written, in capitals.
std::optional<std::string> FileAreaReader::Required(const FileAreaLine& line,
                                                    const InputFile& file) {
  // The line number passed on is right only while the line in question is the last one read, so
  // call this before reading further.
  if (!line.argument.empty()) return line.argument;
  hook_.MissingArgument(path_, file.LinesRead(), UpperStr(line.keyword));
  return std::nullopt;
}

bool FileAreaReader::Read(const Text& raw, InputFile& file, AreaFiller& filler) {
  const FileAreaLine first = SplitFileAreaLine(raw);
  const std::string keyword = UpperStr(first.keyword);
  if (keyword == "FILEDIVISIONBEGIN") {
    // Pushed even when the name is empty, to keep begin and end lines paired.
    divisions_.emplace_back(FirstWord(first.argument));
    return true;
  }
  if (keyword == "FILEDIVISIONEND") {
    if (!divisions_.empty()) divisions_.pop_back();
    return true;
  }
  if (keyword != "FILEAREA") return false;

  // A FileArea line without its name begins no area: the block's lines are read as lines
  // outside one.
  const std::optional<std::string> name = Required(first, file);
  if (!name) return true;
  ControlFileArea record;
  // Taken before the loop reads on, while the count still points at the FileArea line.
  record.line = file.LinesRead();
  for (const std::string& division : divisions_) {
    if (!division.empty()) record.tag += division + ".";
  }
  record.tag += *name;

  // The next line whose first word is End ends the area, and so does the end of the file.
  while (!file.AtEndOfFile() && !file.RunStopped()) {
    const FileAreaLine line = SplitFileAreaLine(file.ReadLine());
    const std::string word = UpperStr(line.keyword);
    if (word == "END") break;
    if (word == "DESC" || word == "DESCRIPTION") {
      // A repeated keyword replaces the earlier value; one without its argument leaves that value
      // standing.
      if (auto title = Required(line, file)) record.title = *std::move(title);
    } else if (word == "DOWNLOAD") {
      if (auto directory = Required(line, file)) record.directory = *std::move(directory);
    } else if (word == "FILELIST") {
      if (auto list = Required(line, file)) record.list = *std::move(list);
    } else if (word == "ACS") {
      // An ACS line may be empty: it then clears any earlier one and no ACS word can exclude the
      // area.
      record.acs = line.argument;
    } else if (word == "TYPE") {
      std::string_view rest = line.argument;
      // "Hidden  CD" with two blanks yields "Hidden", an empty word and "CD"; ApplyTypeWord
      // ignores the empty one.
      while (!rest.empty()) {
        const std::size_t blank = rest.find(kBlank);
        ApplyTypeWord(record, rest.substr(0, blank));
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
      }
    }
  }
  // Reached without an End line too, so a block cut short by the end of the file is still weighed
  // with what was read.
  KeepUnlessLeftOut(filler, exclusions_, record);
  return true;
}

}  // namespace orbilex
