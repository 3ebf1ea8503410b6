#include "check/suggest.h"

#include <string>

#include "archive/archive_member.h"
#include "board/area_table.h"
#include "board/configuration.h"
#include "board/settings.h"
#include "dos/dos.h"
#include "dos/dos_error.h"
#include "scan/area_scan.h"
#include "scan/list_line.h"

namespace orbilex {
namespace {

constexpr int kNoAreaStatus = 1;
constexpr std::string_view kNoDescription = "(no description)";

// The area number area_word gives: decimal digits naming an area of the run, else 0.
int AreaNumber(std::string_view area_word, const AreaTable& areas) {
  if (area_word.empty() || area_word.size() > 6) return 0;
  int k = 0;
  for (const char c : area_word) {
    if (c < '0' || c > '9') return 0;
    k = k * 10 + (c - '0');
  }
  return k >= 1 && k <= areas.AreaCount() ? k : 0;
}

void WriteListLine(Dos& dos, std::string line) {
  if (dos.Stopped()) return;
  line += "\r\n";
  if (const HostError error = dos.host().ConsoleWrite(line); error != HostError::kNone) {
    dos.ConsoleFailed(error);
  }
}

std::string NameLine(std::string_view name, std::string_view description) {
  std::string line(name);
  if (line.size() < kListNameField) line.resize(kListNameField, ' ');
  return line + " " + std::string(description);
}

}  // namespace

Stop RunSuggest(Dos& dos, std::string_view configuration, std::string_view area_word) {
  Console& console = dos.console();
  // Standard output takes the list lines alone; of the reading's own lines only its problems
  // are said, on standard error, so that none lands in the list the lines are appended to.
  console.SetLineFilter(Console::IsProblem);
  console.ProblemsToStandardError();
  Settings settings;
  AreaTable areas;
  ReadConfiguration(dos, configuration, settings, areas);
  if (dos.Stopped()) return *dos.stop();
  const int k = AreaNumber(area_word, areas);
  if (k == 0) {
    console.Error("--suggest=" + std::string(area_word) + " names no area");
    return Stop::End(kNoAreaStatus);
  }
  if (!ArchivesReadable()) console.Warning(kNoArchivesWarning);

  // The descriptions as the archives hold them, for the list: no marks taken off, no capitals.
  settings.ListUnlisted = true;
  settings.Caps = false;
  settings.ExtractFreeDown = false;
  settings.UnlistedText = kNoDescription;
  AreaScan scan(dos, settings, areas, k);
  // An area whose list is not there yet gets a line for each file of its directory.
  if (const int status = scan.OpenOrEmpty(); status != 0) {
    if (dos.Stopped()) return *dos.stop();
    if (ReportDosError(console, status, scan.area().list_path)) return Stop::End(status);
  }
  bool writing = false;  // the entry given last is written, and so are its further lines
  while (!scan.AtEnd()) {
    if (dos.CheckBreak()) break;
    const ScanLine line = scan.ReadLine();
    if (line.kind == ScanLine::Kind::kEntry) {
      writing = line.file.unlisted && line.file.name.find(' ') == std::string_view::npos;
      if (writing) WriteListLine(dos, NameLine(line.file.name, line.file.description));
    } else if (line.kind == ScanLine::Kind::kContinuation && writing) {
      WriteListLine(dos, std::string(kListNameField, ' ') + std::string(line.continuation));
    }
  }
  if (dos.Stopped()) return *dos.stop();
  scan.Close();
  return Stop::End(0);
}

}  // namespace orbilex
