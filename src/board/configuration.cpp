#include "board/configuration.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "board/area_import.h"
#include "board/area_tree.h"
#include "board/tokenizer.h"
#include "dos/dos.h"
#include "dos/dos_error.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr std::string_view kDefaultFileName = "ORBILEX.CFG";

// What the reading keeps besides the settings and the table, until the import has run.
struct Reading {
  Reading(Dos& d, Settings& s, AreaTable& a, ReadingObserver* o, std::string_view name)
      : dos(d), settings(s), areas(a), observer(o), file_name(name), stop(d) {}

  Dos& dos;
  Settings& settings;
  AreaTable& areas;
  ReadingObserver* observer;
  std::string_view file_name;
  int number = 0;  // of the line being applied
  StopAtMissingArgument stop;
  bool use_ctl_file = false;
  Text ctl_path;
  Text ctl_exclude;
  Text ctl_exclude_acs;
  bool capacity_warned = false;
  bool area_line_read = false;    // an AREAPATH, AREANAME, AREAFROMCTL or AREATREE line
  int capacity_line = 0;          // the MAXAREAS line that set the capacity
  std::optional<Text> code_page;  // the last CODEPAGE's argument
  int ctl_line = 0;               // the first AREAFROMCTL line
  int tree_threads = 1;           // the threads that list an AREATREE's directories

  // Tells the check what a run does with the current line in silence.
  void Remark(std::string_view kind, const std::string& text) {
    if (observer != nullptr) observer->Remark(kind, text);
  }

  // A run stops at a missing argument; a check is told and passes the line by.
  std::optional<Text> Argument(std::string_view line) {
    std::optional<Text> argument = TakeArgument(line);
    if (!argument) {
      MissingArgumentHook* hook = observer;
      if (hook == nullptr) hook = &stop;
      hook->MissingArgument(file_name, number, ParseKeyword(line));
    }
    return argument;
  }
};

using Action = void (*)(Reading&, std::string_view line);

struct KeywordAction {
  KeywordInfo info;
  Action apply;
};

// The width of the settings field that Field names.
template <auto Field>
constexpr std::size_t kWidthOf =
    std::remove_reference_t<decltype(std::declval<Settings&>().*Field)>::kCapacity;

template <auto Field>
void Store(Reading& r, std::string_view line) {
  if (const auto argument = r.Argument(line)) r.settings.*Field = *argument;
}

// A switch is only ever turned on, and only by "ON" alone.
template <bool Settings::*Field>
void Switch(Reading& r, std::string_view line) {
  const auto argument = r.Argument(line);
  if (argument && UpperStr(*argument) == "ON") r.settings.*Field = true;
}

void SetExcludeDrive(Reading& r, std::string_view line) {
  if (const auto argument = r.Argument(line)) {
    r.settings.ExcludeDrive = UpperStr(Trim(*argument));
  }
}

void SetColBeginComment(Reading& r, std::string_view line) {
  if (const auto argument = r.Argument(line)) {
    r.settings.ColBeginComment = ParseColumnNumber(*argument);
  }
}

// The column titles are centred in their whole field.
template <auto Field>
void StoreCentred(Reading& r, std::string_view line) {
  if (const auto argument = r.Argument(line)) {
    r.settings.*Field = Center(*argument, static_cast<int>(kWidthOf<Field>));
  }
}

void SetNewDays(Reading& r, std::string_view line) {
  if (const auto argument = r.Argument(line)) r.settings.NewDays = ParseNewDays(*argument);
}

constexpr std::string_view kDateFormats = "MDY DMY ISO";

void SetDateFormat(Reading& r, std::string_view line) {
  if (const auto argument = r.Argument(line)) {
    r.settings.DateFormat =
        static_cast<DateFormat>(ReadChoice(kDateFormats, *argument).value_or(0));
  }
}

constexpr std::string_view kNewSorts = "LIST DATE";
constexpr std::string_view kJsonFormats = "1 2";

