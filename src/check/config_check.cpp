/*
 * Looks for mistakes in the configuration's lines and reports what a run would pass by, cut or
 * replace by a default. Line sorts a line by its first word and hands a known keyword's argument
 * to CheckArgument; other methods are told of events that a single line cannot show, such as a
 * control file import or a full area table. These lean on what Line left behind, such as the
 * current line number and keyword. Calls therefore have to follow the order of the reading, with
 * Finish after the last line.
 */
#include "check/config_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "board/configuration.h"
#include "board/settings.h"
#include "board/tokenizer.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

const KeywordInfo* FindKeyword(std::string_view keyword) {
  for (const KeywordInfo& info : ConfigurationKeywords()) {
    if (info.keyword == keyword) return &info;
  }
  return nullptr;
}

// Edits that turn a into b: insertions, deletions, changes and swaps of neighbours. Three rows
// of the table suffice.
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::size_t m = b.size();
  // Row i-2, row i-1 and the row being filled; the oldest one is needed for the swap of neighbours
  // alone.
  std::vector<std::size_t> before(m + 1), previous(m + 1), current(m + 1);
  for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t change = a[i - 1] == b[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
      // AERAPATH against AREAPATH: at the E and R the letters cross, so the cost is the one before
      // the pair plus 1, giving 1 where two changes would give 2.
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    std::swap(before, previous);
    std::swap(previous, current);
  }
  // The last turn swapped the finished row into previous; for an empty a it still holds the first
  // row, whose end is b's length.
  return previous[m];
}

// An empty text passes too; 1;33 does, 1,33 does not.
bool IsSgrParameterList(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return (c >= '0' && c <= '9') || c == ';'; });
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

std::string_view NearestKeyword(std::string_view word) {
  // Longer words allow two slips, shorter ones one.
  const std::size_t allowed = word.size() >= 8 ? 2 : 1;
  std::string_view nearest;
  std::size_t best = allowed + 1;
  for (const KeywordInfo& info : ConfigurationKeywords()) {
    // The lengths alone tell a word too far from the keyword.
    const std::size_t apart = word.size() > info.keyword.size() ? word.size() - info.keyword.size()
                                                                : info.keyword.size() - word.size();
    if (apart > allowed) continue;
    const std::size_t distance = EditDistance(word, info.keyword);
    // Being strict, the test keeps the first keyword of the table on a tie. best starts one above
    // the limit, so a word with no keyword near enough gives an empty view.
    if (distance < best) {
      best = distance;
      nearest = info.keyword;
    }
  }
  return nearest;
}

void ConfigCheck::Line(int number, std::string_view line, std::size_t length, bool areas_from_ctl) {
  number_ = number;
  const std::string trimmed = Trim(line);
  if (IsCommentOrEmpty(trimmed)) return;
  // Goes by the length the caller gives, not by the size of line, and does not return: the line is
  // still checked as it was passed in.
  if (length > kMaxText) {
    Report("long-line", "the line has " + DecimalText(static_cast<std::int64_t>(length)) +
                            " characters: only its first " +
                            DecimalText(static_cast<std::int64_t>(kMaxText)) + " are read");
  }
  // The first word as the tokenizer cuts it; a tab in it is kept apart here to tell a keyword
  // followed by a tab.
  const std::string_view first = FirstWord(trimmed);
  // Leading control characters are skipped first, so a tab before the keyword is not taken for one
  // after it. The cast keeps bytes from 0x80 up from comparing as negative and being skipped as
  // well.
  const auto lead = std::find_if(first.begin(), first.end(),
                                 [](char c) { return static_cast<unsigned char>(c) >= 0x20; });
  const std::string_view rest = first.substr(static_cast<std::size_t>(lead - first.begin()));
  if (const std::size_t tab = rest.find('\t'); tab != std::string_view::npos) {
    const std::string head = KeywordOf(rest.substr(0, tab)).str();
    if (FindKeyword(head) != nullptr) {
      Report("tab-after-keyword", "a tab follows " + head +
                                      ": the line is passed by (a blank must separate keyword " +
                                      "and argument)");
      return;
    }
  }
  const std::string word = KeywordOf(first).str();
  if (word.empty()) return;
  // Kept for AreaPastCapacity, which words its finding by the keyword of the latest line that had
  // one.
  keyword_ = word;
  const KeywordInfo* info = FindKeyword(word);
  if (info == nullptr) {
    const std::string_view nearest = NearestKeyword(word);
    Report("unknown-keyword",
           "unknown keyword " + word +
               (nearest.empty() ? std::string() : " (did you mean " + std::string(nearest) + "?)"));
    return;
  }
  if (first.size() == trimmed.size()) {
    Report("no-argument", word + " has no argument: the line is passed by");
    return;
  }
  if (info->kind == ArgumentKind::kArea) {
    if (areas_from_ctl) {
      Report("area-keyword-passed-by", word + " is passed by: AREAFROMCTL (line " +
                                           DecimalText(ctl_line_) + ") imports the areas");
      return;
    }
    // Remembered because a later AREAFROMCTL overwrites the areas of this line; ControlFileNamed
    // then reports it.
    if (TakeArgument(line)) area_keyword_lines_.emplace_back(number_, word);
  }
  if (word == "AREAFROMCTL" && !areas_from_ctl && TakeArgument(line)) ControlFileNamed();
  if (TakeArgument(line)) keyword_lines_[word] = number_;
  CheckArgument(word, line);
}

