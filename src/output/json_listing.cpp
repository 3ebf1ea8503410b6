/*
 * Streams one JSON document in pieces, so no area's files have to be gathered in memory. Each area
 * or file object is dumped without its closing brace, an array is opened behind it, and later
 * calls fill and close that array. Calls must therefore nest: BeginRun, then each area with its
 * entries and their continuations, then EndRun. The first_ flags decide where commas go, and the
 * counts add up for the closing totals.
 */
#include "output/json_listing.h"

#include <nlohmann/json.hpp>

#include "output/iso_time.h"
#include "platform/dos_codes.h"
#include "platform/wide_names.h"

namespace orbilex {
namespace {

using Json = nlohmann::ordered_json;

// Texts of the board are code page 437; JSON holds them as UTF-8, control characters escaped.
Json JsonText(std::string_view cp437) { return Json(Utf8FromCp437(cp437)); }

// The members of object as text without its closing brace, so that the frame can go on.
std::string OpenObject(const Json& object) {
  // Callers go on with a comma, so object needs at least one member: {"a":1} gives {"a":1 and the
  // next member follows.
  std::string text = object.dump();
  text.pop_back();
  return text;
}

// The members of object as text without its braces, to close an object already begun.
std::string Members(const Json& object) {
  // An object without members must not come here: a Json never assigned to dumps as null and would
  // be cut to "ul".
  const std::string text = object.dump();
  return text.substr(1, text.size() - 2);
}

}  // namespace

void JsonListing::BeginRun(const RunInfo& run) {
  Json head;
  head["format"] = 1;
  head["generator"] = std::string(run.generator);
  head["version"] = std::string(run.version);
  head["started"] = IsoUtcTime(run.started);
  new_rule_ = NewFileRule(settings_, run.started);
  out_.WriteText(OpenObject(head));
  out_.WriteText(",\"areas\":[");
}

void JsonListing::BeginArea(const AreaModel& area) {
  const Area& slot = *area.slot;
  Json fields;
  fields["number"] = area.number;
  fields["title"] = JsonText(slot.AreaName);
  fields["directory"] = JsonText(slot.AreaPath);
  fields["list"] = JsonText(area.list_path);
  // An area that could not be opened still gets its files array, so EndArea has to follow for it
  // too.
  if (!area.Listed()) fields["error"] = JsonText(DosErrorMessage(area.open_error));
  out_.WriteText(first_area_ ? "\n" : ",\n");
  out_.WriteText(OpenObject(fields));
  out_.WriteText(",\"files\":[");
  first_area_ = false;
  first_file_ = true;
  ++areas_;
  area_takes_part_ = NewFileRule::AreaTakesPart(area);
}

void JsonListing::Entry(const ListedFile& file) {
  EndFile();
  Json object;
  object["name"] = JsonText(file.name);
  object["size"] = file.size;
  object["modified"] = IsoUtcTime(file.modified);
  object["description"] = JsonText(file.description);
  object["free_download"] = file.free_download;
  if (marks_new_) {
    const bool is_new = area_takes_part_ && new_rule_.IsNew(file);
    object["new"] = is_new;
    new_files_ += is_new ? 1 : 0;
    new_bytes_ += is_new ? file.size : 0;
  }
  text_ = first_file_ ? "\n" : ",\n";
  text_ += OpenObject(object);
  text_ += ",\"continuation\":[";
  out_.WriteText(text_);
  first_file_ = false;
  file_open_ = true;
  first_continuation_ = true;
}

void JsonListing::Continuation(std::string_view description) {
  // With no file open there is no continuation array to write into, so the text is dropped.
  if (!file_open_) return;
  text_ = first_continuation_ ? "" : ",";
  text_ += JsonText(description).dump();
  out_.WriteText(text_);
  first_continuation_ = false;
}

void JsonListing::EndFile() {
  if (!file_open_) return;
  out_.WriteText("]}");
  file_open_ = false;
}

void JsonListing::EndArea(const AreaModel&, const AreaTotals& totals) {
  EndFile();
  Json counts;
  counts["files_listed"] = totals.files;
  counts["bytes_listed"] = totals.bytes;
  // An area without files closes as "files":[], on one line; otherwise the bracket goes on a line
  // of its own.
  out_.WriteText(first_file_ ? "]," : "\n],");
  out_.WriteText(Members(counts));
  out_.WriteText("}");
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
  out_.WriteText(first_area_ ? "]," : "\n],");
  out_.WriteText("\"totals\":");
  out_.WriteText(board.dump());
  out_.WriteText("}\n");
}

}  // namespace orbilex