void SetJsonFormat(Reading& r, std::string_view line) {
  if (const auto argument = r.Argument(line)) {
    r.settings.JsonFormat = static_cast<int>(ReadChoice(kJsonFormats, *argument).value_or(0)) + 1;
  }
}

void SetNewSort(Reading& r, std::string_view line) {
  if (const auto argument = r.Argument(line)) {
    r.settings.NewSort = static_cast<NewSort>(ReadChoice(kNewSorts, *argument).value_or(0));
  }
}

void SetAreaFromCtl(Reading& r, std::string_view line) {
  r.area_line_read = true;
  if (const auto argument = r.Argument(line)) {
    if (r.ctl_line == 0) r.ctl_line = r.number;
    r.use_ctl_file = true;
    r.ctl_path = *argument;
  }
}

// Blanks around the tags let the import look for " TAG " without caring where it stands.
void SetCtlExcludeArea(Reading& r, std::string_view line) {
  if (const auto argument = r.Argument(line)) {
    r.ctl_exclude = Join({" ", *argument, " "});  // in capitals once the code page is known
  }
}

// The ACS words whose areas the import of a 3.x or TOML file leaves out.
void SetCtlExcludeAcs(Reading& r, std::string_view line) {
  if (const auto argument = r.Argument(line)) r.ctl_exclude_acs = *argument;
}

// Once the areas come from the control file, AREAPATH and AREANAME lines are passed by before
// their argument is taken, so even one without an argument does not stop the run. So is every
// line past the table's capacity; the first such AREAPATH line tells the sysop.
void AddAreaPath(Reading& r, std::string_view line) {
  r.area_line_read = true;
  if (r.use_ctl_file) return;
  if (!r.areas.HasRoomForPath()) {
    if (r.observer != nullptr) {
      r.observer->AreaPastCapacity(r.areas.Capacity());
    } else if (!r.capacity_warned) {
      r.dos.console().Warning(CapacityWarning(r.areas.Capacity()));
      r.capacity_warned = true;
    }
    return;
  }
  if (const auto argument = r.Argument(line)) {
    r.areas.AddPath(*argument);
    if (r.observer != nullptr) r.observer->AreaDefined(r.areas.AreaCount());
  }
}

// Every directory of the tree that holds a file list, as one area each; the warning of the
// capacity as for AREAPATH lines. A tree area has its title, so both counters go past it.
void AddAreaTree(Reading& r, std::string_view line) {
  r.area_line_read = true;
  if (r.use_ctl_file) return;
  const auto argument = r.Argument(line);
  if (!argument) return;
  if (r.observer != nullptr) r.observer->TreeRead();
  if (r.areas.NextAreaName() < r.areas.NextAreaPath()) {
    const int untitled = r.areas.NextAreaPath() - r.areas.NextAreaName();
    r.Remark(
        kUntitledAreasKind,
        "AREATREE titles its own areas: " +
            (untitled == 1 ? std::string("1 area before it without an AREANAME keeps")
                           : DecimalText(untitled) + " areas before it without an AREANAME keep") +
            " no title");
  }
  const TreeWalk walk = WalkAreaTree(r.dos, *argument, kListName, r.tree_threads);
  for (const std::string& path : walk.unreadable) {
    const std::string why = "AREATREE cannot read the directory " + path;
    if (r.observer != nullptr) {
      r.observer->Remark(kUnreadableTreeKind, why);
    } else {
      r.dos.console().Warning(why);
    }
  }
  for (const TreeDirectory& directory : walk.directories) {
    if (!r.areas.HasRoomForPath()) {
      if (r.observer != nullptr) {
        r.observer->AreaPastCapacity(r.areas.Capacity());
      } else if (!r.capacity_warned) {
        r.dos.console().Warning(CapacityWarning(r.areas.Capacity()));
        r.capacity_warned = true;
      }
      break;
    }
    r.areas.AddTreeArea(directory.path, directory.title, directory.list_name);
    if (r.observer != nullptr) r.observer->AreaDefined(r.areas.AreaCount());
  }
}

