/*
 * Holds the configuration reader to its properties on arbitrary bytes. CheckConfiguration first
 * compares the lines the program reads with a reference splitting and tries the tokenizer on each
 * of them. It then reads the file as a run does, and once more with an observer, and compares how
 * the two readings ended and what they filled. A broken property is thrown by REQUIRE and becomes
 * the returned text at the end. The readings use separate fake systems, so console text and open
 * handles of one never count for another.
 */
#include "check/config_check.h"

#include <string>
#include <vector>

#include "board/area_table.h"
#include "board/configuration.h"
#include "board/settings.h"
#include "board/tokenizer.h"
#include "check/check_report.h"
#include "check_support.h"
#include "fuzz_checks.h"
#include "support/fake_run.h"
#include "text/text_shaping.h"

namespace orbilex::fuzz {
namespace {

using testing::FakeSystem;
using testing::kReturned;
using testing::RunUntilExit;

constexpr const char* kConfigPath = "/ORBILEX.CFG";
// These 28 characters leave 227 for the keyword in a text of 255.
constexpr std::string_view kMissing = "Parameter missing, command :";

// An area control file that an AREAFROMCTL line of the input may name.
constexpr const char* kControlPath = "/AREA.CTL";
// The first area has no FileList and the second no FileInfo, so an import meets areas with a line
// left out.
constexpr const char* kControlFile =
    "Area 1\r\n FileInfo Uploads\r\n Download C:\\FILES\\UP\r\nEnd Area\r\n"
    "Area 2\r\n Download D:\\CDROM\r\n FileList C:\\LISTS\\CD.BBS\r\nEnd Area\r\n";

std::vector<std::string> LinesAsRead(FakeSystem& system) {
  InputFile file(system.dos);
  REQUIRE(file.OpenForReading(kConfigPath) == 0, "the configuration cannot be opened");
  std::vector<std::string> lines;
  while (!file.AtEndOfFile()) lines.push_back(file.ReadLine().str());
  return lines;
}

void CheckKeyword(std::string_view line) {
  const Text keyword = ParseKeyword(line);
  REQUIRE(keyword.str().find(" ") == std::string::npos && !HasControl(keyword),
          "keyword " + Show(keyword) + " holds a blank or control character");
  REQUIRE(UpperStr(keyword) == keyword.str(), "keyword " + Show(keyword) + " is not in capitals");
  // A line without a keyword asks for no argument. Past this point there is a keyword, so the
  // trimmed line must not begin with a comment sign.
  if (keyword.empty()) return;
  const std::string trimmed = Trim(line);
  REQUIRE(trimmed[0] != ';' && trimmed[0] != '%', "a comment line has a keyword");

  FakeSystem system;
  Text argument;
  // ParseArgument either comes back with a usable argument or ends the program. RunUntilExit turns
  // that end into a status, so both outcomes can be checked here without stopping the fuzzer.
  const int status = RunUntilExit(system.dos, [&] { argument = ParseArgument(system.dos, line); });
  if (status == kReturned) {
    REQUIRE(!argument.empty() && !HasControl(argument),
            "argument " + Show(argument) + " of " + Show(line) + " is empty or holds a control");
  } else {
    REQUIRE(status == 1, "the missing-argument stop exits with " + std::to_string(status));
    // Its line is one text: a first word of more than 227 characters, which no reader would
    // take for a keyword, is cut at 255.
    REQUIRE(system.host.console().find(Join({kMissing, keyword}).str() + "\n") != std::string::npos,
            "the missing-argument stop does not name " + Show(keyword));
  }
}

// Called only after a reading that came back; one that stopped midway may have left fields
// unfinished.
void CheckSettings(const Settings& s) {
  RequireField(s.ExcludeDrive, "ExcludeDrive");
  REQUIRE(UpperStr(s.ExcludeDrive) == s.ExcludeDrive.str(), "ExcludeDrive is not in capitals");
  RequireField(s.BannerFile, "BannerFile");
  RequireField(s.AllFName, "AllFName");
  RequireField(s.StrForFile, "StrForFile");
  RequireField(s.StrForDesc, "StrForDesc");
  // Centred in their full widths, so the header's column row stays 79 characters.
  REQUIRE(s.StrForFile.size() == 11, "StrForFile is not 11 characters");
  REQUIRE(s.StrForDesc.size() == 57, "StrForDesc is not 57 characters");
  RequireField(s.FileNameColor, "FileNameColor");
  RequireField(s.FileSizeColor, "FileSizeColor");
  RequireField(s.FileCommentColor, "FileCommentColor");
  RequireField(s.ShowBytesColor, "ShowBytesColor");
  RequireField(s.AreaHeaderColor, "AreaHeaderColor");
  RequireField(s.AreaIndexColor, "AreaIndexColor");
  RequireField(s.SbString1, "SbString1");
  RequireField(s.SbString2, "SbString2");
  RequireField(s.SbString3, "SbString3");
  RequireField(s.IndexTitle, "IndexTitle");
  RequireField(s.NewFName, "NewFName");
  // Zero and negative day counts must not survive the reading, whatever number the line gave.
  REQUIRE(s.NewDays >= 1 && s.NewDays <= kMaxNewDays, "NewDays " + std::to_string(s.NewDays));
  RequireField(s.BoardString1, "BoardString1");
  RequireField(s.BoardString2, "BoardString2");
  RequireField(s.BoardString3, "BoardString3");
}

void CheckAreas(const AreaTable& areas) {
  const int count = areas.AreaCount();
  REQUIRE(count >= 0 && count <= areas.Capacity(), "AreaCount " + std::to_string(count));
  // Slots count from 1 and this is the next one to fill, so a full table stands one past its
  // capacity: with room for 3 areas the range is 1 to 4.
  REQUIRE(areas.NextAreaName() >= 1 && areas.NextAreaName() <= areas.Capacity() + 1,
          "NextAreaName " + std::to_string(areas.NextAreaName()));
  for (int k = 1; k <= count; ++k) {
    const AreaDefinition& area = areas.Slot(k);
    RequireField(area.AreaName, "AreaName");
    RequireField(area.AreaPath, "AreaPath");
    RequireField(area.ListPath, "ListPath");
    REQUIRE(area.ListName == "FILES.BBS", "ListName is not FILES.BBS");
    REQUIRE(EffectiveListPath(areas, k).size() <= kMaxText, "EffectiveListPath too long");
  }
}

// Every field the reading fills, as one text, to compare two readings.
std::string Described(const Settings& s, const AreaTable& areas) {
  std::string d;
  for (const std::string_view field :
       {std::string_view(s.ExcludeDrive), std::string_view(s.BannerFile),
        std::string_view(s.AllFName), std::string_view(s.StrForFile),
        std::string_view(s.StrForDesc), std::string_view(s.FileNameColor),
        std::string_view(s.FileSizeColor), std::string_view(s.FileCommentColor),
        std::string_view(s.ShowBytesColor), std::string_view(s.AreaHeaderColor),
        std::string_view(s.AreaIndexColor), std::string_view(s.SbString1),
        std::string_view(s.SbString2), std::string_view(s.SbString3),
        std::string_view(s.IndexTitle)}) {
    // The closing separator keeps field borders in the comparison: without it "AB" then "C" would
    // equal "A" then "BC".
    d.append(field).push_back('\x1f');
  }
  for (const bool flag : {s.ShowBytesArea, s.ShowEstimatedTime, s.Caps, s.BuildAreaIndex,
                          s.ExtractFreeDown, s.Colors}) {
    d.push_back(flag ? '1' : '0');
  }
  // The slashes do the same for numbers, keeping 1/23 apart from 12/3.
  d += std::to_string(s.ColBeginComment) + "/" + std::to_string(areas.NextAreaName()) + "/" +
       std::to_string(areas.NextAreaPath());
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    const AreaDefinition& a = areas.Slot(k);
    d += "\x1e" + a.AreaName.str() + "\x1f" + a.AreaPath.str() + "\x1f" + a.ListPath.str();
  }
  return d;
}

// The check's reading of the same file: silent, never stopped by a missing argument, and, where
// the run read to the end, the very settings and areas the run read.
void CheckTheCheckReading(std::string_view bytes, int run_status, const std::string& run_reading) {
  FakeSystem system(kConfigPath);
  // Both files must be the ones the run had, or the two readings could differ for reasons outside
  // the reader.
  system.host.AddFile(kConfigPath, std::string(bytes));
  system.host.AddFile(kControlPath, kControlFile);
  CheckReport report(system.dos, {});
  ConfigCheck observer(report);
  Settings settings;
  AreaTable areas;
  const int status = RunUntilExit(system.dos, [&] {
    ReadConfiguration(system.dos, system.configuration, settings, areas, &observer);
  });
  REQUIRE(system.host.OpenHandles() == 0, "the check's reading leaves a file open");
  const std::string& console = system.host.console();
  // Only a run that came back has a complete result to compare. When it ended with another status
  // than 1, nothing is asked of the status here, only that no file stays open and no progress is
  // shown.
  if (run_status == kReturned) {
    REQUIRE(status == kReturned, "the check's reading ended with " + std::to_string(status));
    REQUIRE(Described(settings, areas) == run_reading,
            "the check read other settings or areas than the run");
  }
  if (run_status == 1 && status == kReturned) {
    // A reading stops with 1 at a keyword without its argument or at a CODEPAGE that names no
    // code page the listing can hold.
    REQUIRE(
        console.find("has no argument: a run stops here") != std::string::npos ||
            console.find(": a run stops unless a later CODEPAGE names one") != std::string::npos,
        "the check does not tell of the line the run stopped at");
    // The observed reading went on past the line where the run stopped, so its settings and areas
    // come from lines the run never reached and are checked in their own right.
    CheckSettings(settings);
    CheckAreas(areas);
  }
  // The added newline lets the search match the first console line too, while the words inside a
  // longer line do not count.
  REQUIRE(("\n" + console).find("\nReading configuration file...\n") == std::string::npos,
          "the check's reading shows the run's progress");
}

}  // namespace

