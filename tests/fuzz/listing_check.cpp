#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ahead/area_pool.h"
#include "ahead/list_areas.h"
#include "board/area_table.h"
#include "board/settings.h"
#include "check_support.h"
#include "dos/dir_index.h"
#include "fuzz_checks.h"
#include "output_checks.h"
#include "outputs/cp437/allfiles_listing.h"
#include "outputs/cp437/entry_layout.h"
#include "outputs/cp437/new_files_listing.h"
#include "outputs/web/html_listing.h"
#include "outputs/web/json_listing.h"
#include "outputs/web/text_out.h"
#include "scan/area_listing.h"
#include "support/fake_run.h"
#include "text/text_shaping.h"

namespace orbilex::fuzz {
namespace {

using testing::kReturned;
using testing::RunUntilExit;

constexpr const char* kListingPath = "/out/ALLFILES.BBS";
constexpr const char* kHtmlPath = "/out/ALLFILES.HTM";
constexpr const char* kJsonPath = "/out/ALLFILES.JSN";
constexpr const char* kAllNewPath = "/out/ALLNEW.BBS";    // a new-files listing: every file new
constexpr const char* kNoneNewPath = "/out/NONENEW.BBS";  // and one where none is
constexpr const char* kAllNewExpected = "/out/ALLNEW.EXP";
constexpr const char* kNoneNewExpected = "/out/NONENEW.EXP";
constexpr std::size_t kNameField = 12;
constexpr std::size_t kMaxAreas = 3;
constexpr char kListSeparator = '\x1e';

// The input taken apart. Its layout: a flags byte (SHOWBYTESAREA, SHOWESTIMATEDTIME, CAPS,
// BUILDAREAINDEX, EXTRACTFREEDOWN, COLORS, area 2's list missing, lists stored as files.bbs);
// two bytes of COLBEGINCOMMENT (the high byte 0 keeps it in 0..255, else the full 16 bits);
// a byte for the host (its low 3 bits: the share of named files that are absent, in eighths;
// the next 4: how many characters a "*" stands for in the stored names; the top bit: the
// console is a terminal, with colours and the spinner); a byte mixed into the file sizes and
// modification times (its low bit also turns SHOWBYTESBOARD on, for the listings' ends); then
// 15 texts, each ended by LF (the six colours, SBSTRING1 to 3, INDEXTITLE, STRFORFILE,
// STRFORDESC, three area titles); then the lists, split at 0x1E.
struct Board {
  Settings settings;
  std::vector<std::string> titles;
  std::vector<std::string> lists;
  bool second_list_missing = false;
  bool lower_case_list_name = false;
  bool terminal = false;
  unsigned absent_eighths = 0;
  std::size_t star_length = 0;
  std::uint8_t size_salt = 0;
};

std::uint8_t TakeByte(std::string_view& in) {
  if (in.empty()) return 0;
  const auto b = static_cast<std::uint8_t>(in[0]);
  in.remove_prefix(1);
  return b;
}

// A text as the configuration reader could have stored it: no control characters.
std::string TakeText(std::string_view& in) {
  const std::size_t end = in.find('\n');
  const std::string_view field = in.substr(0, end);
  in.remove_prefix(end == std::string_view::npos ? in.size() : end + 1);
  std::string text;
  for (const char c : field) {
    if (static_cast<unsigned char>(c) >= 32) text += c;
  }
  return text;
}

Board Decode(std::string_view in) {
  Board board;
  Settings& s = board.settings;
  const std::uint8_t flags = TakeByte(in);
  s.ShowBytesArea = (flags & 1) != 0;
  s.ShowEstimatedTime = (flags & 2) != 0;
  s.Caps = (flags & 4) != 0;
  s.BuildAreaIndex = (flags & 8) != 0;
  s.ExtractFreeDown = (flags & 16) != 0;
  s.Colors = (flags & 32) != 0;
  board.second_list_missing = (flags & 64) != 0;
  board.lower_case_list_name = (flags & 128) != 0;
  const std::uint8_t low = TakeByte(in);
  const std::uint8_t high = TakeByte(in);
  s.ColBeginComment = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
  const std::uint8_t directories = TakeByte(in);
  board.absent_eighths = directories & 7u;
  board.star_length = (directories >> 3) & 15u;
  board.terminal = (directories & 128u) != 0;
  board.size_salt = TakeByte(in);
  s.ShowBytesBoard = (board.size_salt & 1) != 0;

  s.FileNameColor = TakeText(in);
  s.FileSizeColor = TakeText(in);
  s.FileCommentColor = TakeText(in);
  s.AreaHeaderColor = TakeText(in);
  s.ShowBytesColor = TakeText(in);
  s.AreaIndexColor = TakeText(in);
  s.SbString1 = TakeText(in);
  s.SbString2 = TakeText(in);
  s.SbString3 = TakeText(in);
  s.IndexTitle = TakeText(in);
  s.StrForFile = Center(TakeText(in), 11);
  s.StrForDesc = Center(TakeText(in), 57);
  for (std::size_t k = 0; k < kMaxAreas; ++k) board.titles.push_back(TakeText(in));

  while (board.lists.size() + 1 < kMaxAreas) {
    const std::size_t end = in.find(kListSeparator);
    if (end == std::string_view::npos) break;
    board.lists.emplace_back(in.substr(0, end));
    in.remove_prefix(end + 1);
  }
  board.lists.emplace_back(in);
  return board;
}

std::uint64_t Hash(std::string_view s, std::uint64_t salt) {
  std::uint64_t h = 1469598103934665603ULL ^ salt;
  for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
  return h ^ (h >> 29);
}

// Sizes of 1 to 16 digits, so that entry heads also run past their 21 columns.
std::uint64_t SizeFor(std::string_view name, std::uint8_t salt) {
  const std::uint64_t h = Hash(name, salt + 1000u);
  std::uint64_t limit = 1;
  for (std::uint64_t digits = 1 + (h & 15); digits > 0; --digits) limit *= 10;
  return (h >> 4) % limit;
}

std::string AreaDirectory(std::size_t k) { return "/area" + std::to_string(k); }

// A list line as the board reads it: each tab widened with blanks to the next multiple of 8
// columns, the result cut to 255 characters.
std::string ExpandTabs(std::string_view raw) {
  std::string line;
  for (const char c : raw) {
    if (c == '\t') {
      line.append(8 - line.size() % 8, ' ');
    } else {
      line += c;
    }
  }
  return std::string(Clip(line));
}

bool IsContinuation(std::string_view line) {
  return line.size() >= kNameField && line.substr(0, kNameField) == std::string(kNameField, ' ');
}

// A name line's first word, up to its first blank; empty when the line begins with one.
std::string_view FirstWord(std::string_view line) { return line.substr(0, line.find(' ')); }

// Columns 1 to 12 up to their first blank: looked up for a longer first word that finds nothing.
std::string_view NameField(std::string_view line) {
  const std::string_view field = line.substr(0, std::min(line.size(), kNameField));
  return field.substr(0, field.find(' '));
}

bool AllBlanks(std::string_view s) { return s.find_first_not_of(' ') == std::string_view::npos; }

// The description after the first word; a line whose name and blanks end within the name field
// has none.
std::string AfterWord(std::string_view line) {
  const std::size_t end = line.find(' ');
  if (end == std::string_view::npos) return {};
  if (line.size() <= kNameField && AllBlanks(line.substr(end))) return {};
  return Trim(line.substr(end));
}

std::string AfterField(std::string_view line) {
  return line.size() > kNameField ? Trim(line.substr(kNameField)) : std::string();
}

// A name the list's pattern finds: "*" as a run of star_length characters, "?" as one, and
// the letters in lower case when asked.
std::string StoredName(std::string_view pattern, std::size_t star_length, bool lower) {
  std::string name;
  for (const char c : pattern) {
    if (c == '*') {
      name.append(star_length, 'x');
    } else if (c == '?') {
      name += 'q';
    } else {
      name += lower && c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return name;
}

// The area's directory holds most of the files its list names, under the stored names a DOS
// search finds: in other letter case, and with a run of characters where the list has "*".
void MakeArea(FakeHost& host, const Board& board, std::size_t k) {
  const std::string directory = AreaDirectory(k);
  host.AddDirectory(directory);
  if (!(k == 2 && board.second_list_missing)) {
    host.AddFile(directory + (board.lower_case_list_name ? "/files.bbs" : "/FILES.BBS"),
                 board.lists[k - 1]);
  }
  for (const std::string& raw : ReferenceLines(board.lists[k - 1])) {
    const std::string line = ExpandTabs(raw);
    if (IsContinuation(line)) continue;
    std::string_view lookup = FirstWord(line);
    const std::uint64_t h = Hash(lookup, board.size_salt);
    if (lookup.empty() || (h & 7) < board.absent_eighths) continue;
    // Some long names are stored only as their name field, to be found the second way.
    if (lookup.size() > kNameField && (h & 16) != 0) lookup = NameField(line);
    const std::string name = StoredName(lookup, board.star_length, (h & 8) != 0);
    // Names a directory cannot hold, and the list's own name, stay out.
    if (name.empty() || name[0] == '.' ||
        name.find_first_of(std::string("/\\:\0", 4)) != std::string::npos ||
        UpperStr(name) == "FILES.BBS") {
      continue;
    }
    host.AddSizedFile(directory + "/" + name, SizeFor(name, board.size_salt));
    // Up to about 127 years after 1970: the JSON document writes them out.
    host.SetModified(directory + "/" + name,
                     static_cast<std::int64_t>(Hash(name, board.size_salt) % 4'000'000'000));
  }
}

// Whether a list line can mean the name at all: no control byte in it and at most 255 bytes.
bool NameALineCanMean(std::string_view name) {
  if (name.size() > 255) return false;
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) return false;
  }
  return true;
}

// The names a DOS search may find in a directory: its regular files not hidden by a leading "."
// whose names a list line can mean.
std::vector<std::string> SearchableNames(FakeHost& host, const std::string& directory) {
  std::vector<std::string> names;
  for (std::string& name : host.Names(directory)) {
    if (name[0] != '.' && NameALineCanMean(name) &&
        host.Stat(directory + "/" + name).kind == EntryKind::kRegular) {
      names.push_back(std::move(name));
    }
  }
  return names;
}

// What a DOS search for pattern must find among names, by looking at every one: of those the
// pattern matches, the one spelt exactly like it, else the first in byte order; nothing for a
// pattern holding a path separator.
std::optional<std::string> ExpectedFind(const std::vector<std::string>& names,
                                        std::string_view pattern) {
  if (pattern.empty() || pattern.find_first_of("/\\:") != std::string_view::npos) return {};
  std::optional<std::string> first;
  for (const std::string& name : names) {
    if (!MatchesPattern(pattern, name)) continue;
    if (name == pattern) return name;
    if (!first || name < *first) first = name;
  }
  return first;
}

std::string Colour(const Settings& s, std::string_view colour) {
  return s.Colors ? "\x1b[" + std::string(colour) + "m" : std::string();
}

std::string FrameLine(char left, char fill, char right) {
  return left + std::string(77, fill) + right;
}

std::string CentredRow(char border, std::string_view title) {
  return border + Center(title, 77) + border;
}

std::string ColumnLine(char left, char separator, char right) {
  return left + std::string(11, '\xCD') + separator + std::string(7, '\xCD') + separator +
         std::string(57, '\xCD') + right;
}

std::string MinSec(std::uint64_t size, std::uint64_t rate) {
  const std::uint64_t seconds = size / rate;
  std::string minutes = std::to_string(seconds / 60);
  std::string rest = std::to_string(seconds % 60);
  if (minutes.size() < 2) minutes = "0" + minutes;
  if (rest.size() < 2) rest = "0" + rest;
  return minutes + ":" + rest;
}

// The listing's rows, taken one by one and compared with what the layout rules allow.
class Rows {
 public:
  explicit Rows(std::string_view listing) {
    while (!listing.empty()) {
      const std::size_t end = listing.find("\r\n");
      REQUIRE(end != std::string_view::npos, "the listing's last line has no CR LF");
      const std::string_view row = listing.substr(0, end);
      REQUIRE(row.find_first_of("\r\n") == std::string_view::npos,
              "a row holds a CR or LF of its own: " + Show(row));
      rows_.push_back(row);
      listing.remove_prefix(end + 2);
    }
  }

  std::string_view Next(std::string_view what) {
    REQUIRE(at_ < rows_.size(), "the listing ends before " + std::string(what));
    return rows_[at_++];
  }

  void Expect(std::string_view expected, std::string_view what) {
    const std::string_view row = Next(what);
    REQUIRE(row == expected, std::string(what) + " (row " + std::to_string(at_) + ") is " +
                                 Show(row) + ", not " + Show(expected));
  }

  void ExpectFrame(std::string_view colour, std::string_view expected, std::string_view what) {
    REQUIRE(expected.size() == 79, std::string(what) + " is not 79 characters");
    Expect(std::string(colour) + std::string(expected), what);
  }

  bool AtEnd() const { return at_ == rows_.size(); }
  std::size_t Number() const { return at_; }

 private:
  std::vector<std::string_view> rows_;
  std::size_t at_ = 0;
};

// The description rows from the first row's prefix blank on: row by row, the text is cut at the
// last blank at or before the break limit (or at the limit inside a longer word), and together
// the rows hold the prepared description exactly.
void ExpectDescriptionRows(Rows& rows, std::string_view first, std::string_view text,
                           std::size_t column) {
  text = Clip(text);
  REQUIRE(!first.empty() && first[0] == ' ', "a description's first row lacks its prefix blank");
  std::string_view chunk = first.substr(1);
  if (text.size() < 58) {
    REQUIRE(chunk == text, "a short description's row is " + Show(chunk) + ", not " + Show(text));
    return;
  }
  std::size_t limit = 58;
  const std::size_t prefix = std::min<std::size_t>(column, 50);
  while (true) {
    REQUIRE(!chunk.empty() && chunk.size() <= limit && text.substr(0, chunk.size()) == chunk,
            "row " + std::to_string(rows.Number()) + " does not hold the next part of the text");
    const bool at_blank =
        chunk.back() == ' ' &&
        text.substr(chunk.size(), limit - chunk.size()).find(' ') == std::string_view::npos;
    const bool in_word =
        chunk.size() == limit && text.substr(0, limit).find(' ') == std::string_view::npos;
    REQUIRE(at_blank || in_word, "row " + std::to_string(rows.Number()) +
                                     " breaks elsewhere than at the last blank within the limit");
    text.remove_prefix(chunk.size());
    limit = 80 - column;
    if (text.empty()) return;
    const std::string_view row = rows.Next("a wrapped description row");
    REQUIRE(row.size() <= 80, "a wrapped row is longer than 80 characters: " + Show(row));
    REQUIRE(row.substr(0, prefix) == std::string(prefix, ' ') && row.size() >= prefix,
            "a wrapped row lacks its prefix: " + Show(row));
    chunk = row.substr(prefix);
    if (text.size() < limit) {
      REQUIRE(chunk == text, "the last row is " + Show(chunk) + ", not " + Show(text));
      return;
    }
  }
}

void ExpectEntry(Rows& rows, const Settings& s, const FoundFile& file, std::string_view description,
                 std::size_t column) {
  const std::string size_text = std::to_string(file.size);
  std::string_view shown_name = file.name;
  if (file.name.size() > kNameField) {
    // A long name has its row to itself; the size ends in column 21 of the next.
    rows.Expect(Colour(s, s.FileNameColor) + file.name, "a long name's own row");
    shown_name = {};
  }
  const std::size_t used = shown_name.size() + size_text.size();
  const std::size_t gap = used >= 21           ? 0
                          : shown_name.empty() ? 21 - used
                                               : std::min<std::size_t>(21 - used, 13);
  const std::size_t head = used + gap;
  const std::string lead = Colour(s, s.FileNameColor) + std::string(shown_name) +
                           std::string(gap, ' ') + Colour(s, s.FileSizeColor) + size_text +
                           Colour(s, s.FileCommentColor);
  const std::string_view row = rows.Next("an entry");
  REQUIRE(row.substr(0, lead.size()) == lead,
          "entry row " + Show(row) + " does not begin with " + Show(lead));
  // The first row breaks at position 58 at the latest, after its one prefix blank: a head that
  // fills its 21 columns gives a row of at most 80 characters.
  const std::size_t visible = row.size() - (lead.size() - head);
  REQUIRE(visible <= head + 59, "an entry row is longer than its head and 59: " + Show(row));
  REQUIRE(head > 21 || visible <= 80, "an entry row is longer than 80 characters: " + Show(row));
  ExpectDescriptionRows(rows, row.substr(lead.size()), PrepareDescription(s, description), column);
}

void ExpectContinuation(Rows& rows, const Settings& s, std::string_view description,
                        std::size_t column) {
  const std::size_t indent = column == 0 ? 0 : column - 1;
  const std::string_view row = rows.Next("a continuation");
  REQUIRE(row.size() <= indent + 59, "a continuation row is too long: " + Show(row));
  REQUIRE(row.substr(0, indent) == std::string(indent, ' ') && row.size() >= indent,
          "a continuation row lacks its indent: " + Show(row));
  ExpectDescriptionRows(rows, row.substr(indent), PrepareDescription(s, description), column);
}

void ExpectTimeLine(Rows& rows, std::size_t column, std::uint64_t size) {
  rows.Expect(std::string(column, ' ') + "(2400=" + MinSec(size, 230) +
                  "  9600=" + MinSec(size, 950) + "  14400=" + MinSec(size, 1400) + ")",
              "the time line");
}

void ExpectIndex(Rows& rows, const Settings& s, const AreaTable& areas) {
  rows.Expect(Colour(s, s.AreaIndexColor), "the index's colour line");
  rows.Expect("", "the empty line above the index");
  rows.ExpectFrame("", FrameLine('\xC9', '\xCD', '\xBB'), "the index's top line");
  rows.ExpectFrame("", CentredRow('\xBA', s.IndexTitle), "the index title");
  rows.ExpectFrame("", FrameLine('\xCC', '\xCD', '\xB9'), "the line under the index title");
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    const std::string_view name = areas.Slot(k).AreaName;
    rows.ExpectFrame("", "\xBA " + std::string(name) + std::string(76 - name.size(), ' ') + "\xBA",
                     "an index row");
  }
  rows.ExpectFrame("", FrameLine('\xC8', '\xCD', '\xBC'), "the index's bottom line");
  rows.Expect("", "an empty line under the index");
  rows.Expect("", "an empty line under the index");
}

void ExpectHeader(Rows& rows, const Settings& s, const AreaTable& areas, int k) {
  rows.Expect("", "the empty line above a header");
  rows.ExpectFrame(Colour(s, s.AreaHeaderColor), FrameLine('\xC9', '\xCD', '\xBB'), "header H1");
  rows.ExpectFrame("", CentredRow('\xBA', areas.Slot(k).AreaName), "header H2");
  rows.ExpectFrame("", ColumnLine('\xCC', '\xCB', '\xB9'), "header H3");
  rows.ExpectFrame("",
                   "\xBA" + s.StrForFile.str() + "\xBA BYTES \xBA" + s.StrForDesc.str() + "\xBA",
                   "header H4");
  rows.ExpectFrame("", ColumnLine('\xC8', '\xCA', '\xBC'), "header H5");
  rows.Expect("", "the empty line under a header");
}

void ExpectTotals(Rows& rows, const Settings& s, std::int64_t files, std::uint64_t bytes) {
  if (s.ShowBytesArea) {
    const Text totals = Join({s.SbString1, " ", std::to_string(bytes), " ", s.SbString2, " ",
                              std::to_string(files), " ", s.SbString3});
    rows.Expect("", "the empty line above the totals");
    rows.ExpectFrame(Colour(s, s.ShowBytesColor), FrameLine('\xDA', '\xC4', '\xBF'), "totals T1");
    rows.ExpectFrame("", CentredRow('\xB3', totals), "totals T2");
    rows.ExpectFrame("", FrameLine('\xC0', '\xC4', '\xD9'), "totals T3");
    rows.Expect("", "the empty line under the totals");
  }
  rows.Expect("", "the block's closing empty line");
  rows.Expect("", "the block's closing empty line");
}

// Reads area k's list again, on its own, and takes the rows its files must have given; console
// is the redirected transcript, or empty when there is none to check. Gives what it found.
AreaCounts ExpectArea(Rows& rows, Dos& dos, FakeHost& host, const Board& board,
                      const AreaTable& areas, int k, const std::string& console) {
  const Settings& s = board.settings;
  const std::size_t column = static_cast<std::size_t>(std::clamp<int>(s.ColBeginComment, 0, 79));
  const std::string list_path = EffectiveListPath(areas, k).str();
  InputFile list(dos);
  if (list.OpenForReading(list_path) != 0) {
    REQUIRE(k == 2 && board.second_list_missing, "a list that exists cannot be opened");
    REQUIRE(console.empty() ||
                console.find("Searching in " + list_path + "  \nError : File not found -> " +
                             list_path + "\n") != std::string::npos,
            "no error line for the missing list");
    return {};
  }
  ExpectHeader(rows, s, areas, k);
  const std::string_view directory = areas.Slot(k).AreaPath;
  const std::vector<std::string> searchable = SearchableNames(host, AreaDirectory(k));
  bool last_found = false;
  bool time_pending = false;
  std::uint64_t pending_size = 0;
  std::int64_t files = 0;
  std::uint64_t bytes = 0;
  std::int64_t continuations = 0;
  while (!list.AtEndOfFile()) {
    const std::string line = ExpandTabs(list.ReadLine());
    const bool continuation = IsContinuation(line);
    if (!continuation && time_pending) {
      if (s.ShowEstimatedTime) ExpectTimeLine(rows, column, pending_size);
      time_pending = false;
    }
    if (continuation) {
      if (last_found) {
        ExpectContinuation(rows, s, AfterField(line), column);
        ++continuations;
      }
      continue;
    }
    const auto look_up = [&](std::string_view lookup) {
      FoundFile found;
      if (!lookup.empty()) found = dos.paths().FindFile(directory, lookup);
      const std::optional<std::string> expected = ExpectedFind(searchable, lookup);
      REQUIRE((found.status == 0) == expected.has_value() && (!expected || found.name == *expected),
              "the search for " + Show(lookup) + " found " +
                  (found.status == 0 ? Show(found.name) : "nothing") + ", not " +
                  (expected ? Show(*expected) : "nothing"));
      return found;
    };
    const std::string_view word = FirstWord(line);
    FoundFile found = look_up(word);
    std::string description = AfterWord(line);
    if (found.status != 0 && word.size() > kNameField) {
      found = look_up(NameField(line));
      description = AfterField(line);
    }
    last_found = found.status == 0;
    if (!last_found) continue;
    ++files;
    bytes += found.size;
    ExpectEntry(rows, s, found, description, column);
    time_pending = true;
    pending_size = found.size;
  }
  if (time_pending && s.ShowEstimatedTime) ExpectTimeLine(rows, column, pending_size);
  list.CloseFile();
  ExpectTotals(rows, s, files, bytes);
  REQUIRE(
      console.empty() || console.find("Searching in " + list_path + "  = " + std::to_string(files) +
                                      " files found !\n") != std::string::npos,
      "the console's count is not " + std::to_string(files));
  return {.listed = true, .files = files, .bytes = bytes, .continuations = continuations};
}

// What one run of the board left: its status, console and listing; without threads also the
// further outputs that the same scan fed.
struct BoardRun {
  int status = kReturned;
  std::string console;
  std::string listing;
  std::size_t open_handles = 0;
  std::string html;
  std::string json;
  std::string all_new;  // the new-files listing with every file new, and what it must be
  std::string all_new_expected;
  std::string none_new;  // and with none new
  std::string none_new_expected;
};

// The further outputs of a run: the HTML page and the JSON document, and two new-files listings,
// one whose run starts before every file was made and one long after the last.
struct ListingForms {
  ListingForms(Dos& dos, const Settings& settings, const AreaTable& areas)
      : all_new_settings(WithNewFName(settings, kAllNewPath)),
        none_new_settings(WithNewFName(settings, kNoneNewPath)),
        html_file(dos),
        json_file(dos),
        html_text(html_file),
        json_text(json_file),
        html(html_text, settings),
        json(json_text, all_new_settings),
        all_new(dos, all_new_settings, areas),
        none_new(dos, none_new_settings, areas) {
    for (ListingSink* sink :
         {static_cast<ListingSink*>(&html), static_cast<ListingSink*>(&json),
          static_cast<ListingSink*>(&all_new), static_cast<ListingSink*>(&none_new),
          static_cast<ListingSink*>(&log)}) {
      sinks.Add(*sink);
    }
  }

  static Settings WithNewFName(const Settings& settings, const char* path) {
    Settings s = settings;
    s.NewFName = path;
    return s;
  }

  void BeginRun(const RunInfo& run) {
    for (auto [file, path] : {std::pair{&html_file, kHtmlPath}, std::pair{&json_file, kJsonPath}}) {
      file->CreateEmpty(path);
      REQUIRE(file->BeginAppending(path) == 0, std::string(path) + " cannot be opened");
    }
    html.BeginRun(run);
    json.BeginRun(run);
    all_new.BeginRun(run);
    RunInfo late = run;
    late.started = std::int64_t{1} << 40;  // some 34,000 years on
    none_new.BeginRun(late);
  }

  void EndRun(Dos& dos, const RunInfo& run) {
    sinks.EndRun();
    html_file.CloseFile();
    json_file.CloseFile();
    for (auto [with_files, path] :
         {std::pair{true, kAllNewExpected}, std::pair{false, kNoneNewExpected}}) {
      OutputFile& expected = *expected_files.emplace_back(std::make_unique<OutputFile>(dos));
      expected.CreateEmpty(path);
      REQUIRE(expected.BeginAppending(path) == 0, std::string(path) + " cannot be opened");
      WriteSelection(log, with_files, expected, all_new_settings, run);
      expected.CloseFile();
    }
  }

  Settings all_new_settings;
  Settings none_new_settings;
  OutputFile html_file;
  OutputFile json_file;
  FileTextOut html_text;
  FileTextOut json_text;
  HtmlListing html;
  JsonListing json;
  NewFilesListing all_new;
  NewFilesListing none_new;
  EventLog log;
  ListingSinks sinks;  // every one of them but the run's start
  std::vector<std::unique_ptr<OutputFile>> expected_files;
};

// Runs every area of the board on a fresh host; with threads, through the helpers of the scan.
BoardRun RunBoard(const Board& board, const char* threads, AreaTable& areas) {
  FakeHost host;
  host.SetTerminal(board.terminal);
  host.AddDirectory("/out");
  if (threads != nullptr) host.SetEnvironment("ORBILEX_THREADS", threads);
  Dos dos(host);
  areas = AreaTable();
  areas.Prepare();
  for (std::size_t k = 1; k <= board.lists.size(); ++k) {
    MakeArea(host, board, k);
    areas.AddPath(AreaDirectory(k));
    areas.AddName(board.titles[k - 1]);
  }
  OutputFile out(dos);
  BoardRun run;
  // The run starts at 0, before every file of the board was made.
  const RunInfo info{
      .generator = "orbilex", .version = "1", .footer = "The end", .started = 0, .local_time = {}};
  std::unique_ptr<AreaPool> pool;  // kept past the run's end, as the driver keeps it
  run.status = RunUntilExit(dos, [&] {
    out.CreateEmpty(kListingPath);
    REQUIRE(out.BeginAppending(kListingPath) == 0, "the listing cannot be opened");
    AllFilesListing listing(out, board.settings, areas);
    std::optional<ListingForms> further;  // its files stay registered until the commit
    if (threads == nullptr) {
      // The listing is fed its events but the run's start and end: it ends after its last area.
      further.emplace(dos, board.settings, areas);
      ListingSinks sinks;
      sinks.Add(listing);
      sinks.Add(further->sinks);
      further->BeginRun(info);
      sinks.Index(areas);
      for (int k = 1; k <= areas.AreaCount(); ++k) {
        WriteAreaListing(dos, sinks, board.settings, areas, k);
      }
      further->EndRun(dos, info);
    } else {
      listing.Index(areas);
      ListAreas(dos, listing, board.settings, areas, pool);
    }
    if (dos.Stopped()) return;
    out.CloseFile();
    testing::CommitOutputs(dos);
    dos.console().WriteLineEnd();
  });
  run.console = host.console();
  run.listing = host.Contents(kListingPath);
  run.open_handles = host.OpenHandles();
  if (threads == nullptr && run.status == kReturned) {
    run.html = host.Contents(kHtmlPath);
    run.json = host.Contents(kJsonPath);
    run.all_new = host.Contents(kAllNewPath);
    run.all_new_expected = host.Contents(kAllNewExpected);
    run.none_new = host.Contents(kNoneNewPath);
    run.none_new_expected = host.Contents(kNoneNewExpected);
  }
  return run;
}

}  // namespace

std::string CheckListing(std::string_view bytes) {
  try {
    const Board board = Decode(bytes);
    AreaTable areas;
    const BoardRun run = RunBoard(board, nullptr, areas);
    REQUIRE(run.status == kReturned,
            "the run ended with status " + std::to_string(run.status) + ": " + Show(run.console));
    REQUIRE(run.open_handles == 0, "a file is left open");
    // A terminal's console is checked for nothing but getting through.
    const std::string console = board.terminal ? std::string() : run.console;
    RequirePlainConsole(console);

    // The scan's helper threads give the same bytes, on the console too.
    AreaTable threaded_areas;
    const BoardRun threaded = RunBoard(board, "3", threaded_areas);
    REQUIRE(threaded.status == run.status && threaded.listing == run.listing &&
                (board.terminal || threaded.console == run.console),
            "with helper threads the run differs: " + Show(threaded.console));
    REQUIRE(threaded.open_handles == 0, "with helper threads a file is left open");

    // The board once more, for the check's own reading of lists and directories.
    FakeHost host;
    host.AddDirectory("/out");
    for (std::size_t k = 1; k <= board.lists.size(); ++k) MakeArea(host, board, k);
    Rows rows(run.listing);
    if (board.settings.BuildAreaIndex) ExpectIndex(rows, board.settings, areas);
    Dos again(host);
    std::vector<AreaCounts> counts;
    for (int k = 1; k <= areas.AreaCount(); ++k) {
      counts.push_back(ExpectArea(rows, again, host, board, areas, k, console));
    }
    REQUIRE(rows.AtEnd(), "the listing holds rows after the last area block");

    // The outputs that the same scan fed.
    CheckJsonDocument(run.json, counts);
    CheckHtmlPage(run.html, board.settings, counts);
    REQUIRE(run.all_new == run.all_new_expected,
            "with every file new the new-files listing is not the listing of the areas that list "
            "a file: " +
                Show(run.all_new));
    REQUIRE(run.none_new == run.none_new_expected,
            "with no file new the new-files listing holds more than its index frame and its end: " +
                Show(run.none_new));
  } catch (const CheckFailed& failed) {
    return failed.what;
  } catch (const FakeExit& exit) {
    return "the check's own reading ended with status " + std::to_string(exit.status);
  }
  return {};
}

}  // namespace orbilex::fuzz
