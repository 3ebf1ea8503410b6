#include <string>
#include <vector>

#include "board/area_import.h"
#include "board/area_source.h"
#include "board/area_source_ctl3.h"
#include "board/area_table.h"
#include "board/settings.h"
#include "board/tokenizer.h"
#include "check_support.h"
#include "fuzz_checks.h"
#include "support/fake_run.h"
#include "text/text_shaping.h"

namespace orbilex::fuzz {
namespace {

using testing::FakeSystem;
using testing::kReturned;
using testing::RunUntilExit;

constexpr const char* kControlPath = "/MAX/AREA.CTL";

// What the configuration may have asked for: the CTLEXCLUDEAREA list as the reader frames it,
// EXCLUDEDRIVE, CTLEXCLUDEACS, and how many AREAPATH lines came before AREAFROMCTL.
struct Exclusions {
  const char* tags;
  const char* drives;
  const char* acs;
  int earlier_paths;
};
constexpr Exclusions kExclusions[] = {
    {"", "", "", 0},
    {" 1 7 PRIVATE UTIL.DOS ", "D: E:", "Sysop", 2},
    {" FILES ", "C:", "", 5},
    {" A ", "/A", "1234 demoted", 0},
};

// The control file on a fresh fake system, and the settings and the table as the configuration
// leaves them for the import.
struct ImportBoard {
  ImportBoard(std::string_view bytes, const Exclusions& exclusions) {
    system.host.AddFile(kControlPath, std::string(bytes));
    settings.ExcludeDrive = exclusions.drives;
    areas.Prepare();
    for (int i = 0; i < exclusions.earlier_paths; ++i) areas.AddPath("C:\\EARLIER");
  }
  FakeSystem system;
  Settings settings;
  AreaTable areas;
};

// The lines that may begin an area: 2.x AREA lines, and 3.x FileArea lines.
struct AreaLines {
  int legacy = 0;
  int file_areas = 0;
};
AreaLines CountAreaLines(std::string_view bytes) {
  AreaLines count;
  for (const std::string& line : ReferenceLines(bytes)) {
    if (ParseKeyword(UpperStr(Trim(line))) == "AREA") ++count.legacy;
    if (UpperStr(SplitFileAreaLine(line).keyword) == "FILEAREA") ++count.file_areas;
  }
  return count;
}

// What the check's import tells: each keyword without its argument and where each area began.
class Recorder final : public ImportObserver {
 public:
  void MissingArgument(std::string_view file, int line, std::string_view keyword) override {
    REQUIRE(file == kControlPath, "a missing argument in " + Show(file));
    REQUIRE(line >= 1 && line >= last_line, "a missing argument on line " + std::to_string(line));
    last_line = line;
    if (first_missing.empty()) first_missing = keyword;
  }
  void AreaImported(int k, int line) override {
    REQUIRE(k == static_cast<int>(area_lines.size()) + 1,
            "area " + std::to_string(k) + " out of turn");
    REQUIRE(line >= 1 && (area_lines.empty() || line > area_lines.back()),
            "area " + std::to_string(k) + " began on line " + std::to_string(line));
    area_lines.push_back(line);
  }
  std::string first_missing;
  int last_line = 0;
  std::vector<int> area_lines;
};

std::string Described(const AreaTable& areas) {
  std::string d = std::to_string(areas.NextAreaName()) + "/" + std::to_string(areas.NextAreaPath());
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    const AreaDefinition& a = areas.Slot(k);
    d += "\x1e" + a.AreaName.str() + "\x1f" + a.AreaPath.str() + "\x1f" + a.ListPath.str() +
         "\x1f" + a.AreaTag.str() + (a.NoNew ? "N" : "");
  }
  return d;
}

// The check's import of the same file: it never stops at a missing argument, and where the run
// read to the end it fills the very table the run filled; where the run stopped, the check's
// first missing argument is the one the run named.
void CheckTheCheckImport(std::string_view bytes, const Exclusions& exclusions, int run_status,
                         const std::string& run_console, const std::string& run_table) {
  ImportBoard board(bytes, exclusions);
  FakeSystem& system = board.system;
  AreaTable& areas = board.areas;
  Recorder recorder;
  const int status = RunUntilExit(system.dos, [&] {
    ImportAreaControl(system.dos, board.settings, areas, kControlPath, exclusions.tags,
                      exclusions.acs, &recorder);
  });
  REQUIRE(status == kReturned, "the check's import ended with " + std::to_string(status));
  REQUIRE(system.host.OpenHandles() == 0, "the check's import leaves the file open");
  const int lines = static_cast<int>(ReferenceLines(bytes).size());
  REQUIRE(recorder.last_line <= lines, "a missing argument past the last line");
  REQUIRE(recorder.area_lines.empty() || recorder.area_lines.back() <= lines,
          "an area began past the last line");
  REQUIRE(static_cast<int>(recorder.area_lines.size()) == areas.AreaCount(),
          "not every kept area was told");
  if (run_status == kReturned) {
    REQUIRE(recorder.first_missing.empty(), "a missing argument where the run read on");
    REQUIRE(Described(areas) == run_table, "the check's import filled another table");
  } else {
    REQUIRE(run_console.find("Parameter missing, command :" + recorder.first_missing + "\n") !=
                std::string::npos,
            "the run stopped at another keyword than " + Show(recorder.first_missing));
  }
}

}  // namespace