std::string CheckConfiguration(std::string_view bytes) {
  try {
    FakeSystem lines_system;
    lines_system.host.AddFile(kConfigPath, std::string(bytes));
    const std::vector<std::string> lines = LinesAsRead(lines_system);
    // This comes before the keyword checks, so that they work on lines already known to be split
    // correctly.
    REQUIRE(lines == ReferenceLines(bytes), "the lines read differ from the file's lines");
    for (const std::string& line : lines) CheckKeyword(line);

    FakeSystem system(kConfigPath);
    system.host.AddFile(kConfigPath, std::string(bytes));
    system.host.AddFile(kControlPath, kControlFile);
    Settings settings;
    AreaTable areas;
    // The status decides what is checked below: the filled settings and areas if the reading came
    // back, otherwise the message that must go with that status.
    const int status = RunUntilExit(
        system.dos, [&] { ReadConfiguration(system.dos, system.configuration, settings, areas); });
    const std::string& console = system.host.console();
    RequirePlainConsole(console);
    REQUIRE(system.host.OpenHandles() == 0, "a file is left open");
    // The warning is a line of its own; an echoed path may hold its words too.
    const std::string warning_line = "\nWarning : " + CapacityWarning(areas.Capacity()) + "\n";
    const std::size_t warning = console.find(warning_line);
    // The second search starts one character after the first match, not after its end, because two
    // warnings in a row share the newline between them.
    REQUIRE(warning == std::string::npos ||
                console.find(warning_line, warning + 1) == std::string::npos,
            "the capacity warning is shown twice");
    // A stopped run passes an empty text, which is not compared, since its settings and areas may
    // be half filled.
    CheckTheCheckReading(bytes, status,
                         status == kReturned ? Described(settings, areas) : std::string());
    if (status == kReturned) {
      CheckSettings(settings);
      CheckAreas(areas);
    } else if (status == 1) {
      // Status 1 has two causes, a keyword without its argument and a CODEPAGE error, so either
      // message will do.
      REQUIRE(console.find(kMissing) != std::string::npos ||
                  console.find("\nError : CODEPAGE ") != std::string::npos,
              "exit 1 without its message");
    } else {
      // Only the area control file that an AREAFROMCTL line names can fail to open.
      REQUIRE(status == 2 || status == 3 || status == 5,
              "the reading ended with status " + std::to_string(status));
      REQUIRE(console.find("\nError : ") != std::string::npos,
              "exit " + std::to_string(status) + " without an error line");
    }
  } catch (const CheckFailed& failed) {
    return failed.what;
  } catch (const FakeExit& exit) {
    // LinesAsRead and the keyword parsing do not run under RunUntilExit, so an exit from them
    // arrives here and is reported as a broken property.
    return "the run ended unexpectedly with status " + std::to_string(exit.status);
  }
  return {};
}

}  // namespace orbilex::fuzz
