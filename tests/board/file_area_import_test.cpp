// The 3.x blocks of the area control file, FileArea ... End inside divisions, over the fake host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/area_source_ctl3.h"
#include "board/import_board.h"

namespace orbilex {
namespace {

using testing::Board;
using Row = testing::TaggedRow;
using testing::Crlf;
using testing::kReturned;
using testing::Lf;
using testing::MissingArgumentLines;
using testing::Processing;
using testing::TaggedRows;

// Every kind of line a 3.x file holds, a 2.x block among them.
const std::initializer_list<std::string_view> kBoardLines = {
    "% FILEAREA.CTL of a board with divisions",
    "MsgArea General",
    "\tDesc\tGeneral chat",
    "\tPath\tmsg\\general",
    "\tType\tSquish",
    "End MsgArea",
    "",
    "FileDivisionBegin util Normal util.bbs Utilities",
    "  FileDivisionBegin\tdos\tNormal dos.bbs DOS utilities",
    "    FileArea arc",
    "      Desc Archivers ; for DOS",
    "      Download C:\\Files\\Arc",
    "      Upload C:\\Files\\Uncheck",
    "      MenuName FILE ARCMENU",
    "    End FileArea",
    "    fileArea\told\t",
    "      Desc Old",
    "      Download C:\\Files\\Old",
    "    end",
    "  FileDivisionEnd",
    "  FileArea win",
    "    Description\tWindows\ttools   ",
    "    Download C:\\Files\\Win",
    "    FileList C:\\Lists\\Win.bbs % the list lies elsewhere",
    "    Barricade FILE win.bar",
    "  End FileArea",
    "FileDivisionEnd",
    "FileArea cd",
    "  Desc CD-ROM",
    "  Download D:\\CD",
    "  Type Slow CD",
    "End FileArea",
    "FileArea nonew",
    "  Desc No new files",
    "  Download C:\\NoNew",
    "  type staged nonew",
    "End",
    "FileArea hide",
    "  Desc Hidden area",
    "  Download C:\\Hide",
    "  Type Hidden",
    "End",
    "FileArea sys",
    "  Desc Sysop only",
    "  ACS Sysop/1234",
    "  Download C:\\Sys",
    "End",
    "FileArea nodl",
    "  Desc No download",
    "End",
    "Area LEGACY",
    "  FileInfo Legacy area",
    "  Download C:\\LEGACY",
    "End Area",
    "FileArea last",
    "  DESC Last one",
    "  download c:\\Last",
};

// One sample file goes through each pairing of a line ending and a set of exclusions, and the rows
// left in the table must match in content and order. The MsgArea block yields no row, and neither
// do hide, whose Type is Hidden, and nodl, which names no Download directory.
TEST(FileAreaImportTest, ReadsDivisionsTypesAndBothKindsOfBlock) {
  // The rows in file order. A tag joins the names of the divisions still open with the area's own:
  // arc inside util and dos gives util.dos.arc, win after the inner FileDivisionEnd gives
  // util.win, and cd after the outer one stands alone. The last column is true for "Slow CD" and
  // for "staged nonew".
  const std::vector<Row> all = {
      {"util.dos.arc", "Archivers", "C:\\Files\\Arc", "", false},
      {"util.dos.old", "Old", "C:\\Files\\Old", "", false},
      {"util.win", "Windows tools", "C:\\Files\\Win", "C:\\Lists\\Win.bbs", false},
      {"cd", "CD-ROM", "D:\\CD", "", true},
      {"nonew", "No new files", "C:\\NoNew", "", true},
      {"sys", "Sysop only", "C:\\Sys", "", false},
      {"LEGACY", "LEGACY AREA", "C:\\LEGACY", "", false},
      {"last", "Last one", "c:\\Last", "", false},
  };
  // Copies the full list less the named tags. Tags are compared exactly, case included, so they
  // must be spelled as in the rows above; the order is kept because the vectors are compared
  // element by element.
  const auto without = [&](std::initializer_list<std::string_view> tags) {
    std::vector<Row> rows;
    for (const Row& row : all) {
      if (std::find(tags.begin(), tags.end(), row.tag) == tags.end()) rows.push_back(row);
    }
    return rows;
  };
  struct Case {
    std::string tags, drives, acs;
    std::vector<Row> kept;
  };
  // Exclusions ignore case: UTIL.DOS.OLD drops util.dos.old, and drive C: also drops last, whose
  // path begins with a small c. An ACS exclusion matches a whole part of Sysop/1234, so "sysop" or
  // "1234" drops sys while "Sys 12" drops nothing.
  const Case cases[] = {
      {"", "", "", all},
      {" UTIL.DOS.OLD ", "", "", without({"util.dos.old"})},
      {" OLD UTIL.DOS UTIL ", "", "", all},  // only the full tag counts
      {" CD LAST LEGACY ", "", "", without({"cd", "last", "LEGACY"})},
      {"", "D:", "", without({"cd"})},
      {"", "C:", "",
       without({"util.dos.arc", "util.dos.old", "util.win", "nonew", "sys", "LEGACY", "last"})},
      {"", "", "sysop", without({"sys"})},
      {"", "", "1234", without({"sys"})},
      {"", "", "Sys 12", all},
  };
  for (const bool crlf : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE((crlf ? "CR LF: \"" : "LF: \"") + c.tags + "\" \"" + c.drives + "\" \"" + c.acs +
                   "\"");
      // A new board for each pass, since areas and console output would otherwise add up from one
      // case to the next.
      Board board;
      board.settings.ExcludeDrive = c.drives;
      EXPECT_EQ(board.Import(crlf ? Crlf(kBoardLines) : Lf(kBoardLines), c.tags, c.acs), kReturned);
      EXPECT_EQ(TaggedRows(board), c.kept);
      // The two positions must agree even after areas were left out, or the title and the
      // directory of a later area would part ways.
      EXPECT_EQ(board.areas.NextAreaName(), board.areas.NextAreaPath());
      // The whole console text is compared, so leaving an area out must print nothing.
      EXPECT_EQ(board.console(), Processing());
      EXPECT_EQ(board.system.host.OpenHandles(), 0u);
    }
  }
}

// Only titles are compared, one for each area kept, so their number also shows how many areas the
// text was split into. An empty title stands for an area that was kept without a Desc of its own.
TEST(FileAreaImportTest, WhereAnAreaEnds) {
  struct Case {
    const char* what;
    std::string ctl;
    std::vector<std::string> titles;
  };
  // Each area here has a Download line, without which it would not be kept. A Desc after End
  // belongs to no area, and text after Ctrl-Z is not read, so "Two" never replaces "One".
  const Case cases[] = {
      {"a bare End",
       Lf({"FileArea 1", "Desc One", "Download A", "End", "FileArea 2", "Desc Two", "Download B",
           "End FileArea"}),
       {"One", "Two"}},
      {"End in any case, after tabs",
       Lf({"FileArea 1", "Download A", "\t eND\tFileArea", "Desc Not in an area", "FileArea 2",
           "Download B"}),
       {"", ""}},
      {"the end of the file", Lf({"FileArea 1", "Desc One", "Download A"}), {"One"}},
      {"the end of the file without a line end", "FileArea 1\nDownload A\nDesc Last", {"Last"}},
      {"a Ctrl-Z",
       Crlf({"FileArea 1", "Download A", "Desc One"}) + "\x1A" + Crlf({"Desc Two"}),
       {"One"}},
      {"a FileArea line inside an area begins nothing",
       Lf({"FileArea 1", "Download A", "FileArea 2", "Desc Still one", "End"}),
       {"Still one"}},
      {"a later Desc holds",
       Lf({"FileArea 1", "Desc One", "Download A", "Desc Uno", "End"}),
       {"Uno"}},
      {"a title of 60 characters keeps 46",
       Lf({"FileArea 1", "Download A",
           "Desc 123456789 123456789 123456789 123456789 123456789 123456789"}),
       {"123456789 123456789 123456789 123456789 123456"}},
      {"an unmatched FileDivisionEnd", Lf({"FileDivisionEnd", "FileArea 1", "Download A"}), {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    EXPECT_EQ(board.Import(c.ctl), kReturned);
    EXPECT_EQ(board.Titles(), c.titles);
    EXPECT_EQ(board.console(), Processing());
  }
}

TEST(FileAreaImportTest, AMissingArgumentStopsTheRun) {
  struct Case {
    std::string ctl;
    const char* keyword;  // as written, in capitals
  };
  // An argument counts as missing when nothing is left after blanks, a comment or control
  // characters are taken away. The message repeats the keyword that was used, so desc gives DESC
  // and not DESCRIPTION.
  const Case cases[] = {
      {Lf({"FileArea \t "}), "FILEAREA"},
      {Lf({"fileArea % no name"}), "FILEAREA"},
      {Lf({"FileArea 1", "desc\t"}), "DESC"},
      {Lf({"FileArea 1", "Description ; none"}), "DESCRIPTION"},
      {Crlf({"FileArea 1", "Desc One", "DownLoad"}), "DOWNLOAD"},
      {Lf({"FileArea 1", "Download A", "FileList \x01\x02"}), "FILELIST"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ctl);
    Board board;
    // Here 1 is the exit code of the stopped run, as opposed to kReturned, which stands for an
    // import that came back to its caller.
    EXPECT_EQ(board.Import(c.ctl), 1);
    EXPECT_EQ(board.console(), Processing() + MissingArgumentLines(c.keyword));
  }
  // ACS, Type and the keywords passed by may stand without an argument.
  Board board;
  EXPECT_EQ(board.Import(Lf({"FileArea 1", "ACS", "Type", "Upload", "Download A", "End"})),
            kReturned);
  EXPECT_EQ(board.areas.AreaCount(), 1);
}

// The 60 Area blocks fill slots 1 to 60 and the FileArea blocks go on from 61, so N40 takes slot
// 100 and N41 to N50 find no room. The import still returns normally.
TEST(FileAreaImportTest, BothKindsOfAreaShareTheCapacity) {
  std::string ctl;
  for (int k = 1; k <= 60; ++k) {
    ctl += Crlf({"Area L" + std::to_string(k), "Download C:\\L" + std::to_string(k), "End Area"});
  }
  for (int k = 1; k <= 50; ++k) {
    ctl += Crlf({"FileArea N" + std::to_string(k), "Download N" + std::to_string(k), "End"});
  }
  Board board;
  EXPECT_EQ(board.Import(ctl), kReturned);
  // Asserted rather than expected, because the slots read below exist only if the table is this
  // full.
  ASSERT_EQ(board.areas.AreaCount(), 100);
  EXPECT_EQ(board.areas.Slot(60).AreaTag, "L60");
  EXPECT_EQ(board.areas.Slot(61).AreaTag, "N1");
  EXPECT_EQ(board.areas.Slot(100).AreaTag, "N40");
  // Ten areas do not fit, yet the warning appears once.
  EXPECT_EQ(board.console(), Processing() + "Warning : " + CapacityWarning(kAreaCapacity) + "\n");
}

// The second area gives neither title nor list, so anything kept from the excluded one would show
// up in slot 1.
TEST(FileAreaImportTest, AnExcludedLegacyAreaLeavesNothingToTheNextFileArea) {
  Board board;
  board.settings.ExcludeDrive = "D:";
  EXPECT_EQ(board.Import(Lf({"Area OLD", "FileInfo Old", "FileList C:\\OLD.BBS", "Download D:\\OLD",
                             "End Area", "FileArea new", "Download C:\\NEW", "End"})),
            kReturned);
  ASSERT_EQ(board.areas.AreaCount(), 1);
  EXPECT_EQ(board.areas.Slot(1).AreaName, "");
  EXPECT_EQ(board.areas.Slot(1).ListPath, "");
  EXPECT_EQ(board.areas.Slot(1).AreaTag, "new");
}

TEST(FileAreaImportTest, SplitsALineIntoKeywordAndArgument) {
  struct Case {
    const char* line;
    const char* keyword;
    const char* argument;
  };
  // A run of blanks after the keyword is skipped and trailing blanks go. Inside the argument a tab
  // becomes one space, while double spaces stay. A % or ; cuts the line even within a word, so
  // "100% sure" leaves "100". The control characters \x01 to \x03 vanish, but \x7F is kept.
  const Case cases[] = {
      {"Desc\tUnchecked uploads", "Desc", "Unchecked uploads"},
      {"  \tDownload \t File\\Uncheck \t ", "Download", "File\\Uncheck"},
      {"Desc A\tB  C", "Desc", "A B  C"},
      {"Desc One ; two", "Desc", "One"},
      {"Desc 100% sure", "Desc", "100"},
      {"% Desc commented", "", ""},
      {"; Desc commented", "", ""},
      {"Desc", "Desc", ""},
      {"Desc \t ", "Desc", ""},
      {"Desc \x01One\x7F", "Desc", "One\x7F"},
      {"\x02\x03", "", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    const FileAreaLine split = SplitFileAreaLine(c.line);
    EXPECT_EQ(split.keyword, c.keyword) << c.line;
    EXPECT_EQ(split.argument, c.argument) << c.line;
  }
}

}  // namespace
}  // namespace orbilex