std::string CheckAreaImport(std::string_view bytes) {
  try {
    const Exclusions& exclusions =
        kExclusions[bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 4];
    ImportBoard board(bytes, exclusions);
    FakeSystem& system = board.system;
    const Settings& settings = board.settings;
    AreaTable& areas = board.areas;

    const int status = RunUntilExit(system.dos, [&] {
      ImportAreaControl(system.dos, settings, areas, kControlPath, exclusions.tags, exclusions.acs);
    });
    const std::string& console = system.host.console();
    RequirePlainConsole(console);
    REQUIRE(system.host.OpenHandles() == 0, "the control file is left open");
    REQUIRE(console.find("Processing /MAX/AREA.CTL...\n") != std::string::npos,
            "no Processing line");
    // The warning is a line of its own; an echoed path may hold its words too.
    const std::string warning_line = "\nWarning : " + CapacityWarning(areas.Capacity()) + "\n";
    const std::size_t warning = console.find(warning_line);
    REQUIRE(warning == std::string::npos ||
                console.find(warning_line, warning + 1) == std::string::npos,
            "the capacity warning is shown twice");
    CheckTheCheckImport(bytes, exclusions, status, console,
                        status == kReturned ? Described(areas) : std::string());
    if (status != kReturned) {
      REQUIRE(status == 1, "the import ended with status " + std::to_string(status));
      REQUIRE(console.find("Parameter missing, command :") != std::string::npos,
              "exit 1 without its message");
      return {};
    }

    REQUIRE(areas.NextAreaName() == areas.NextAreaPath(), "the two counters differ");
    const int count = areas.AreaCount();
    REQUIRE(count >= 0 && count <= areas.Capacity(), "AreaCount " + std::to_string(count));
    const AreaLines lines = CountAreaLines(bytes);
    REQUIRE(count <= lines.legacy + lines.file_areas, "more areas than AREA and FileArea lines");
    REQUIRE(warning == std::string::npos || count == areas.Capacity(),
            "the capacity warning with room left");
    for (int k = 1; k <= count; ++k) {
      const AreaDefinition& area = areas.Slot(k);
      RequireField(area.AreaName, "AreaName");
      RequireField(area.AreaPath, "AreaPath");
      RequireField(area.ListPath, "ListPath");
      RequireField(area.AreaTag, "AreaTag");
      // Every line of a 2.x file is taken in capitals; a 3.x area keeps its case.
      if (lines.file_areas == 0) {
        REQUIRE(UpperStr(area.AreaName) == area.AreaName.str() &&
                    UpperStr(area.AreaPath) == area.AreaPath.str() &&
                    UpperStr(area.ListPath) == area.ListPath.str() &&
                    UpperStr(area.AreaTag) == area.AreaTag.str(),
                "an imported field is not in capitals");
        REQUIRE(!area.NoNew, "a 2.x area marked NoNew");
      }
      REQUIRE(area.ListName == "FILES.BBS", "ListName is not FILES.BBS");
      RequireNotExcluded(area, exclusions.tags, settings.ExcludeDrive);
    }
  } catch (const CheckFailed& failed) {
    return failed.what;
  }
  return {};
}

}  // namespace orbilex::fuzz
