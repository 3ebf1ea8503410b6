#pragma once

#include <string_view>

#include "dos/dos.h"
#include "dos/dos_error.h"
#include "scan/area_scan.h"
#include "scan/listing_sink.h"
#include "scan/scanned_area.h"

namespace orbilex {

// The writing side of one area: the console's progress line and count, and every output fed
// with what the scan gives. Scan is AreaScan, which reads the list right here, or a scan that
// helper threads read ahead (its Open, AtEnd, ReadLine and Close give what AreaScan's gave, in
// the same order, and make the run's stop where AreaScan's would). Gives what the area listed;
// when the run stopped in it, it returns at once and the driver ends the run.
template <class Scan>
AreaTotals ListArea(Dos& dos, ListingSink& outputs, Scan& scan) {
  constexpr std::string_view kSpinnerChars = "|/-\\";
  constexpr int kLightRed = 12;
  constexpr int kLightGrey = 7;

  const std::string_view list_path = scan.area().list_path;
  Console& console = dos.console();
  console.WriteLineEnd();
  console.WriteText("Searching in ");
  console.WriteText(list_path);
  console.WriteText("  ");
  const int spinner_column = console.CursorColumn();

  if (const int status = scan.Open(); status != 0) {
    if (dos.Stopped()) return scan.totals();
    if (ReportDosError(console, status, list_path)) {
      scan.Skip(status);
      outputs.BeginArea(scan.area());
      outputs.EndArea(scan.area(), scan.totals());
      return scan.totals();
    }
  }
  outputs.BeginArea(scan.area());
  std::size_t spinner = 0;
  while (!scan.AtEnd()) {
    if (dos.CheckBreak()) return scan.totals();
    console.PutScreenChar(spinner_column, kSpinnerChars[spinner]);
    spinner = (spinner + 1) % kSpinnerChars.size();
    const ScanLine line = scan.ReadLine();
    if (line.kind == ScanLine::Kind::kEntry) {
      outputs.Entry(line.file);
    } else if (line.kind == ScanLine::Kind::kContinuation) {
      outputs.Continuation(line.continuation, line.continuation_as_written,
                           line.continuation_indent);
    }
  }
  if (dos.Stopped()) return scan.totals();
  if (const int status = scan.Close(); ReportDosError(console, status, list_path)) {
    dos.Halt(Stop::End(status));
    return scan.totals();
  }
  outputs.EndArea(scan.area(), scan.totals());

  console.MoveCursor(console.CursorColumn() - 1);
  console.SetTextColor(kLightRed);
  console.WriteText(" = ");
  console.WriteNumber(scan.totals().files);
  console.WriteText(" files found !");
  console.SetTextColor(kLightGrey);
  // The files were looked up in a directory that is not there to list: said on a line of its
  // own after the count, which stays as it was.
  if (const int status = scan.totals().directory_status; status != 0) {
    console.WriteLineEnd();
    console.Warning(DosErrorText(status) + " -> " + std::string(scan.area().slot->AreaPath));
  }
  return scan.totals();
}

}  // namespace orbilex
