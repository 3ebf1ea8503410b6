/*
 * Reads the 3.x blocks of an area control file. Each line goes through SplitFileAreaLine; Read
 * then either changes the stack of open divisions, or gathers a whole FileArea block into a record
 * and hands it on for the exclusions to decide. The stack outlives a single Read call, so one
 * reader has to serve the whole file for tags to come out right.
 */
#include "areas/area_source_ctl3.h"

#include "config/tokenizer.h"
#include "platform/dos.h"
#include "text/text_helpers.h"

namespace orbilex {
namespace {

// The cast to unsigned char matters: where char is signed, bytes from 0x80 up would compare as
// negative and accented letters would be lost.
std::string WithoutControlCharacters(std::string_view s) {
  std::string kept;
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x20) kept.push_back(c);
  }
  return kept;
}

// The argument, or the missing-argument stop naming the keyword as written, in capitals.
const std::string& Required(Dos& dos, const FileAreaLine& line) {
  if (line.argument.empty()) MissingArgument(dos, UpperStr(line.keyword));
  return line.argument;
}

// The first blank-separated word of text.
std::string FirstWord(std::string_view text) {
  return std::string(text.substr(0, text.find(kBlank)));
}

}  // namespace

FileAreaLine SplitFileAreaLine(std::string_view line) {
  line = line.substr(0, line.find_first_of("%;"));
  std::string text(line);
  // Tabs become blanks before control characters are dropped; otherwise "Desc<tab>Games" would
  // fuse into one word.
  for (char& c : text) {
    if (c == '\t') c = kBlank;
  }
  const std::string_view trimmed = TrimView(text);
  FileAreaLine split;
  // A blank or comment-only line gives an empty keyword, which matches no block word.
  if (trimmed.empty() || trimmed == " ") return split;
  const std::size_t blank = trimmed.find(kBlank);
  split.keyword = WithoutControlCharacters(trimmed.substr(0, blank));
  if (blank != std::string_view::npos) {
    const std::string argument = WithoutControlCharacters(trimmed.substr(blank + 1));
    const std::string_view kept = TrimView(argument);
    if (kept != " ") split.argument = std::string(kept);
  }
  return split;
}

bool FileAreaReader::Read(const Text& raw, InputFile& file, AreaFiller& filler) {
  const FileAreaLine first = SplitFileAreaLine(raw);
  const std::string keyword = UpperStr(first.keyword);
  if (keyword == "FILEDIVISIONBEGIN") {
    divisions_.push_back(FirstWord(first.argument));
    return true;
  }
  if (keyword == "FILEDIVISIONEND") {
    // An end without an open division is ignored, since pop_back on an empty vector is undefined.
    if (!divisions_.empty()) divisions_.pop_back();
    return true;
  }
  if (keyword != "FILEAREA") return false;

  AreaRecord record;
  for (const std::string& division : divisions_) {
    // A division without a name still takes its place on the stack, so that its end line pops the
    // right entry, but adds nothing to the tag. Divisions "Games" and "Dos" with area "Action"
    // give "Games.Dos.Action".
    if (!division.empty()) record.tag += division + ".";
  }
  record.tag += Required(dos_, first);

  // The next line whose first word is End ends the area, and so does the end of the file.
  while (!file.AtEndOfFile()) {
    const FileAreaLine line = SplitFileAreaLine(file.ReadLine());
    const std::string word = UpperStr(line.keyword);
    if (word == "END") break;
    if (word == "DESC" || word == "DESCRIPTION") {
      record.title = Required(dos_, line);
    } else if (word == "DOWNLOAD") {
      record.directory = Required(dos_, line);
    } else if (word == "FILELIST") {
      record.list = Required(dos_, line);
    } else if (word == "ACS") {
      record.acs = line.argument;
    } else if (word == "TYPE") {
      std::string_view rest = line.argument;
      while (!rest.empty()) {
        const std::size_t blank = rest.find(kBlank);
        ApplyTypeWord(record, rest.substr(0, blank));
        // Steps past one blank at a time, so two blanks in a row pass on an empty word.
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
      }
    }
  }
  KeepUnlessLeftOut(filler, exclusions_, record);
  return true;
}

}  // namespace orbilex