void AddAreaName(Reading& r, std::string_view line) {
  r.area_line_read = true;
  if (r.use_ctl_file || !r.areas.HasRoomForName()) return;
  if (const auto argument = r.Argument(line)) r.areas.AddName(*argument);
}

// The capacity is set once, before the table holds anything of any source.
void SetMaxAreas(Reading& r, std::string_view line) {
  const auto argument = r.Argument(line);
  if (!argument) return;
  const std::optional<int> capacity = ReadAreaCapacity(*argument);
  if (!capacity) return;  // the check tells of the number
  if (r.area_line_read) {
    r.Remark(
        kPassedByKind,
        "MAXAREAS is passed by: it must stand before the first AREAPATH, AREANAME, AREAFROMCTL "
        "and AREATREE line");
  } else if (r.capacity_line != 0 && *capacity != r.areas.Capacity()) {
    r.Remark(kPassedByKind, "MAXAREAS is passed by: MAXAREAS (line " +
                                DecimalText(r.capacity_line) + ") made the table " +
                                DecimalText(r.areas.Capacity()) + " areas");
  } else if (r.capacity_line == 0) {
    r.areas.SetCapacity(*capacity);
    r.capacity_line = r.number;
  }
}

// Known once the whole file is read: an unknown code page stops the run only then. The import's
// TOML titles are converted into it, so it belongs before AREAFROMCTL.
void SetCodePage(Reading& r, std::string_view line) {
  const auto argument = r.Argument(line);
  if (!argument) return;
  r.code_page = *argument;
  if (r.ctl_line != 0) {
    r.Remark(kCodePageLateKind, "CODEPAGE belongs before AREAFROMCTL (line " +
                                    DecimalText(r.ctl_line) +
                                    "): the import converts the titles of an areas.toml into it");
  }
}