int ConfigCheck::LineOf(std::string_view keyword) const {
  const auto it = keyword_lines_.find(keyword);
  return it == keyword_lines_.end() ? 0 : it->second;
}

void ConfigCheck::ControlFileNamed() {
  ctl_line_ = number_;
  for (const auto& [number, keyword] : area_keyword_lines_) {
    report_.Finding("area-keyword-overwritten", file_, number,
                    keyword + " is overwritten by the areas that AREAFROMCTL (line " +
                        DecimalText(ctl_line_) + ") imports");
  }
  area_keyword_lines_.clear();
}

void ConfigCheck::CheckArgument(std::string_view keyword, std::string_view line) {
  const std::optional<Text> argument = TakeArgument(line);
  if (!argument) return;  // the reading tells of it
  // The keyword must be in the table, as Line has made certain: the result is used without a test
  // for null.
  const KeywordInfo& info = *FindKeyword(keyword);
  const std::string name(keyword);
  switch (info.kind) {
    case ArgumentKind::kSwitch:
      if (UpperStr(*argument) != "ON") {
        Report("switch-not-on",
               name + " takes ON, not " + Quoted(*argument) + ": the switch is not turned on");
      }
      return;
    case ArgumentKind::kNumber:
      // The two findings exclude each other: a text that cannot be read as a number is not tested
      // for its range, where 79 still passes and 80 does not.
      if (const std::optional<std::int16_t> value = ReadColumnNumber(*argument); !value) {
        Report("not-a-number", name + " " + Quoted(*argument) + " is not a number: 0 is taken");
      } else if (*value < 0 || *value > 79) {
        Report("number-out-of-range", name + " " + Quoted(*argument) + " lies outside 0 to 79");
      }
      return;
    case ArgumentKind::kDays:
      if (!ReadNewDays(*argument)) {
        Report("days-out-of-range",
               name + " " + Quoted(*argument) + " is not a number of days from 1 to " +
                   DecimalText(kMaxNewDays) + ": " + DecimalText(kDefaultNewDays) + " are taken");
      }
      return;
    case ArgumentKind::kColour:
      if (!IsSgrParameterList(*argument)) {
        Report("not-a-colour",
               name + " " + Quoted(*argument) +
                   " is not a colour: digits and \";\" only, as between ESC [ and m");
      }
      break;
    case ArgumentKind::kAreaCount:
      if (!ReadAreaCapacity(*argument)) {
        Report("not-a-number-of-areas",
               name + " " + Quoted(*argument) + " is not a number of areas from 1 to " +
                   DecimalText(kMaxAreaCapacity) + ": the line is passed by");
      }
      return;
    case ArgumentKind::kCodePage:
      if (!ReadCodePage(*argument)) {
        Report("unknown-code-page",
               UnknownCodePage(*argument) + ": a run stops unless a later CODEPAGE names one");
      }
      return;
    case ArgumentKind::kChoice:
      if (!ReadChoice(info.choices, *argument)) {
        // The choices are parted by blanks and the first is the default; with a single choice the
        // search finds no blank and substr takes it whole.
        const std::string_view first = info.choices.substr(0, info.choices.find(kBlank));
        Report("unknown-choice", name + " takes one of " + std::string(info.choices) + ", not " +
                                     Quoted(*argument) + ": " + std::string(first) + " is taken");
      }
      return;
    case ArgumentKind::kText:
    case ArgumentKind::kArea:
      break;
  }
  // Reached by texts, area lines and colours, even a colour just reported; the other kinds have
  // returned. With a width of 30, 30 characters fit and 34 are reported as cut.
  if (const std::size_t length = StoredLength(info, *argument); length > info.width) {
    Report("text-cut",
           name + " is cut to its first " + DecimalText(static_cast<std::int64_t>(info.width)) +
               " characters (it has " + DecimalText(static_cast<std::int64_t>(length)) + ")");
  }
}

