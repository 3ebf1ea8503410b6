/*
 * Drives the whole check: one CheckReport gathers the findings of every step, and its count
 * decides the exit status. The configuration is read first, with a ConfigCheck watching, since the
 * output, layout and area checks all work on the settings and the table it fills. The areas are
 * then checked one by one and their counts added up for the new-files check and the summary. After
 * the steps that may stop the run, dos.Stopped() is asked, and a stop is handed back before
 * anything further is reported.
 */
#include "check/run_check.h"

#include <cstdint>
#include <string>

#include "board/area_table.h"
#include "board/configuration.h"
#include "board/settings.h"
#include "check/area_check.h"
#include "check/check_report.h"
#include "check/config_check.h"
#include "check/layout_check.h"
#include "check/new_files_check.h"
#include "check/output_check.h"
#include "dos/dos.h"
#include "dos/run_clock.h"
#include "scan/new_file_rule.h"
#include "scan/unlisted_files.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr int kFindingsStatus = 1;

// Only 1 takes the singular: 0 gives "0 areas", 1 gives "1 area".
std::string Counted(std::int64_t n, std::string_view one, std::string_view many) {
  return DecimalText(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

Stop RunCheck(Dos& dos, std::string_view configuration, const CheckOptions& options) {
  Console& console = dos.console();
  CheckReport report(dos, options);
  ConfigCheck config(report);
  Settings settings;
  AreaTable areas;
  // What the reading writes itself (the import's progress) stays off the console, except its
  // problems, which are findings too.
  console.SetLineFilter([&report](std::string_view line, LineKind kind) {
    // Lines the report itself is writing must pass, or the findings made during the reading would
    // be held back too.
    if (report.Writing()) return true;
    if (Console::IsProblem(line, kind)) report.ReadingLine(line, kind);
    return false;
  });
  ReadConfiguration(dos, configuration, settings, areas, &config);
  report.SetCodePage(BoardCodePage(settings));
  // The filter refers to the local report, so it is taken off before the first return.
  console.SetLineFilter(nullptr);
  if (dos.Stopped()) return *dos.stop();
  config.Finish(areas);
  CheckOutputs(dos, settings, areas, config, report);
  CheckLayout(settings, config, report);
  if (dos.Stopped()) return *dos.stop();

  CheckTotals total;
  total.areas = areas.AreaCount();
  SharedDirectories shared;
  const RunFiles run_files(settings, areas);
  const NewFileRule new_rule(settings, RunStartTime(dos.host()));
  NewFilesCounts new_files;
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    const AreaCounts counts =
        CheckArea(dos, areas, k, config.DefiningLineOf(k), shared, run_files, report, new_rule);
    // A NoNew area stays out of the new-files share but not out of the totals: with 30 files found
    // in one area and 10 in a NoNew one, new_files.found is 30 and total.found 40.
    if (!areas.Slot(k).NoNew) {
      new_files.found += counts.found;
      new_files.found_new += counts.found_new;
    }
    total.names += counts.names;
    total.found += counts.found;
    total.missing += counts.missing;
    total.unlisted += counts.unlisted;
    if (dos.Stopped()) return *dos.stop();
  }
  // Must precede the summary and the exit status, as its finding counts in both.
  CheckNewFilesShare(settings, config, new_files, report);
  report.Info(Counted(areas.AreaCount(), "area", "areas") +
              " checked: " + Counted(total.names, "name", "names") + " listed, " +
              DecimalText(total.found) + " found, " + DecimalText(total.missing) + " missing, " +
              DecimalText(total.unlisted) + " unlisted; " +
              (report.findings() == 0 ? std::string("no findings")
                                      : Counted(report.findings(), "finding", "findings")));
  report.Finish(total);
  if (dos.Stopped()) return *dos.stop();
  return Stop::End(report.findings() == 0 ? 0 : kFindingsStatus);
}

}  // namespace orbilex