// In the order a line's keyword is compared with them.
constexpr KeywordAction kKeywords[] = {
    {{"EXCLUDEDRIVE", ArgumentKind::kText, kWidthOf<&Settings::ExcludeDrive>, true},
     SetExcludeDrive},
    {{"COLBEGINCOMMENT", ArgumentKind::kNumber, 0}, SetColBeginComment},
    {{"BANNERFILE", ArgumentKind::kText, kWidthOf<&Settings::BannerFile>},
     Store<&Settings::BannerFile>},
    {{"SHOWBYTESAREA", ArgumentKind::kSwitch, 0}, Switch<&Settings::ShowBytesArea>},
    {{"SHOWESTIMATEDTIME", ArgumentKind::kSwitch, 0}, Switch<&Settings::ShowEstimatedTime>},
    {{"CAPS", ArgumentKind::kSwitch, 0}, Switch<&Settings::Caps>},
    {{"BUILDAREAINDEX", ArgumentKind::kSwitch, 0}, Switch<&Settings::BuildAreaIndex>},
    {{"ALLFNAME", ArgumentKind::kText, kWidthOf<&Settings::AllFName>}, Store<&Settings::AllFName>},
    {{"STRFORFILE", ArgumentKind::kText, kWidthOf<&Settings::StrForFile>, true},
     StoreCentred<&Settings::StrForFile>},
    {{"STRFORDESC", ArgumentKind::kText, kWidthOf<&Settings::StrForDesc>, true},
     StoreCentred<&Settings::StrForDesc>},
    {{"EXTRACTFREEDOWN", ArgumentKind::kSwitch, 0}, Switch<&Settings::ExtractFreeDown>},
    {{"COLORS", ArgumentKind::kSwitch, 0}, Switch<&Settings::Colors>},
    {{"FILENAMECOLOR", ArgumentKind::kColour, kWidthOf<&Settings::FileNameColor>},
     Store<&Settings::FileNameColor>},
    {{"FILESIZECOLOR", ArgumentKind::kColour, kWidthOf<&Settings::FileSizeColor>},
     Store<&Settings::FileSizeColor>},
    {{"FILECOMMENTCOLOR", ArgumentKind::kColour, kWidthOf<&Settings::FileCommentColor>},
     Store<&Settings::FileCommentColor>},
    {{"SHOWBYTESCOLOR", ArgumentKind::kColour, kWidthOf<&Settings::ShowBytesColor>},
     Store<&Settings::ShowBytesColor>},
    {{"AREAHEADERCOLOR", ArgumentKind::kColour, kWidthOf<&Settings::AreaHeaderColor>},
     Store<&Settings::AreaHeaderColor>},
    {{"AREAINDEXCOLOR", ArgumentKind::kColour, kWidthOf<&Settings::AreaIndexColor>},
     Store<&Settings::AreaIndexColor>},
    {{"AREAFROMCTL", ArgumentKind::kText, kMaxText}, SetAreaFromCtl},
    // Two blanks go around the list of tags.
    {{"CTLEXCLUDEAREA", ArgumentKind::kText, kMaxText - 2}, SetCtlExcludeArea},
    {{"CTLEXCLUDEACS", ArgumentKind::kText, kMaxText}, SetCtlExcludeAcs},
    {{"SBSTRING1", ArgumentKind::kText, kWidthOf<&Settings::SbString1>},
     Store<&Settings::SbString1>},
    {{"SBSTRING2", ArgumentKind::kText, kWidthOf<&Settings::SbString2>},
     Store<&Settings::SbString2>},
    {{"SBSTRING3", ArgumentKind::kText, kWidthOf<&Settings::SbString3>},
     Store<&Settings::SbString3>},
    {{"INDEXTITLE", ArgumentKind::kText, kWidthOf<&Settings::IndexTitle>},
     Store<&Settings::IndexTitle>},
    {{"NEWFNAME", ArgumentKind::kText, kWidthOf<&Settings::NewFName>}, Store<&Settings::NewFName>},
    {{"NEWDAYS", ArgumentKind::kDays, 0}, SetNewDays},
    {{"SHOWBYTESBOARD", ArgumentKind::kSwitch, 0}, Switch<&Settings::ShowBytesBoard>},
    {{"BOARDSTRING1", ArgumentKind::kText, kWidthOf<&Settings::BoardString1>},
     Store<&Settings::BoardString1>},
    {{"BOARDSTRING2", ArgumentKind::kText, kWidthOf<&Settings::BoardString2>},
     Store<&Settings::BoardString2>},
    {{"BOARDSTRING3", ArgumentKind::kText, kWidthOf<&Settings::BoardString3>},
     Store<&Settings::BoardString3>},
    {{"UTF8FNAME", ArgumentKind::kText, kWidthOf<&Settings::Utf8FName>},
     Store<&Settings::Utf8FName>},
    {{"HTMLFNAME", ArgumentKind::kText, kWidthOf<&Settings::HtmlFName>},
     Store<&Settings::HtmlFName>},
    {{"JSONFNAME", ArgumentKind::kText, kWidthOf<&Settings::JsonFName>},
     Store<&Settings::JsonFName>},
    {{"HTMLDIR", ArgumentKind::kText, kWidthOf<&Settings::HtmlDir>}, Store<&Settings::HtmlDir>},
    {{"HTMLFILEURL", ArgumentKind::kText, kWidthOf<&Settings::HtmlFileUrl>},
     Store<&Settings::HtmlFileUrl>},
    {{"LISTUNLISTED", ArgumentKind::kSwitch, 0}, Switch<&Settings::ListUnlisted>},
    {{"UNLISTEDTEXT", ArgumentKind::kText, kWidthOf<&Settings::UnlistedText>},
     Store<&Settings::UnlistedText>},
    {{"MAXAREAS", ArgumentKind::kAreaCount, 0}, SetMaxAreas},
    {{"SHOWFILEDATE", ArgumentKind::kSwitch, 0}, Switch<&Settings::ShowFileDate>},
    {{"DATEFORMAT", ArgumentKind::kChoice, 0, false, kDateFormats}, SetDateFormat},
    {{"SHOWRUNDATE", ArgumentKind::kSwitch, 0}, Switch<&Settings::ShowRunDate>},
    {{"NEWTITLE", ArgumentKind::kText, kWidthOf<&Settings::NewTitle>}, Store<&Settings::NewTitle>},
    {{"NEWRANGE", ArgumentKind::kSwitch, 0}, Switch<&Settings::NewRange>},
    {{"NEWSORT", ArgumentKind::kChoice, 0, false, kNewSorts}, SetNewSort},
    {{"JSONFORMAT", ArgumentKind::kChoice, 0, false, kJsonFormats}, SetJsonFormat},
    {{"NEWSTRING1", ArgumentKind::kText, kWidthOf<&Settings::NewString1>},
     Store<&Settings::NewString1>},
    {{"NEWSTRING2", ArgumentKind::kText, kWidthOf<&Settings::NewString2>},
     Store<&Settings::NewString2>},
    {{"CODEPAGE", ArgumentKind::kCodePage, 0}, SetCodePage},
    {{"AREAPATH", ArgumentKind::kArea, decltype(AreaDefinition::AreaPath)::kCapacity}, AddAreaPath},
    {{"AREANAME", ArgumentKind::kArea, decltype(AreaDefinition::AreaName)::kCapacity}, AddAreaName},
    {{"AREATREE", ArgumentKind::kArea, decltype(AreaDefinition::AreaPath)::kCapacity}, AddAreaTree},
};

