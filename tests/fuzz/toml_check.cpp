/*
 * Runs the import of an areas file over arbitrary bytes on a fake host and returns an empty
 * string, or the text of the first property that failed. The first byte also picks the board
 * around the file. An import that ends the run must do so with status 1 and an error line naming a
 * file; one that returns must leave a table whose areas keep to the field rules and the
 * exclusions.
 */
#include <string>

#include "board/area_import.h"
#include "board/area_table.h"
#include "board/settings.h"
#include "check_support.h"
#include "fuzz_checks.h"
#include "support/fake_run.h"
#include "text/text_shaping.h"

namespace orbilex::fuzz {
namespace {

using testing::FakeSystem;
using testing::kReturned;
using testing::RunUntilExit;

constexpr const char* kAreasPath = "/BBS/config/areas/file/areas.toml";

// The board the areas file lies on: its maximus.toml, the exclusions, and whether names pass
// through code page 437 as on Windows.
struct Board {
  const char* maximus;  // null: none
  const char* tags;
  const char* drives;
  const char* acs;
  bool cp437_names;
};
// The last row's array is never closed, so that maximus.toml cannot be parsed. The number of rows
// is the divisor used to pick one.
constexpr Board kBoards[] = {
    {nullptr, "", "", "", false},
    {"sys_path = \"/BBS\"\n", " 1 UTIL.DOS ", "D:", "Sysop", false},
    {"sys_path = 'C:\\BBS\\'\n", " 0 ", "C:", "", true},
    {"sys_path = [\n", "", "", "demoted", true},
};

}  // namespace

std::string CheckTomlImport(std::string_view bytes) {
  try {
    // A file that starts with "[" (91) gets row 3, one that starts with "a" (97) row 1. The cast
    // keeps the index from being negative.
    const Board& board = kBoards[bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % 4];
    FakeSystem system;
    system.host.AddFile(kAreasPath, std::string(bytes));
    if (board.maximus != nullptr) system.host.AddFile("/BBS/config/maximus.toml", board.maximus);
    system.host.SetNamesInCp437(board.cp437_names);
    Settings settings;
    settings.ExcludeDrive = board.drives;
    AreaTable areas;
    areas.Prepare();

    const int status = RunUntilExit(system.dos, [&] {
      ImportAreaControl(system.dos, settings, areas, kAreasPath, board.tags, board.acs);
    });
    const std::string& console = system.host.console();
    RequirePlainConsole(console);
    // Tested before the status is looked at, so it holds for an import that gave up halfway too.
    REQUIRE(system.host.OpenHandles() == 0, "a TOML file is left open");
    const std::string processing = "\nProcessing " + std::string(kAreasPath) + "...\n";
    // rfind from position 0 can match at the start alone, which makes this a prefix test.
    REQUIRE(console.rfind(processing, 0) == 0, "no Processing line first");
    if (status != kReturned) {
      REQUIRE(status == 1, "the import ended with status " + std::to_string(status));
      const std::string rest = console.substr(processing.size());
      const bool names_a_file =
          rest.find("\nError : " + std::string(kAreasPath) + ", line ") != std::string::npos ||
          rest.find("\nError : /BBS/config/maximus.toml, line ") != std::string::npos;
      REQUIRE(names_a_file, "status 1 without the error line naming a file: " + Show(rest));
      return {};
    }

    REQUIRE(areas.NextAreaName() == areas.NextAreaPath(), "the two counters differ");
    const int count = areas.AreaCount();
    REQUIRE(count >= 0 && count <= areas.Capacity(), "AreaCount " + std::to_string(count));
    // Slots are numbered from 1, so the last one is count itself.
    for (int k = 1; k <= count; ++k) {
      const AreaDefinition& area = areas.Slot(k);
      RequireField(area.AreaName, "AreaName");
      RequireField(area.AreaPath, "AreaPath");
      RequireField(area.ListPath, "ListPath");
      RequireField(area.AreaTag, "AreaTag");
      REQUIRE(area.ListName == "FILES.BBS", "ListName is not FILES.BBS");
      REQUIRE(!area.AreaPath.empty(), "an area without a directory was kept");
      RequireNotExcluded(area, board.tags, board.drives);
    }
  } catch (const CheckFailed& failed) {
    return failed.what;
  }
  return {};
}

}  // namespace orbilex::fuzz
