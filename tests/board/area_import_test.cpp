/*
 * Feeds written control files to ImportAreaControl on a fake board and checks which areas arrive,
 * in what slots and with what fields, what the console shows and what status the run ends with. A
 * test makes a fresh Board, sets the excluded drives if it needs them, imports, and then compares
 * the kept slots and the console text. Covered are exclusion by tag, drive and access level,
 * leftovers in the slots, the end of the file, errors, the limit of 100 areas and a later file
 * format.
 */
#include "board/area_import.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "board/import_board.h"

namespace orbilex {
namespace {

using testing::Board;
using testing::Crlf;
using testing::kCtlHostPath;
using testing::kCtlPath;
using testing::kReturned;
using testing::Processing;

// The four text fields of a slot that the import fills or resets, as plain strings, so that whole
// areas compare in one step and a failed comparison prints them readably.
struct Row {
  std::string name, path, list_name, list_path;
  friend bool operator==(const Row&, const Row&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << "{" << r.name << " | " << r.path << " | " << r.list_name << " | " << r.list_path
              << "}";
  }
};

Row RowOf(const AreaDefinition& a) {
  return {a.AreaName.str(), a.AreaPath.str(), a.ListName.str(), a.ListPath.str()};
}

// Stops at AreaCount, so data left in slots behind the last kept area does not show here; tests
// that care about it look at Slot directly.
std::vector<Row> Kept(const Board& board) {
  std::vector<Row> rows;
  for (int k = 1; k <= board.areas.AreaCount(); ++k) rows.push_back(RowOf(board.areas.Slot(k)));
  return rows;
}

constexpr std::string_view kMissingFileInfo =
    "Parameter missing, command :FILEINFO\nCorrect this problem and run again !\n";

TEST(ImportAreaControlTest, ReadsTheFileAreasOfARealisticControlFile) {
  const std::string long_title = "Newsletters, bulletins and other papers from the region";
  // The title has 55 characters, and the " 1995" added in area NEWS makes 60. A title field holds
  // 46, so the expected row breaks off after the T of THE.
  ASSERT_EQ(long_title.size() + 5, 60u);
  Board board;
  const int status = board.Import(Crlf({
      "; -------------------------------------------------------------",
      ";  AREA.CTL: message and file areas of the board",
      "; -------------------------------------------------------------",
      "% The sysop's area comes first",
      "",
      "Area SYSOP",
      "    MsgInfo     Sysop's private area",
      "    Type        *.MSG",
      "    Path        C:\\MAX\\MSG\\SYSOP\\",
      "    Style       Local Private",
      "    ACS         Sysop",
      "    FileInfo    Uploads to be checked",
      "    Download    C:\\MAX\\FILE\\UNCHECK\\",
      "    Upload      C:\\MAX\\FILE\\UNCHECK\\",
      "    FileAccess  Sysop",
      "End Area",
      "",
      "Area 1",
      "\tMsgInfo\tGeneral chat",
      "\tPath C:\\MAX\\MSG\\GENERAL\\",
      "\tStyle Echo Public",
      "\tEchoMail",
      "\tOrigin The board's own origin line",
      "End Area",
      "",
      "area 2",
      "  fileinfo My Uploads",
      "  download c:\\max\\file\\upload\\",
      "  upload c:\\max\\file\\upload\\",
      "  acs Normal",
      "end area",
      "",
      "Area UTIL",
      "\tFileInfo\tTabs alone do not separate",
      "  \tFileInfo Utilities",
      "\tDownload C:\\FILES\\UTIL",
      "\tFileList C:\\MAX\\LISTS\\UTIL.BBS",
      "\t; FileInfo Not this one",
      "\t% Download D:\\NOT\\THIS",
      "\tArea INNER",
      "\tFileInfo  Utilities  for DOS and OS/2",
      "End Area",
      "",
      "Area NEWS",
      "    FileInfo " + long_title + " 1995",
      "    Download C:\\FILES\\NEWS\\",
      "End Area",
      "",
      "Area GAMES",
      "    Download C:\\FILES\\GAMES",
      "    FileMenuName GAMES",
      "End Area",
  }));
  EXPECT_EQ(status, kReturned);
  // Blocks fill the slots in file order, the message area included. Titles and directories come
  // out in capitals. In UTIL the last FileInfo line wins and keeps its inner double blank, the
  // commented lines count for nothing, and the Area INNER line, standing inside an open block,
  // starts no area of its own; so there are six rows, not seven.
  const std::vector<Row> expected = {
      {"UPLOADS TO BE CHECKED", "C:\\MAX\\FILE\\UNCHECK\\", "FILES.BBS", ""},
      {"", "", "FILES.BBS", ""},  // a message area: no title, no directory
      {"MY UPLOADS", "C:\\MAX\\FILE\\UPLOAD\\", "FILES.BBS", ""},
      {"UTILITIES  FOR DOS AND OS/2", "C:\\FILES\\UTIL", "FILES.BBS", "C:\\MAX\\LISTS\\UTIL.BBS"},
      {"NEWSLETTERS, BULLETINS AND OTHER PAPERS FROM T", "C:\\FILES\\NEWS\\", "FILES.BBS", ""},
      {"", "C:\\FILES\\GAMES", "FILES.BBS", ""},
  };
  EXPECT_EQ(Kept(board), expected);
  // Six areas are stored, so both counters stand at 7, the next free slot. They move together even
  // for areas without a title or a directory.
  EXPECT_EQ(board.areas.NextAreaName(), 7);
  EXPECT_EQ(board.areas.NextAreaPath(), 7);
  EXPECT_EQ(board.console(), Processing());
  EXPECT_EQ(board.system.host.OpenHandles(), 0u);
}

TEST(ImportAreaControlTest, ExcludesAreasByTagAndByDrive) {
  const std::string ctl = Crlf({
      "Area 1",
      "FileInfo One",
      "Download C:\\FILES\\ONE",
      "End Area",
      "Area 7",
      "FileInfo Seven",
      "Download D:\\FILES\\SEVEN",
      "End Area",
      "Area 17",
      "FileInfo Seventeen",
      "Download E:\\FILES\\SEVENTEEN",
      "End Area",
      "Area Private",
      "FileInfo Private",
      "Download C:\\FILES\\PRIVATE",
      "End Area",
      "Area 7 Private",
      "FileInfo Seven private",
      "Download C:\\FILES\\SEVENPRV",
      "End Area",
      "Area Rel",
      "FileInfo Relative",
      "Download FILES\\REL",
      "End Area",
      "Area X",
      "FileInfo Short",
      "Download X",
      "End Area",
  });
  struct Case {
    std::string exclude;  // as the configuration hands it over: blank-framed, in capitals
    std::string drives;
    std::vector<std::string> titles;
  };
  // Tags match as whole words between blanks: " 17 " leaves area 7 alone, and " PRIV " does not
  // touch Private. For drives, the first two characters of the directory are looked up in the
  // drive text as it stands: "D:E:" needs no blank, "FI" drops FILES\REL while "F:" does not, and
  // the one-character directory X is found in "X:".
  const Case cases[] = {
      {"", "", {"ONE", "SEVEN", "SEVENTEEN", "PRIVATE", "SEVEN PRIVATE", "RELATIVE", "SHORT"}},
      {" 1 7 PRIVATE ", "", {"SEVENTEEN", "RELATIVE", "SHORT"}},
      {" 7 PRIVATE ", "", {"ONE", "SEVENTEEN", "RELATIVE", "SHORT"}},
      {" 17 ", "", {"ONE", "SEVEN", "PRIVATE", "SEVEN PRIVATE", "RELATIVE", "SHORT"}},
      {" PRIV ",
       "",
       {"ONE", "SEVEN", "SEVENTEEN", "PRIVATE", "SEVEN PRIVATE", "RELATIVE", "SHORT"}},
      {"", "D: E:", {"ONE", "PRIVATE", "SEVEN PRIVATE", "RELATIVE", "SHORT"}},
      {"", "D:E:", {"ONE", "PRIVATE", "SEVEN PRIVATE", "RELATIVE", "SHORT"}},
      {"", "F:", {"ONE", "SEVEN", "SEVENTEEN", "PRIVATE", "SEVEN PRIVATE", "RELATIVE", "SHORT"}},
      {"", "D: FI", {"ONE", "SEVENTEEN", "PRIVATE", "SEVEN PRIVATE", "SHORT"}},
      {"", "X:", {"ONE", "SEVEN", "SEVENTEEN", "PRIVATE", "SEVEN PRIVATE", "RELATIVE"}},
      {" 1 ", "C:", {"SEVEN", "SEVENTEEN", "RELATIVE", "SHORT"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("exclude \"" + c.exclude + "\", drives \"" + c.drives + "\"");
    // A fresh board for each case, since settings, slots and console text would otherwise carry
    // over from the case before.
    Board board;
    board.settings.ExcludeDrive = c.drives;
    EXPECT_EQ(board.Import(ctl, c.exclude), kReturned);
    EXPECT_EQ(board.Titles(), c.titles);
    EXPECT_EQ(board.console(), Processing());
  }
}

// A DOWNLOAD line that excludes its area also uses up the next line. For A this costs only a
// FILELIST line, but for B it is the line that would have opened C, so Gamma's title and directory
// stand outside any area and are lost.
TEST(ImportAreaControlTest, AnExcludingDownloadLineDropsTheLineAfterIt) {
  Board board;
  board.settings.ExcludeDrive = "D:";
  const int status = board.Import(Crlf({
      "Area A",                           // excluded by its directory, its list path stored first
      "FileInfo Alpha",                   //
      "FileList C:\\LISTS\\ALPHA.BBS",    //
      "Download D:\\ALPHA",               //
      "FileList C:\\LISTS\\DROPPED.BBS",  // dropped unexamined
      "End Area",
      "Area B",              // excluded; the AREA line after its DOWNLOAD is dropped
      "FileInfo Beta",       //
      "Download D:\\BETA",   //
      "Area C",              //
      "FileInfo Gamma",      //
      "Download C:\\GAMMA",  //
      "End Area",
      "Area D",              // kept in slot 1
      "FileInfo Delta",      //
      "Download C:\\DELTA",  //
      "End Area",
      "Area F",            // excluded; the line after the dropped one begins G
      "Download D:\\F",    //
      "FileInfo Dropped",  //
      "Area G",            // kept in slot 2
      "FileInfo Gee",      //
      "End Area",
      "Area E",                           // excluded; what it stored stays in slot 3
      "FileInfo Epsilon",                 //
      "FileList C:\\LISTS\\EPSILON.BBS",  //
      "Download D:\\EPSILON",             //
      "End Area",
  }));
  EXPECT_EQ(status, kReturned);
  // DELTA has no list path although A stored one in slot 1 before it was excluded: the start of a
  // new area clears what an excluded one left in the slot.
  const std::vector<Row> expected = {
      {"DELTA", "C:\\DELTA", "FILES.BBS", ""},
      {"GEE", "", "FILES.BBS", ""},
  };
  EXPECT_EQ(Kept(board), expected);
  // E came last, so no later area cleaned up after it. Its title and list path were stored before
  // its DOWNLOAD line excluded it; the directory was not stored, and the count stays at 2.
  EXPECT_EQ(RowOf(board.areas.Slot(3)),
            (Row{"EPSILON", "", "FILES.BBS", "C:\\LISTS\\EPSILON.BBS"}));
  EXPECT_EQ(board.console(), Processing());
}

TEST(ImportAreaControlTest, OverwritesEarlierAreasSlotBySlot) {
  Board board;
  // Three directories and four titles, so the table starts with three areas and a spare title in
  // slot 4.
  for (const char* path : {"C:\\OLD\\1", "C:\\OLD\\2", "C:\\OLD\\3"}) board.areas.AddPath(path);
  for (const char* name : {"Old one", "Old two", "Old three", "Old four"}) {
    board.areas.AddName(name);
  }
  // List paths in the two slots that the import will fill; neither may survive, though the new
  // areas give no FILELIST line.
  board.areas.Slot(1).ListPath = "C:\\OLD\\LIST.BBS";
  board.areas.Slot(2).ListPath = "C:\\OLD\\LIST2.BBS";
  const int status = board.Import(Crlf({
      "Area NEW",
      "FileInfo New files",
      "Download C:\\FILES\\NEW",
      "End Area",
      "Area BARE",
      "End Area",
  }));
  EXPECT_EQ(status, kReturned);
  // BARE has nothing between its first and last line and still takes slot 2, wiping the old title,
  // directory and list path there.
  const std::vector<Row> expected = {
      {"NEW FILES", "C:\\FILES\\NEW", "FILES.BBS", ""},
      {"", "", "FILES.BBS", ""},
  };
  EXPECT_EQ(Kept(board), expected);
  EXPECT_EQ(board.areas.NextAreaName(), 3);
  // The import moves the counters back but does not clear the slots behind its last area, so these
  // keep their old contents.
  EXPECT_EQ(RowOf(board.areas.Slot(3)), (Row{"Old three", "C:\\OLD\\3", "FILES.BBS", ""}));
  EXPECT_EQ(board.areas.Slot(4).AreaName, "Old four");
}

TEST(ImportAreaControlTest, TheEndOfTheFileEndsTheImport) {
  struct Case {
    const char* what;
    std::string ctl;
    std::vector<std::string> titles;
  };
  // An area counts from its AREA line on, so it is kept when the file ends early, and a last line
  // without a line end is still read. A bare End does not close a block opened by Area: Area 2 is
  // then read inside area 1 and starts nothing, and FileInfo Two replaces the first title, leaving
  // TWO alone.
  const Case cases[] = {
      {"empty file", "", {}},
      {"no AREA line", Crlf({"; nothing here", "FileInfo Stray", "Download C:\\STRAY"}), {}},
      {"last area without its END line",
       Crlf({"Area 1", "FileInfo One", "End Area", "Area 2", "FileInfo Two"}),
       {"ONE", "TWO"}},
      {"bare End line", Crlf({"Area 1", "FileInfo One", "End"}), {"ONE"}},
      {"bare End, then an AREA line that begins nothing",
       Crlf({"Area 1", "FileInfo One", "End", "Area 2", "FileInfo Two", "End Area"}),
       {"TWO"}},
      {"AREA line last, without a line end", "Area 1", {""}},
      {"excluded area cut short", Crlf({"Area 1", "FileInfo One", "Download D:\\ONE"}), {}},
      {"LF-only lines",
       "Area 1\nFileInfo One\nEnd Area\nArea 2\nFileInfo Two\nEnd Area\n",
       {"ONE", "TWO"}},
      {"Ctrl-Z after the last line",
       Crlf({"Area 1", "FileInfo One", "End Area"}) + "\x1A",
       {"ONE"}},
      {"Ctrl-Z inside an area",
       Crlf({"Area 1", "FileInfo One"}) + "\x1A" + Crlf({"End Area"}),
       {"ONE"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    // Matters only for the case that is cut short right after its excluding DOWNLOAD line.
    board.settings.ExcludeDrive = "D:";
    EXPECT_EQ(board.Import(c.ctl), kReturned);
    EXPECT_EQ(board.Titles(), c.titles);
    EXPECT_EQ(board.areas.NextAreaName(), board.areas.NextAreaPath());
    EXPECT_EQ(board.console(), Processing());
    EXPECT_EQ(board.system.host.OpenHandles(), 0u);
  }
}

TEST(ImportAreaControlTest, AMissingArgumentStopsTheRun) {
  struct Case {
    std::string ctl;
    std::string exclude;
    int status;
    std::string message;
  };
  // The blank after the keyword ends it, and the tab behind it does not count as an argument. The
  // message gives the keyword in capitals, however the line writes it, and the run ends with
  // status 1.
  const Case cases[] = {
      {Crlf({"Area \t", "End Area"}), "", 1,
       "Parameter missing, command :AREA\nCorrect this problem and run again !\n"},
      {Crlf({"Area 1", "FileInfo \t", "End Area"}), "", 1, std::string(kMissingFileInfo)},
      {Crlf({"Area 1", "  download \t", "End Area"}), "", 1,
       "Parameter missing, command :DOWNLOAD\nCorrect this problem and run again !\n"},
      {Crlf({"Area 1", "FileList \t", "End Area"}), "", 1,
       "Parameter missing, command :FILELIST\nCorrect this problem and run again !\n"},
      // Lines outside an area, and those of an area excluded by its tag, are not examined.
      {Crlf({"FileInfo \t", "Area 1", "FileInfo \t", "End Area"}), " 1 ", kReturned, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ctl);
    Board board;
    EXPECT_EQ(board.Import(c.ctl, c.exclude), c.status);
    EXPECT_EQ(board.console(), Processing() + c.message);
  }
}

TEST(ImportAreaControlTest, AControlFileThatCannotBeReadStopsTheRun) {
  struct Case {
    const char* what;
    std::function<void(FakeHost&)> prepare;
    std::string path;
    int status;
    std::string message;
  };
  // Puts a readable control file in place, so that the failure set up afterwards is the only thing
  // that can go wrong. The cases that do without it fail at the opening itself.
  const auto with_file = [](FakeHost& host) {
    host.AddFile(kCtlHostPath, Crlf({"Area 1", "End Area"}));
  };
  // A failed opening is an "Error" whose DOS code is also the exit status: 2, 3, 5, or 31 for one
  // that has no wording of its own. Once the file is open, a failure is a "Fatal error", with 100
  // for reading and 31 for closing.
  const Case cases[] = {
      {"missing file", [](FakeHost&) {}, std::string(kCtlPath), 2,
       "\nError : File not found -> C:\\MAX\\AREA.CTL\n"},
      {"unmapped drive", [](FakeHost&) {}, "Q:\\MAX\\AREA.CTL", 3,
       "\nError : Path not found -> Q:\\MAX\\AREA.CTL\n"},
      {"a directory", [](FakeHost&) {}, "C:\\MAX", 5, "\nError : Access denied -> C:\\MAX\n"},
      {"an error the reporter does not know",
       [&](FakeHost& host) {
         with_file(host);
         host.FailOn(FakeHost::Op::kOpenRead, 1, HostError::kIo);
       },
       std::string(kCtlPath), 31, "\nError : DOS error 31 -> C:\\MAX\\AREA.CTL\n"},
      {"a failed read",
       [&](FakeHost& host) {
         with_file(host);
         host.FailOn(FakeHost::Op::kRead, 1, HostError::kIo);
       },
       std::string(kCtlPath), 100, "\nFatal error 100 : read failed -> C:\\MAX\\AREA.CTL\n"},
      {"a failed close",
       [&](FakeHost& host) {
         with_file(host);
         host.FailOn(FakeHost::Op::kClose, 1, HostError::kIo);
       },
       std::string(kCtlPath), 31, "\nFatal error 31 : close failed -> C:\\MAX\\AREA.CTL\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Board board;
    c.prepare(board.system.host);
    // ImportFrom and not Import, because Import would first add the control file and so undo the
    // missing file case.
    EXPECT_EQ(board.ImportFrom(c.path), c.status);
    EXPECT_EQ(board.console(), Processing(c.path) + c.message);
  }
}

// Areas T1, T2 ... in the board's usual shape, numbered from first to last.
std::string NumberedAreas(int first, int last, std::string_view drive = "C:") {
  std::string ctl;
  for (int k = first; k <= last; ++k) {
    const std::string n = std::to_string(k);
    // With k = 7 this gives Area T7, the title Area 7 and the directory C:\FILES\A7. Number, title
    // and directory agree, so a slot shows which block it came from.
    ctl += Crlf({"Area T" + n, "FileInfo Area " + n,
                 "Download " + std::string(drive) + "\\FILES\\A" + n, "End Area"});
  }
  return ctl;
}

TEST(ImportAreaControlTest, KeepsTheFirst100AreasAndWarnsOnceAtThe101stKept) {
  Board board;
  board.settings.ExcludeDrive = "D:";
  // The 101st area is excluded by its drive, so the warning waits for the next one.
  const int status =
      board.Import(NumberedAreas(1, 100) + NumberedAreas(101, 101, "D:") + NumberedAreas(102, 104));
  EXPECT_EQ(status, kReturned);
  ASSERT_EQ(board.areas.AreaCount(), 100);
  EXPECT_EQ(board.areas.NextAreaName(), 101);
  EXPECT_EQ(RowOf(board.areas.Slot(1)), (Row{"AREA 1", "C:\\FILES\\A1", "FILES.BBS", ""}));
  EXPECT_EQ(RowOf(board.areas.Slot(100)), (Row{"AREA 100", "C:\\FILES\\A100", "FILES.BBS", ""}));
  // Areas 102, 103 and 104 all find the table full, yet the warning stands there once. Slot 100
  // still holding area 100 shows that none of them overwrote it.
  EXPECT_EQ(board.console(), Processing() + "Warning : " + CapacityWarning(kAreaCapacity) + "\n");
}

// Areas 101 to 103 are dropped by their drive and would not have been stored anyway, so a full
// table alone gives no warning.
TEST(ImportAreaControlTest, TheWarningWaitsForAKeptArea) {
  Board board;
  board.settings.ExcludeDrive = "D:";
  EXPECT_EQ(board.Import(NumberedAreas(1, 100) + NumberedAreas(101, 103, "D:")), kReturned);
  EXPECT_EQ(board.areas.AreaCount(), 100);
  EXPECT_EQ(RowOf(board.areas.Slot(100)), (Row{"AREA 100", "C:\\FILES\\A100", "FILES.BBS", ""}));
  EXPECT_EQ(board.console(), Processing());
}

// Area 101 brings the warning and is not stored; area 102 is still read line by line, so its empty
// title ends the run with status 1 after the warning.
TEST(ImportAreaControlTest, AreasPastTheCapacityAreStillChecked) {
  Board board;
  const int status =
      board.Import(NumberedAreas(1, 101) + Crlf({"Area T102", "FileInfo \t", "End Area"}));
  EXPECT_EQ(status, 1);
  EXPECT_EQ(RowOf(board.areas.Slot(100)), (Row{"AREA 100", "C:\\FILES\\A100", "FILES.BBS", ""}));
  EXPECT_EQ(board.console(), Processing() + "Warning : " + CapacityWarning(kAreaCapacity) + "\n" +
                                 std::string(kMissingFileInfo));
}

// The later control file format of the same board software names its blocks FileArea ... End
// FileArea and titles them with Desc: its areas come in with their own titles, paths and tags.
TEST(ImportAreaControlTest, ALaterFormatControlFileYieldsItsAreas) {
  // Opened in binary mode, so that line ends and any end-of-file mark reach the fake host just as
  // they stand in the file.
  std::ifstream real(ORBILEX_REALDATA_DIR "/maximus3/FILEAREA.CTL", std::ios::binary);
  std::ostringstream bytes;
  bytes << real.rdbuf();
  // A data file that cannot be opened leaves the text empty; stopping here names that cause
  // instead of letting the tag lists below fail.
  ASSERT_FALSE(bytes.str().empty());
  struct Case {
    const char* exclude_tags;
    const char* exclude_acs;
    std::vector<std::string> tags;
  };
  // Tags come framed in blanks, access levels as plain words in any letter case: Sysop and SYSOP
  // both drop area 0. In the last case the tags drop 2 and 3 and the access level drops 1, so the
  // two lists work side by side.
  const Case cases[] = {
      {"", "", {"0", "1", "2", "3"}},        {"", "Sysop", {"1", "2", "3"}},
      {"", "SYSOP PRIVIL", {"1", "2", "3"}}, {" 0 ", "", {"1", "2", "3"}},
      {" 2 3 ", "demoted", {"0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.exclude_tags) + " / " + c.exclude_acs);
    Board board;
    // An area from before the import; the tag lists below hold only if the import starts again at
    // slot 1.
    board.areas.AddPath("C:\\OLD");
    board.system.host.AddFile("/bbs/MAX/FILEAREA.CTL", bytes.str());
    EXPECT_EQ(board.ImportFrom("C:\\MAX\\FILEAREA.CTL", c.exclude_tags, c.exclude_acs), kReturned);
    EXPECT_EQ(board.Tags(), c.tags);
    EXPECT_EQ(board.console(), Processing("C:\\MAX\\FILEAREA.CTL"));
  }
  Board board;
  board.system.host.AddFile("/bbs/MAX/FILEAREA.CTL", bytes.str());
  EXPECT_EQ(board.ImportFrom("C:\\MAX\\FILEAREA.CTL"), kReturned);
  // Unlike the areas of an AREA.CTL, these keep the letter case of their titles and directories,
  // and relative directories stay relative.
  const std::vector<Row> expected = {
      {"Unchecked uploads", "File\\Uncheck", "FILES.BBS", ""},
      {"New Files", "File\\NewUp\\", "FILES.BBS", ""},
      {"General Utilities", "File\\Util\\", "FILES.BBS", ""},
      {"Maximus-related files", "File\\Max\\", "FILES.BBS", ""},
  };
  EXPECT_EQ(Kept(board), expected);
  EXPECT_EQ(board.areas.NextAreaName(), 5);
}

}  // namespace
}  // namespace orbilex