// Unknown keywords, comments and empty lines are passed by in silence.
void ApplyLine(Reading& r, std::string_view line) {
  const Text keyword = ParseKeyword(line);
  if (keyword.empty()) return;
  for (const KeywordAction& k : kKeywords) {
    if (keyword == k.info.keyword) {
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

constexpr auto kInfos = [] {
  std::array<KeywordInfo, std::size(kKeywords)> infos{};
  for (std::size_t i = 0; i < infos.size(); ++i) infos[i] = kKeywords[i].info;
  return infos;
}();

}  // namespace

std::span<const KeywordInfo> ConfigurationKeywords() { return kInfos; }

Text ConfigurationFileName(std::optional<std::string_view> word) {
  return Trim(word ? *word : kDefaultFileName);
}

std::size_t StoredLength(const KeywordInfo& info, std::string_view argument) {
  return info.trims ? TrimView(argument).size() : argument.size();
}

void ReadConfiguration(Dos& dos, std::string_view name, Settings& settings, AreaTable& areas,
                       ReadingObserver* observer, int tree_threads) {
  areas.Prepare();
  Console& console = dos.console();
  if (observer == nullptr) {
    console.WriteText("Reading configuration file...");
    console.WriteLineEnd();
  }

  InputFile file(dos);
  if (const int status = file.OpenForReading(name); status != 0) {
    if (ReportDosError(console, status, name)) return dos.Halt(Stop::End(status));
  }

  if (observer != nullptr) observer->Opened(name);

  settings = Settings{};
  settings.ConfigFName = name;  // after the reset, so the run knows its configuration as its own
  Reading reading(dos, settings, areas, observer, name);
  reading.tree_threads = tree_threads;
  while (!file.AtEndOfFile() && !dos.Stopped()) {
    const Text line = file.ReadLine();
    reading.number = file.LinesRead();
    if (observer != nullptr) {
      observer->Line(reading.number, line, file.LastLineLength(), reading.use_ctl_file);
    }
    ApplyLine(reading, line);
  }
  if (const int status = file.CloseFile(); status != 0) {
    return dos.FatalStop(status, "close failed", name);
  }
  if (dos.Stopped()) return;

  if (reading.code_page) {
    if (const std::optional<int> number = ReadCodePage(*reading.code_page)) {
      settings.CodePage = *number;
      // Before the import, whose TOML paths become host names through it.
      dos.host().UseCodePage(BoardCodePage(settings));
    } else if (observer == nullptr) {
      console.Error(UnknownCodePage(*reading.code_page));
      return dos.Halt(Stop::End(1));
    }
  }

  // After the whole file, so the import sees the last CTLEXCLUDEAREA and EXCLUDEDRIVE lines.
  if (reading.use_ctl_file) {
    settings.AreaFromCtl = reading.ctl_path;
    if (observer != nullptr) observer->ImportingAreas(reading.ctl_path);
    const Text ctl_exclude(UpperStr(BoardCodePage(settings), reading.ctl_exclude));
    ImportAreaControl(dos, settings, areas, reading.ctl_path, ctl_exclude, reading.ctl_exclude_acs,
                      observer);
  }
}

std::optional<std::int16_t> ReadColumnNumber(std::string_view argument) {
  std::size_t i = argument.find_first_not_of(kBlank);
  if (i == std::string_view::npos) return std::nullopt;
  bool negative = false;
  if (argument[i] == '+' || argument[i] == '-') negative = argument[i++] == '-';
  const bool hex = i < argument.size() && argument[i] == '$';
  if (hex) ++i;
  if (i == argument.size()) return std::nullopt;

  // Hexadecimal keeps its low bits; decimal must fit a signed 32-bit number.
  constexpr std::uint64_t kDecimalLimit = 2147483648ULL;  // the magnitude of the lowest value
  std::uint64_t value = 0;
  for (; i < argument.size(); ++i) {
    const int digit = DigitValue(argument[i]);
    if (digit < 0 || (!hex && digit > 9)) return std::nullopt;
    if (hex) {
      value = ((value << 4) | static_cast<std::uint64_t>(digit)) & 0xFFFFFFFFULL;
    } else {
      value = value * 10 + static_cast<std::uint64_t>(digit);
      if (value > kDecimalLimit) return std::nullopt;
    }
  }
  if (!hex && !negative && value == kDecimalLimit) return std::nullopt;
  if (negative) value = ~value + 1;
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFFU));
}

