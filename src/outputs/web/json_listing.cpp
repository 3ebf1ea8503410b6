/*
 * Streams the listing as one JSON document, writing each piece as the scan's calls arrive.
 * BeginRun opens the root object and its areas array, BeginArea an area object and its files
 * array, Entry a file object and its continuation array; EndFile, EndArea and EndRun close them
 * again. No call from outside tells that a file is over, so the next Entry or EndArea closes it.
 * The first_ flags decide where commas go, and the counts build up until EndRun writes them.
 */
#include "outputs/web/json_listing.h"

#include <charconv>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>

#include "dos/dos_error.h"
#include "outputs/web/iso_time.h"
#include "outputs/web/json_text.h"
#include "text/code_page.h"

namespace orbilex {
namespace {

using Json = nlohmann::ordered_json;

// Texts of the board are of its code page; JSON holds them as UTF-8, control characters escaped.
Json JsonText(std::string_view text, const CodePage& page) { return Json(Utf8Of(page, text)); }

// The members of object as text without its closing brace, so that the frame can go on.
std::string OpenObject(const Json& object) {
  // The object needs at least one member, since the callers go on with a comma: {"a":1} becomes
  // {"a":1 and then takes ,"areas":[.
  std::string text = object.dump();
  text.pop_back();
  return text;
}

// The members of object as text without its braces, to close an object already begun.
std::string Members(const Json& object) {
  const std::string text = object.dump();
  return text.substr(1, text.size() - 2);
}

// Whether bytes are well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
bool IsUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // the range of the byte after the lead
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      // Only the byte after the lead has a narrower range: E0 80 would be overlong, ED A0 a
      // surrogate, F4 90 past U+10FFFF.
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return false;
    }
    // i is below the size here, so the subtraction cannot wrap; a sequence cut short by the end
    // fails before a byte past it is read.
    if (bytes.size() - i < length) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + k]);
      if (c < (k == 1 ? low : 0x80) || c > (k == 1 ? high : 0xBF)) return false;
    }
    i += length;
  }
  return true;
}

void AppendNumber(std::string& text, std::uint64_t n) {
  // digits10 is 19 and the largest value has 20 digits, so the buffer holds any n and to_chars
  // cannot run out of room.
  char digits[std::numeric_limits<std::uint64_t>::digits10 + 1];
  const auto end = std::to_chars(std::begin(digits), std::end(digits), n).ptr;
  text.append(digits, end);
}

std::string LowerHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    hex += kDigits[b >> 4];
    hex += kDigits[b & 0x0F];
  }
  return hex;
}

}  // namespace

// Keeps references to out and settings, so both must outlive the listing. Any JsonFormat other
// than 2 gives format 1.
JsonListing::JsonListing(TextOut& out, const Settings& settings)
    : out_(out),
      marks_new_(!settings.NewFName.empty()),
      settings_(settings),
      format2_(settings.JsonFormat == 2),
      page_(BoardCodePage(settings)) {}

JsonListing::~JsonListing() = default;

void JsonListing::BeginRun(const RunInfo& run) {
  Json head;
  head["format"] = format2_ ? 2 : 1;
  head["generator"] = std::string(run.generator);
  head["version"] = std::string(run.version);
  head["started"] = IsoUtcTime(run.started);
  // The rule depends on the start of the run, so it has to be set before Entry asks it about a
  // file.
  new_rule_ = NewFileRule(settings_, run.started);
  out_.Write(OpenObject(head));
  out_.Write(",\"areas\":[");
}

void JsonListing::BeginArea(const ScannedArea& area) {
  const AreaDefinition& slot = *area.slot;
  Json fields;
  fields["number"] = area.number;
  // Imported areas have a tag; format 2 gives it always, empty for configured areas.
  if (format2_ || !slot.AreaTag.empty()) fields["tag"] = JsonText(slot.AreaTag, page_);
  fields["title"] = JsonText(slot.AreaName, page_);
  fields["directory"] = JsonText(slot.AreaPath, page_);
  fields["list"] = JsonText(area.list_path, page_);
  // An area whose list did not open still gets its files array and counts; only this member tells
  // it apart.
  if (!area.Listed()) fields["error"] = JsonText(DosErrorText(area.open_error), page_);
  if (format2_) {
    fields["no_new"] = slot.NoNew;
    fields["cd"] = slot.Cd;
  }
  // Kept for AppendHostPath, because Entry is given the file without its area.
  host_directory_ = area.host_directory;
  area_new_files_ = 0;
  out_.Write(first_area_ ? "\n" : ",\n");
  out_.Write(OpenObject(fields));
  out_.Write(",\"files\":[");
  first_area_ = false;
  first_file_ = true;
  ++areas_;
  area_takes_part_ = NewFileRule::AreaTakesPart(area);
}

