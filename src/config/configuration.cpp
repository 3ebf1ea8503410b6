#include "config/configuration.h"

#include <cstdint>
#include <string>

#include "areas/area_import.h"
#include "config/tokenizer.h"
#include "platform/dos.h"
#include "platform/dos_error.h"
#include "text/text_helpers.h"

namespace orbilex {
namespace {

constexpr std::string_view kDefaultFileName = "ORBILEX.CFG";

// What the reading keeps besides the settings and the table, until the import has run.
struct Reading {
  Reading(Dos& d, Settings& s, AreaTable& a) : dos(d), settings(s), areas(a) {}

  Dos& dos;
  Settings& settings;
  AreaTable& areas;
  bool use_ctl_file = false;
  Text ctl_path;
  Text ctl_exclude;
  Text ctl_exclude_acs;
  bool capacity_warned = false;

  Text Argument(std::string_view line) { return ParseArgument(dos, line); }
};

using Action = void (*)(Reading&, std::string_view line);

struct KeywordAction {
  std::string_view keyword;
  Action apply;
};

template <auto Field>
void Store(Reading& r, std::string_view line) {
  r.settings.*Field = r.Argument(line);
}

// A switch is only ever turned on, and only by "ON" alone.
template <bool Settings::*Field>
void Switch(Reading& r, std::string_view line) {
  if (UpperStr(r.Argument(line)) == "ON") r.settings.*Field = true;
}

void SetExcludeDrive(Reading& r, std::string_view line) {
  r.settings.ExcludeDrive = UpperStr(Trim(r.Argument(line)));
}

void SetColBeginComment(Reading& r, std::string_view line) {
  r.settings.ColBeginComment = ParseColumnNumber(r.Argument(line));
}

void SetStrForFile(Reading& r, std::string_view line) {
  r.settings.StrForFile = Center(r.Argument(line), 11);
}

void SetStrForDesc(Reading& r, std::string_view line) {
  r.settings.StrForDesc = Center(r.Argument(line), 57);
}

void SetNewDays(Reading& r, std::string_view line) {
  r.settings.NewDays = ParseNewDays(r.Argument(line));
}

void SetAreaFromCtl(Reading& r, std::string_view line) {
  r.use_ctl_file = true;
  r.ctl_path = r.Argument(line);
}

// Blanks around the tags let the import look for " TAG " without caring where it stands.
void SetCtlExcludeArea(Reading& r, std::string_view line) {
  r.ctl_exclude = Join({" ", UpperStr(r.Argument(line)), " "});
}

// The ACS words whose areas the import of a 3.x or TOML file leaves out.
void SetCtlExcludeAcs(Reading& r, std::string_view line) { r.ctl_exclude_acs = r.Argument(line); }

// Once the areas come from the control file, AREAPATH and AREANAME lines are passed by before
// their argument is taken, so even one without an argument does not stop the run. So is every
// line past the table's capacity; the first such AREAPATH line tells the sysop.
void AddAreaPath(Reading& r, std::string_view line) {
  if (r.use_ctl_file) return;
  if (!r.areas.HasRoomForPath()) {
    if (!r.capacity_warned) {
      r.dos.console().WriteText(kCapacityWarning);
      r.dos.console().WriteLineEnd();
      r.capacity_warned = true;
    }
    return;
  }
  r.areas.AddPath(r.Argument(line));
}

void AddAreaName(Reading& r, std::string_view line) {
  if (r.use_ctl_file || !r.areas.HasRoomForName()) return;
  r.areas.AddName(r.Argument(line));
}

// In the order a line's keyword is compared with them.
constexpr KeywordAction kKeywords[] = {
    {"EXCLUDEDRIVE", SetExcludeDrive},
    {"COLBEGINCOMMENT", SetColBeginComment},
    {"BANNERFILE", Store<&Settings::BannerFile>},
    {"SHOWBYTESAREA", Switch<&Settings::ShowBytesArea>},
    {"SHOWESTIMATEDTIME", Switch<&Settings::ShowEstimatedTime>},
    {"CAPS", Switch<&Settings::Caps>},
    {"BUILDAREAINDEX", Switch<&Settings::BuildAreaIndex>},
    {"ALLFNAME", Store<&Settings::AllFName>},
    {"STRFORFILE", SetStrForFile},
    {"STRFORDESC", SetStrForDesc},
    {"EXTRACTFREEDOWN", Switch<&Settings::ExtractFreeDown>},
    {"COLORS", Switch<&Settings::Colors>},
    {"FILENAMECOLOR", Store<&Settings::FileNameColor>},
    {"FILESIZECOLOR", Store<&Settings::FileSizeColor>},
    {"FILECOMMENTCOLOR", Store<&Settings::FileCommentColor>},
    {"SHOWBYTESCOLOR", Store<&Settings::ShowBytesColor>},
    {"AREAHEADERCOLOR", Store<&Settings::AreaHeaderColor>},
    {"AREAINDEXCOLOR", Store<&Settings::AreaIndexColor>},
    {"AREAFROMCTL", SetAreaFromCtl},
    {"CTLEXCLUDEAREA", SetCtlExcludeArea},
    {"CTLEXCLUDEACS", SetCtlExcludeAcs},
    {"SBSTRING1", Store<&Settings::SbString1>},
    {"SBSTRING2", Store<&Settings::SbString2>},
    {"SBSTRING3", Store<&Settings::SbString3>},
    {"INDEXTITLE", Store<&Settings::IndexTitle>},
    {"NEWFNAME", Store<&Settings::NewFName>},
    {"NEWDAYS", SetNewDays},
    {"SHOWBYTESBOARD", Switch<&Settings::ShowBytesBoard>},
    {"BOARDSTRING1", Store<&Settings::BoardString1>},
    {"BOARDSTRING2", Store<&Settings::BoardString2>},
    {"BOARDSTRING3", Store<&Settings::BoardString3>},
    {"UTF8FNAME", Store<&Settings::Utf8FName>},
    {"HTMLFNAME", Store<&Settings::HtmlFName>},
    {"JSONFNAME", Store<&Settings::JsonFName>},
    {"AREAPATH", AddAreaPath},
    {"AREANAME", AddAreaName},
};

// Unknown keywords, comments and empty lines are passed by in silence.
void ApplyLine(Reading& r, std::string_view line) {
  const Text keyword = ParseKeyword(line);
  if (keyword.empty()) return;
  for (const KeywordAction& k : kKeywords) {
    if (keyword == k.keyword) {
      k.apply(r, line);
      return;
    }
  }
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

void ReadConfiguration(Dos& dos, Settings& settings, AreaTable& areas) {
  areas.Prepare();
  Console& console = dos.console();
  console.WriteText("Reading configuration file...");
  console.WriteLineEnd();

  const Text name =
      Trim(dos.ArgumentCount() >= 1 ? dos.Argument(1) : std::string(kDefaultFileName));
  InputFile file(dos);
  if (const int status = file.OpenForReading(name); status != 0) {
    if (ReportDosError(console, status, name)) dos.EndRun(status);
  }

  settings = Settings{};
  Reading reading(dos, settings, areas);
  while (!file.AtEndOfFile()) ApplyLine(reading, file.ReadLine());
  if (const int status = file.CloseFile(); status != 0) {
    dos.FatalStop(status, "close failed", name);
  }

  // After the whole file, so the import sees the last CTLEXCLUDEAREA and EXCLUDEDRIVE lines.
  if (reading.use_ctl_file) {
    ImportAreaControl(dos, settings, areas, reading.ctl_path, reading.ctl_exclude,
                      reading.ctl_exclude_acs);
  }
}

std::int16_t ParseColumnNumber(std::string_view argument) {
  std::size_t i = argument.find_first_not_of(kBlank);
  if (i == std::string_view::npos) return 0;
  bool negative = false;
  if (argument[i] == '+' || argument[i] == '-') negative = argument[i++] == '-';
  const bool hex = i < argument.size() && argument[i] == '$';
  if (hex) ++i;
  if (i == argument.size()) return 0;

  // Hexadecimal keeps its low bits; decimal must fit a signed 32-bit number.
  constexpr std::uint64_t kDecimalLimit = 2147483648ULL;  // the magnitude of the lowest value
  std::uint64_t value = 0;
  for (; i < argument.size(); ++i) {
    const int digit = DigitValue(argument[i]);
    if (digit < 0 || (!hex && digit > 9)) return 0;
    if (hex) {
      value = ((value << 4) | static_cast<std::uint64_t>(digit)) & 0xFFFFFFFFULL;
    } else {
      value = value * 10 + static_cast<std::uint64_t>(digit);
      if (value > kDecimalLimit) return 0;
    }
  }
  if (!hex && !negative && value == kDecimalLimit) return 0;
  if (negative) value = ~value + 1;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFFU));
}

int ParseNewDays(std::string_view argument) {
  if (argument.empty()) return kDefaultNewDays;
  int days = 0;
  for (const char c : argument) {
    if (c < '0' || c > '9') return kDefaultNewDays;
    days = days * 10 + (c - '0');
    if (days > kMaxNewDays) return kDefaultNewDays;
  }
  return days >= 1 ? days : kDefaultNewDays;
}

}  // namespace orbilex