std::optional<int> ReadCodePage(std::string_view argument) {
  for (const int number : kCodePageNumbers) {
    if (argument == DecimalText(number)) return number;
  }
  return std::nullopt;
}

std::string UnknownCodePage(std::string_view argument) {
  std::string text = "CODEPAGE " + std::string(argument) + " is not one of";
  for (const int number : kCodePageNumbers) text += " " + DecimalText(number);
  return text;
}

namespace {

// Decimal digits alone, from 1 to highest; none for anything else.
std::optional<int> ReadCount(std::string_view argument, int highest) {
  if (argument.empty()) return std::nullopt;
  int count = 0;
  for (const char c : argument) {
    if (c < '0' || c > '9') return std::nullopt;
    count = count * 10 + (c - '0');
    if (count > highest) return std::nullopt;
  }
  if (count < 1) return std::nullopt;
  return count;
}

}  // namespace

std::optional<int> ReadAreaCapacity(std::string_view argument) {
  return ReadCount(argument, kMaxAreaCapacity);
}

std::optional<int> ReadNewDays(std::string_view argument) {
  return ReadCount(argument, kMaxNewDays);
}

std::optional<std::size_t> ReadChoice(std::string_view choices, std::string_view argument) {
  const Text word = UpperStr(argument);
  std::size_t position = 0;
  while (!choices.empty()) {
    const std::size_t blank = choices.find(kBlank);
    if (choices.substr(0, blank) == std::string_view(word)) return position;
    if (blank == std::string_view::npos) break;
    choices.remove_prefix(blank + 1);
    ++position;
  }
  return std::nullopt;
}

int ParseNewDays(std::string_view argument) {
  return ReadNewDays(argument).value_or(kDefaultNewDays);
}

std::int16_t ParseColumnNumber(std::string_view argument) {
  return ReadColumnNumber(argument).value_or(0);
}

}  // namespace orbilex
