#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "board/area_import.h"
#include "support/fake_run.h"

namespace orbilex::testing {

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
    areas.Prepare();
  }

  int Import(const std::string& ctl, std::string_view exclude = "", std::string_view acs = "") {
    system.host.AddFile(kCtlHostPath, ctl);
    return ImportFrom(kCtlPath, exclude, acs);
  }
  int ImportFrom(std::string_view path, std::string_view exclude = "", std::string_view acs = "") {
    return RunUntilExit(
        system.dos, [&] { ImportAreaControl(system.dos, settings, areas, path, exclude, acs); });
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

// What the table keeps of an area that an area source read: its tag, title, directory, list and
// NoNew mark.
struct TaggedRow {
  std::string tag, title, path, list;
  bool no_new = false;
  friend bool operator==(const TaggedRow&, const TaggedRow&) = default;
  friend std::ostream& operator<<(std::ostream& os, const TaggedRow& r) {
    return os << "{" << r.tag << " | " << r.title << " | " << r.path << " | " << r.list << " | "
              << (r.no_new ? "NoNew" : "-") << "}";
  }
};

inline std::vector<TaggedRow> TaggedRows(const Board& board) {
  std::vector<TaggedRow> rows;
  for (int k = 1; k <= board.areas.AreaCount(); ++k) {
    const AreaDefinition& a = board.areas.Slot(k);
    rows.push_back(
        {a.AreaTag.str(), a.AreaName.str(), a.AreaPath.str(), a.ListPath.str(), a.NoNew});
  }
  return rows;
}

}  // namespace orbilex::testing
