#include "outputs/web/json_listing.h"

#include <nlohmann/json.hpp>

#include "dos/dos_error.h"
#include "outputs/web/iso_time.h"
#include "text/cp437.h"

namespace orbilex {
namespace {

using Json = nlohmann::ordered_json;

// Texts of the board are code page 437; JSON holds them as UTF-8, control characters escaped.
Json JsonText(std::string_view cp437) { return Json(Utf8FromCp437(cp437)); }

// The members of object as text without its closing brace, so that the frame can go on.
std::string OpenObject(const Json& object) {
  std::string text = object.dump();
  text.pop_back();
  return text;
}

// The members of object as text without its braces, to close an object already begun.
std::string Members(const Json& object) {
  const std::string text = object.dump();
  return text.substr(1, text.size() - 2);
}

// value, a string, set to the UTF-8 form of cp437 without a new allocation once it is large.
void SetText(Json& value, std::string_view cp437) {
  auto& text = value.get_ref<std::string&>();
  text.clear();
  AppendUtf8FromCp437(cp437, text);
}

}  // namespace

struct JsonListing::Serialiser {
  Serialiser() {
    file["name"] = "";
    file["size"] = 0u;
    file["modified"] = "";
    file["description"] = "";
    file["free_download"] = false;
  }
  // Appends value's text to the text waiting to go out.
  void Dump(const Json& value) { serializer.dump(value, false, false, 0); }

  std::string text;  // what goes out next
  nlohmann::detail::serializer<Json> serializer{
      nlohmann::detail::output_adapter<char, std::string>(text), ' '};
  Json file = Json::object();
  Json line = "";  // a continuation line
};

JsonListing::JsonListing(TextOut& out, const Settings& settings)
    : out_(out),
      marks_new_(!settings.NewFName.empty()),
      settings_(settings),
      json_(std::make_unique<Serialiser>()) {}

JsonListing::~JsonListing() = default;

void JsonListing::BeginRun(const RunInfo& run) {
  Json head;
  head["format"] = 1;
  head["generator"] = std::string(run.generator);
  head["version"] = std::string(run.version);
  head["started"] = IsoUtcTime(run.started);
  new_rule_ = NewFileRule(settings_, run.started);
  out_.Write(OpenObject(head));
  out_.Write(",\"areas\":[");
}

void JsonListing::BeginArea(const AreaModel& area) {
  const Area& slot = *area.slot;
  Json fields;
  fields["number"] = area.number;
  if (!slot.AreaTag.empty()) fields["tag"] = JsonText(slot.AreaTag);  // imported areas have one
  fields["title"] = JsonText(slot.AreaName);
  fields["directory"] = JsonText(slot.AreaPath);
  fields["list"] = JsonText(area.list_path);
  if (!area.Listed()) fields["error"] = JsonText(DosErrorText(area.open_error));
  out_.Write(first_area_ ? "\n" : ",\n");
  out_.Write(OpenObject(fields));
  out_.Write(",\"files\":[");
  first_area_ = false;
  first_file_ = true;
  ++areas_;
  area_takes_part_ = NewFileRule::AreaTakesPart(area);
}

void JsonListing::Entry(const ListedFile& file) {
  EndFile();
  Json& object = json_->file;
  SetText(object["name"], file.name);
  object["size"] = file.size;
  object["modified"].get_ref<std::string&>() = IsoUtcTime(file.modified);
  SetText(object["description"], file.description);
  object["free_download"] = file.free_download;
  if (marks_new_) {
    const bool is_new = area_takes_part_ && new_rule_.IsNew(file);
    object["new"] = is_new;
    new_files_ += is_new ? 1 : 0;
    new_bytes_ += is_new ? file.size : 0;
  }
  std::string& text = json_->text;
  text = first_file_ ? "\n" : ",\n";
  json_->Dump(object);
  text.pop_back();  // the object goes on with its continuation lines
  text += ",\"continuation\":[";
  out_.Write(text);
  first_file_ = false;
  file_open_ = true;
  first_continuation_ = true;
}

void JsonListing::Continuation(std::string_view description) {
  if (!file_open_) return;
  std::string& text = json_->text;
  text = first_continuation_ ? "" : ",";
  SetText(json_->line, description);
  json_->Dump(json_->line);
  out_.Write(text);
  first_continuation_ = false;
}

void JsonListing::EndFile() {
  if (!file_open_) return;
  out_.Write("]}");
  file_open_ = false;
}

void JsonListing::EndArea(const AreaModel&, const AreaTotals& totals) {
  EndFile();
  Json counts;
  counts["files_listed"] = totals.files;
  counts["bytes_listed"] = totals.bytes;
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
  out_.Write(first_area_ ? "]," : "\n],");
  out_.Write("\"totals\":");
  out_.Write(board.dump());
  out_.Write("}\n");
}

}  // namespace orbilex
