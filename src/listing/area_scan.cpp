#include "listing/area_scan.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "driver/dos_error.h"
#include "listing/area_frames.h"
#include "listing/download_time.h"
#include "listing/entry_layout.h"
#include "platform/dos.h"
#include "text/text_helpers.h"

namespace orbilex {
namespace {

constexpr std::string_view kSpinnerChars = "|/-\\";
constexpr std::size_t kNameField = 12;  // a list line's name field is columns 1 to 12
constexpr int kLightRed = 12;
constexpr int kLightGrey = 7;

// A continuation line holds 12 blanks (not tabs) where a name line holds its name.
bool IsContinuation(std::string_view line) {
  return line.size() >= kNameField && line.find_first_not_of(kBlank) >= kNameField;
}

// The name looked up: the name field up to its first blank. DOS names hold no blank, and the
// DOS directory search ignored whatever followed the name.
std::string_view LookupName(std::string_view line) {
  const std::string_view field = Clip(line, kNameField);
  return field.substr(0, field.find(kBlank));
}

// Columns 13 on, trimmed; taken only for the lines that are written.
std::string_view Description(std::string_view line) {
  return line.size() > kNameField ? TrimView(line.substr(kNameField)) : std::string_view();
}

}  // namespace

void WriteAreaListing(Dos& dos, OutputFile& out, const Settings& settings, const AreaTable& areas,
                      int k) {
  Console& console = dos.console();
  const Text list_path = EffectiveListPath(areas, k);
  console.WriteLineEnd();
  console.WriteText("Searching in ");
  console.WriteText(list_path);
  console.WriteText("  ");
  const int spinner_column = console.CursorColumn();

  InputFile list(dos);
  if (const int status = list.OpenForReading(list_path); status != 0) {
    if (ReportDosError(console, status, list_path)) return;
  }
  WriteAreaHeader(out, settings, areas, k);

  const std::string_view directory = areas.Slot(k).AreaPath;
  std::int64_t files_listed = 0;
  std::uint64_t bytes_listed = 0;
  std::size_t spinner = 0;
  bool last_lookup_found = false;  // continuation lines before the first name line belong nowhere
  bool time_line_pending = false;
  std::uint64_t pending_size = 0;
  while (!list.AtEndOfFile()) {
    console.PutScreenChar(spinner_column, kSpinnerChars[spinner]);
    spinner = (spinner + 1) % kSpinnerChars.size();
    const std::string_view line = list.ReadLineView();
    const bool continuation = IsContinuation(line);
    if (!continuation && time_line_pending) {
      if (settings.ShowEstimatedTime) WriteDownloadTimes(out, settings, pending_size);
      time_line_pending = false;
    }
    if (continuation) {
      if (last_lookup_found) WriteContinuation(out, settings, Description(line));
      continue;
    }
    const FoundFile found = dos.FindFile(directory, LookupName(line));
    last_lookup_found = found.status == 0;
    if (!last_lookup_found) continue;
    bytes_listed += found.size;
    ++files_listed;
    WriteEntry(out, settings, found.name, found.size, Description(line));
    time_line_pending = true;
    pending_size = found.size;
  }
  if (time_line_pending && settings.ShowEstimatedTime) {
    WriteDownloadTimes(out, settings, pending_size);
  }
  if (const int status = list.CloseFile(); ReportDosError(console, status, list_path)) {
    dos.EndRun(status);
  }
  WriteAreaTotals(out, settings, files_listed, bytes_listed);

  console.MoveCursor(console.CursorColumn() - 1);
  console.SetTextColor(kLightRed);
  console.WriteText(" = ");
  console.WriteNumber(files_listed);
  console.WriteText(" files found !");
  console.SetTextColor(kLightGrey);
}

}  // namespace orbilex
