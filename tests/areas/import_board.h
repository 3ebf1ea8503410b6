/*
 * Sets up a small board on a fake host for tests that import an area control file. A test joins
 * its lines with Crlf or Lf and hands the text to Import, which files it on the host and runs
 * ImportAreaControl through RunUntilExit; the result is then read from the table, the titles, the
 * tags or the console. Settings and earlier areas have to be put in place before Import.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "areas/area_import.h"
#include "support/fake_run.h"

namespace orbilex::testing {

// One file seen from two sides: the DOS path given to the import and the host path it maps to.
// Both depend on the drive mapping in Board.
inline constexpr std::string_view kCtlPath = "C:\\MAX\\AREA.CTL";
inline constexpr const char* kCtlHostPath = "/bbs/MAX/AREA.CTL";

// The lines, each ended by CR LF.
inline std::string Crlf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\r\n");
  return text;
}

// The lines, each ended by LF alone.
inline std::string Lf(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text.append(line).append("\n");
  return text;
}

inline std::string Processing(std::string_view path = kCtlPath) {
  return "\nProcessing " + std::string(path) + "...\n";
}

inline std::string MissingArgumentLines(std::string_view keyword) {
  return "Parameter missing, command :" + std::string(keyword) +
         "\nCorrect this problem and run again !\n";
}

// A board whose drive C: is /bbs, with its area control file at C:\MAX\AREA.CTL and the area
// table prepared as the configuration reading leaves it.
struct Board {
  Board() {
    system.host.SetEnvironment("ORBILEX_DRIVE_C", "/bbs");
    system.host.AddDirectory("/bbs/MAX");
    // Sets the slot counters to 1 and the list names to FILES.BBS, which the expected rows count
    // on.
    areas.Prepare();
  }

  int Import(const std::string& ctl, std::string_view exclude = "", std::string_view acs = "") {
    system.host.AddFile(kCtlHostPath, ctl);
    return ImportFrom(kCtlPath, exclude, acs);
  }
  int ImportFrom(std::string_view path, std::string_view exclude = "", std::string_view acs = "") {
    return RunUntilExit(
        [&] { ImportAreaControl(system.dos, settings, areas, path, exclude, acs); });
  }

  std::vector<std::string> Titles() const {
    std::vector<std::string> titles;
    for (int k = 1; k <= areas.AreaCount(); ++k) titles.push_back(areas.Slot(k).AreaName.str());
    return titles;
  }
  std::vector<std::string> Tags() const {
    std::vector<std::string> tags;
    for (int k = 1; k <= areas.AreaCount(); ++k) tags.push_back(areas.Slot(k).AreaTag.str());
    return tags;
  }
  const std::string& console() const { return system.host.console(); }

  FakeSystem system;
  Settings settings;
  AreaTable areas;
};

}  // namespace orbilex::testing