void JsonListing::Entry(const ListedFile& file) {
  // Closes the previous file object, if one is open, before the comma that separates it from this
  // one.
  EndFile();
  std::string& text = text_;
  text = first_file_ ? "\n{\"name\":" : ",\n{\"name\":";
  AppendJsonBoardText(text, file.name, page_);
  text += ",\"size\":";
  AppendNumber(text, file.size);
  text += ",\"modified\":";
  AppendJsonString(text, IsoUtcTime(file.modified));
  text += ",\"description\":";
  AppendJsonBoardText(text, file.description, page_);
  if (format2_) {
    text += ",\"description_as_written\":";
    AppendJsonBoardText(text, file.description_as_written, page_);
  }
  text += file.free_download ? ",\"free_download\":true" : ",\"free_download\":false";
  // Worked out even when marks_new_ is off, because format 2 reports new_files for each area
  // regardless of NEWFNAME.
  const bool is_new = area_takes_part_ && new_rule_.IsNew(file);
  area_new_files_ += is_new ? 1 : 0;
  if (marks_new_) {
    text += is_new ? ",\"new\":true" : ",\"new\":false";
    new_files_ += is_new ? 1 : 0;
    new_bytes_ += is_new ? file.size : 0;
  }
  if (format2_) AppendHostPath(text, file.name);
  // The array stays open after this write: Continuation adds its items and EndFile writes the
  // bracket.
  text += ",\"continuation\":[";  // the object goes on with its continuation lines
  out_.Write(text);
  first_file_ = false;
  file_open_ = true;
  first_continuation_ = true;
}

// The file's absolute host path as text when its bytes are UTF-8, else as their hex digits;
// neither when the directory has no host path.
void JsonListing::AppendHostPath(std::string& text, std::string_view name) const {
  if (host_directory_.empty()) return;
  // No separator is put between the two, so host_directory_ has to end with one.
  std::string path = host_directory_;
  path += name;
  // AppendJsonString passes bytes from 0x80 up through unchanged, so a path that is not UTF-8
  // would make the whole document invalid; a name with a lone byte E9 goes out as hex instead,
  // that byte as "e9".
  if (IsUtf8(path)) {
    text += ",\"host_path\":";
    AppendJsonString(text, path);
  } else {
    text += ",\"host_path_bytes\":\"";
    text += LowerHex(path);
    text += '"';
  }
}

void JsonListing::Continuation(std::string_view description, std::string_view as_written,
                               std::size_t) {
  // Without an open file the line would land as a bare string among the file objects, so it is
  // dropped.
  if (!file_open_) return;
  std::string& text = text_;
  text = first_continuation_ ? "" : ",";
  AppendJsonBoardText(text, description, page_);
  out_.Write(text);
  first_continuation_ = false;
  // Format 2 gives the lines as written in an array after these: they wait for the file's end.
  if (format2_) {
    // Emptiness is a sure sign of the first item, since even an empty line leaves its two quotes
    // here.
    if (!continuation_as_written_.empty()) continuation_as_written_ += ',';
    AppendJsonBoardText(continuation_as_written_, as_written, page_);
  }
}

void JsonListing::EndFile() {
  // Lets Entry and EndArea call this unconditionally, before an area's first file and in an area
  // without files.
  if (!file_open_) return;
  out_.Write("]");
  if (format2_) {
    out_.Write(",\"continuation_as_written\":[");
    out_.Write(continuation_as_written_);
    out_.Write("]");
    // Otherwise the next file would begin with this file's lines.
    continuation_as_written_.clear();
  }
  out_.Write("}");
  file_open_ = false;
}

void JsonListing::EndArea(const ScannedArea&, const AreaTotals& totals) {
  // The last file must be closed before the bracket that ends the files array.
  EndFile();
  Json counts;
  counts["files_listed"] = totals.files;
  counts["bytes_listed"] = totals.bytes;
  if (format2_) {
    counts["missing"] = totals.missing;
    counts["unlisted"] = totals.unlisted;
    counts["new_files"] = area_new_files_;
    missing_ += totals.missing;
    unlisted_ += totals.unlisted;
    all_new_files_ += area_new_files_;
  }
  // An area without files ends as "files":[], on one line; the comma leads on to the counts, which
  // Members gives without braces.
  out_.Write(first_file_ ? "]," : "\n],");
  out_.Write(Members(counts));
  out_.Write("}");
  files_ += totals.files;
  bytes_ += totals.bytes;
}

void JsonListing::EndRun() {
  Json board;
  board["areas"] = areas_;
  board["files_listed"] = files_;
  board["bytes_listed"] = bytes_;
  if (marks_new_) {
    board["new_files_listed"] = new_files_;
    board["new_bytes_listed"] = new_bytes_;
  }
  if (format2_) {
    board["missing"] = missing_;
    board["unlisted"] = unlisted_;
    board["new_files"] = all_new_files_;
  }
  // first_area_ is still true when no area came, which leaves an empty array.
  out_.Write(first_area_ ? "]," : "\n],");
  out_.Write("\"totals\":");
  out_.Write(board.dump());
  // Closes the root object that BeginRun left open.
  out_.Write("}\n");
}

}  // namespace orbilex