void ConfigCheck::MissingArgument(std::string_view file, int line, std::string_view keyword) {
  report_.Finding("missing-argument", file, line,
                  std::string(keyword) + " has no argument: a run stops here");
}

void ConfigCheck::AreaPastCapacity(int capacity) {
  // One finding is enough however many areas are turned away, as its text covers the lines that
  // follow too.
  if (past_capacity_reported_) return;
  past_capacity_reported_ = true;
  const std::string more = "more than " + DecimalText(capacity) + " areas: ";
  if (keyword_ == "AREATREE") {
    Report("too-many-areas",
           more + "the rest of this AREATREE's directories and the area lines after it are " +
               "passed by");
  } else {
    Report("too-many-areas", more + "this " + keyword_ + " line and those after it are passed by");
  }
}

// The import fills the table from slot 1 again: the areas of AREAPATH lines are gone.
void ConfigCheck::ImportingAreas(std::string_view ctl_path) {
  imported_ = true;
  ctl_path_ = ctl_path;
  number_ = 0;
  // Line numbers noted for the old slots would otherwise be given for imported areas that now have
  // the same slots.
  area_lines_.clear();
}

void ConfigCheck::Finish(const AreaTable& areas) {
  // After an import the slots no longer come from AREAPATH and AREANAME lines, so there is nothing
  // to pair.
  if (imported_ || tree_read_) return;
  // The next free slot less one is the number filled: next slots 13 and 12 mean 12 AREAPATH lines
  // and 11 AREANAME lines, which is reported.
  const int paths = areas.NextAreaPath() - 1;
  const int names = areas.NextAreaName() - 1;
  if (paths != names) {
    const auto lines = [](int n, std::string_view keyword) {
      return DecimalText(n) + " " + std::string(keyword) + (n == 1 ? " line" : " lines");
    };
    report_.Finding("area-title-count", file_, 0,
                    lines(paths, "AREAPATH") + " and " + lines(names, "AREANAME") +
                        ": the titles pair with the areas by position");
  }
}

void ConfigCheck::AreaLeftOut(const ControlFileArea& record, LeftOutReason reason) {
  std::string text = record.tag.empty() ? "an area" : "area " + Quoted(record.tag);
  if (!record.title.empty()) text += " (" + record.title + ")";
  text += " is left out: ";
  switch (reason) {
    case LeftOutReason::kHidden:
      text += "its type is Hidden";
      break;
    case LeftOutReason::kNoDirectory:
      text += "it has no download directory";
      break;
    case LeftOutReason::kTag:
      text += "CTLEXCLUDEAREA names its tag";
      break;
    case LeftOutReason::kDrive:
      text += "its directory " + record.directory + " lies on a drive that EXCLUDEDRIVE names";
      break;
    case LeftOutReason::kAcs:
      text += "its ACS " + Quoted(record.acs) + " holds a word of CTLEXCLUDEACS";
      break;
    case LeftOutReason::kKept:
      // A kept area gets no note: the text begun above is dropped.
      return;
  }
  report_.Note("area-left-out", ctl_path_, record.line, text);
}

DefiningLine ConfigCheck::DefiningLineOf(int area_number) const {
  const auto it = area_lines_.find(area_number);
  return {imported_ ? ctl_path_ : file_, it == area_lines_.end() ? 0 : it->second};
}

}  // namespace orbilex
