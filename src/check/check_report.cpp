/*
 * Turns the check's findings, notes and information into console lines or one JSON document.
 * Finding and Note meet in Add, which either writes a line at once or keeps the entry; ReadingLine
 * takes a path of its own, since its text is already a whole line. WriteLine goes through the
 * console, while Emit goes straight to the host. SetCodePage has to come before the document is
 * written, because the texts are converted then and not when they are kept.
 */
#include "check/check_report.h"

#include <nlohmann/json.hpp>

#include "dos/console.h"
#include "dos/dos.h"
#include "host/host.h"
#include "text/code_page.h"
#include "text/text_shaping.h"

namespace orbilex {

struct CheckReport::Entry {
  std::string kind;
  std::string file;
  int line = 0;
  std::string text;
  int area = 0;
  bool note = false;
};

namespace {

using Json = nlohmann::ordered_json;

constexpr std::string_view kReadingKind = "reading";
constexpr std::string_view kStopKind = "stop";

std::string Where(std::string_view file, int line) {
  std::string where(file);
  if (line > 0) where += ":" + DecimalText(line);
  return where;
}

// A text of the board's (of its code page) as a JSON string, its control bytes escaped as on
// the console.
Json Utf8String(std::string_view text, const CodePage& page) {
  return Utf8Of(page, ControlBytesEscaped(text));
}

Json EntriesJson(const auto& entries, const CodePage& page) {
  Json list = Json::array();
  for (const auto& e : entries) {
    Json json = Json::object();
    // An empty file and a line or area of 0 become null, so a reader of the document need not know
    // these markers.
    json["file"] = e.file.empty() ? Json(nullptr) : Utf8String(e.file, page);
    json["line"] = e.line > 0 ? Json(e.line) : Json(nullptr);
    json["kind"] = e.kind;
    json["message"] = Utf8String(e.text, page);
    json["area"] = e.area > 0 ? Json(e.area) : Json(nullptr);
    list.push_back(std::move(json));
  }
  return list;
}

}  // namespace

CheckReport::CheckReport(Dos& dos, const CheckOptions& options) : dos_(dos), options_(options) {}

// Defined here because the kept vectors can be destroyed just where Entry is a complete type.
CheckReport::~CheckReport() = default;

void CheckReport::WriteLine(std::string_view text) {
  // Set across both calls, so that code asking Writing() while this line is finished can tell it
  // from one of the reading's lines.
  writing_ = true;
  dos_.console().WriteText(ControlBytesEscaped(text));
  dos_.console().WriteLineEnd();
  writing_ = false;
}

void CheckReport::Emit(std::string_view text) {
  // After a stop nothing more is written; a write that fails is handed to dos_.
  if (dos_.Stopped()) return;
  if (const HostError error = dos_.host().ConsoleWrite(text); error != HostError::kNone) {
    dos_.ConsoleFailed(error);
  }
}

void CheckReport::Add(Entry entry) {
  // Counted before the JSON and quiet branches, so the total does not depend on how the check
  // reports.
  if (!entry.note) ++findings_;
  if (options_.json) {
    (entry.note ? notes_kept_ : findings_kept_).push_back(std::move(entry));
    return;
  }
  if (entry.note && options_.quiet) return;
  WriteLine(Where(entry.file, entry.line) + (entry.note ? ": note: " : ": ") + entry.text);
}

void CheckReport::Finding(std::string_view kind, std::string_view file, int line,
                          std::string_view text, int area) {
  Add({std::string(kind), std::string(file), line, std::string(text), area, false});
}

void CheckReport::Note(std::string_view kind, std::string_view file, int line,
                       std::string_view text) {
  Add({std::string(kind), std::string(file), line, std::string(text), 0, true});
}

void CheckReport::ReadingLine(std::string_view line, LineKind kind) {
  ++findings_;
  if (!options_.json) {
    Emit(ControlBytesEscaped(line) + "\n");
    return;
  }
  // The reading's errors end the check: it stops right after them.
  const bool stops = kind == LineKind::kError || kind == LineKind::kFatal;
  findings_kept_.push_back(
      {std::string(stops ? kStopKind : kReadingKind), "", 0, std::string(line), 0, false});
  // Written without totals, so the summary is null; a later Finish then writes nothing, as the
  // document goes out once.
  if (stops) WriteDocument(nullptr);
}

void CheckReport::Info(std::string_view text) {
  if (options_.quiet || options_.json) return;
  WriteLine(text);
}

void CheckReport::Finish(const CheckTotals& totals) {
  if (options_.json) WriteDocument(&totals);
}

// totals: none when the check stops before it has counted.
void CheckReport::WriteDocument(const CheckTotals* totals) {
  if (document_written_) return;
  document_written_ = true;
  Json document = Json::object();
  document["findings"] = EntriesJson(findings_kept_, *page_);
  document["notes"] = EntriesJson(notes_kept_, *page_);
  Json summary = nullptr;
  if (totals != nullptr) {
    summary = Json::object();
    summary["areas"] = totals->areas;
    summary["names"] = totals->names;
    summary["found"] = totals->found;
    summary["missing"] = totals->missing;
    summary["unlisted"] = totals->unlisted;
    summary["findings"] = findings_;
  }
  document["summary"] = std::move(summary);
  Emit(document.dump(2) + "\n");
}

}  // namespace orbilex
