#include <string>

#include "areas/area_import.h"
#include "areas/area_source_ctl3.h"
#include "areas/area_table.h"
#include "check_support.h"
#include "config/settings.h"
#include "config/tokenizer.h"
#include "fuzz_checks.h"
#include "support/fake_run.h"
#include "text/text_helpers.h"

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

}  // namespace

std::string CheckAreaImport(std::string_view bytes) {
  try {
    const Exclusions& exclusions =
        kExclusions[bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 4];
    FakeSystem system;
    system.host.AddFile(kControlPath, std::string(bytes));
    Settings settings;
    settings.ExcludeDrive = exclusions.drives;
    AreaTable areas;
    areas.Prepare();
    for (int i = 0; i < exclusions.earlier_paths; ++i) areas.AddPath("C:\\EARLIER");

    const int status = RunUntilExit([&] {
      ImportAreaControl(system.dos, settings, areas, kControlPath, exclusions.tags, exclusions.acs);
    });
    const std::string& console = system.host.console();
    RequirePlainConsole(console);
    REQUIRE(system.host.OpenHandles() == 0, "the control file is left open");
    REQUIRE(console.find("Processing /MAX/AREA.CTL...\n") != std::string::npos,
            "no Processing line");
    // The warning is a line of its own; an echoed path may hold its words too.
    const std::string warning_line = "\n" + std::string(kCapacityWarning) + "\n";
    const std::size_t warning = console.find(warning_line);
    REQUIRE(warning == std::string::npos ||
                console.find(warning_line, warning + 1) == std::string::npos,
            "the capacity warning is shown twice");
    if (status != kReturned) {
      REQUIRE(status == 1, "the import ended with status " + std::to_string(status));
      REQUIRE(console.find("Parameter missing, command :") != std::string::npos,
              "exit 1 without its message");
      return {};
    }

    REQUIRE(areas.NextAreaName == areas.NextAreaPath, "the two counters differ");
    const int count = areas.AreaCount();
    REQUIRE(count >= 0 && count <= kAreaCapacity, "AreaCount " + std::to_string(count));
    const AreaLines lines = CountAreaLines(bytes);
    REQUIRE(count <= lines.legacy + lines.file_areas, "more areas than AREA and FileArea lines");
    REQUIRE(warning == std::string::npos || count == kAreaCapacity,
            "the capacity warning with room left");
    for (int k = 1; k <= count; ++k) {
      const Area& area = areas.Slot(k);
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
      if (!area.AreaTag.empty()) {
        REQUIRE(std::string_view(exclusions.tags).find(" " + UpperStr(area.AreaTag) + " ") ==
                    std::string_view::npos,
                "an area with an excluded tag was kept: " + Show(area.AreaTag));
      }
      REQUIRE(area.ListName == "FILES.BBS", "ListName is not FILES.BBS");
      if (!area.AreaPath.empty()) {
        REQUIRE(settings.ExcludeDrive.str().find(UpperStr(LeftStr(area.AreaPath, 2))) ==
                    std::string::npos,
                "an area on an excluded drive was kept: " + Show(area.AreaPath));
      }
    }
  } catch (const CheckFailed& failed) {
    return failed.what;
  }
  return {};
}

}  // namespace orbilex::fuzz
