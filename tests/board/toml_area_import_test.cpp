// The next-generation board's areas.toml over the fake host.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/area_source_toml.h"
#include "board/import_board.h"

namespace orbilex {
namespace {

using testing::Board;
using Row = testing::TaggedRow;
using testing::kReturned;
using testing::Processing;
using testing::TaggedRows;

// Binary mode hands the bytes over as stored. A file that cannot be opened gives an empty string
// and no error here, so it shows up only as missing areas in the test that asked for it.
std::string RealFile(const char* name) {
  std::ifstream real(std::string(ORBILEX_REALDATA_DIR "/maximusng/") + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << real.rdbuf();
  return bytes.str();
}

// The board laid out as on disk under C:\BBS: config\maximus.toml, config\areas\file\areas.toml.
constexpr std::string_view kAreasPath = "C:\\BBS\\config\\areas\\file\\areas.toml";
// The file of kAreasPath as the host sees it, with drive C: lying at /bbs. The two constants must
// change together, or the import looks where no file was added.
constexpr const char* kAreasHostPath = "/bbs/BBS/config/areas/file/areas.toml";
constexpr const char* kMaximusHostPath = "/bbs/BBS/config/maximus.toml";

// Puts the given text where kAreasPath leads and imports it at once. Whatever else the import is
// to find, such as maximus.toml or an excluded drive in the settings, has to be set before
// ImportToml is called.
struct TomlBoard : Board {
  int ImportToml(const std::string& areas_toml, std::string_view exclude = "",
                 std::string_view acs = "") {
    system.host.AddFile(kAreasHostPath, areas_toml);
    return ImportFrom(kAreasPath, exclude, acs);
  }
};

TEST(TomlAreaImportTest, TheRealBoardWithItsSysPath) {
  struct Case {
    const char* maximus;  // null: no maximus.toml
    const char* acs;
    std::vector<Row> kept;
  };
  // The sys_path goes in front of relative download paths with one separator: "C:\BBS" gains a
  // backslash, while "/var/max/" already ends in a slash and gets no second one. Without a
  // maximus.toml, or without the key in it, the paths stay relative as written. An acs of "sysop"
  // drops the same area 0 as "Sysop", so capitals do not matter.
  const Case cases[] = {
      {"sys_path = \"C:\\\\BBS\"\n",
       "",
       {{"0", "Unchecked uploads", "C:\\BBS\\data/files/uncheck", ""},
        {"1", "New Files", "C:\\BBS\\data/files/newup", ""},
        {"2", "General Utilities", "C:\\BBS\\data/files/util", ""},
        {"3", "Maximus-related files", "C:\\BBS\\data/files/util", ""}}},
      {"sys_path = '/var/max/'\n",
       "sysop",
       {{"1", "New Files", "/var/max/data/files/newup", ""},
        {"2", "General Utilities", "/var/max/data/files/util", ""},
        {"3", "Maximus-related files", "/var/max/data/files/util", ""}}},
      {nullptr,
       "Sysop",
       {{"1", "New Files", "data/files/newup", ""},
        {"2", "General Utilities", "data/files/util", ""},
        {"3", "Maximus-related files", "data/files/util", ""}}},
      {"system_name = \"no sys_path\"\n",
       "Sysop",
       {{"1", "New Files", "data/files/newup", ""},
        {"2", "General Utilities", "data/files/util", ""},
        {"3", "Maximus-related files", "data/files/util", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maximus ? c.maximus : "no maximus.toml");
    TomlBoard board;
    if (c.maximus != nullptr) board.system.host.AddFile(kMaximusHostPath, c.maximus);
    EXPECT_EQ(board.ImportToml(RealFile("areas.toml"), "", c.acs), kReturned);
    EXPECT_EQ(TaggedRows(board), c.kept);
    EXPECT_EQ(board.console(), Processing(kAreasPath));
    // Covers both files, areas.toml and the maximus.toml beside it: neither may stay open after
    // the import.
    EXPECT_EQ(board.system.host.OpenHandles(), 0u);
  }
  // The real maximus.toml beside it names /var/max.
  TomlBoard board;
  board.system.host.AddFile(kMaximusHostPath, RealFile("maximus.toml"));
  EXPECT_EQ(board.ImportToml(RealFile("areas.toml")), kReturned);
  // An assertion and not an expectation, because the next line reads slot 1, which has to exist.
  // Slots count from 1, so this is the area tagged "0".
  ASSERT_EQ(board.areas.AreaCount(), 4);
  EXPECT_EQ(board.areas.Slot(1).AreaPath, "/var/max/data/files/uncheck");
}

TEST(TomlAreaImportTest, DivisionsTypesListsAndExclusions) {
  // Each area below stands for one rule. "dos" belongs to a declared division and gets its key as
  // a prefix, "cd" names an undeclared one and keeps its bare name. "hide" is dropped for its type
  // Hidden and "nodl" for its empty download, so neither shows up in any expected row.
  const std::string areas = R"([[division]]
name = "Utilities"
key = "util"

[[area]]
name = "dos"
division = "util"
description = "  DOS utilities  "
download = "files/dos"
filelist = ""
types = ["Slow", "NoNew"]

[[area]]
name = "cd"
division = "nowhere"
description = "CD-ROM"
download = "D:\\CD"
filelist = "C:\\lists\\cd.bbs"
types = ["cd"]

[[area]]
name = "hide"
description = "Hidden"
download = "/abs/hide"
types = ["Staged", "Hidden"]

[[area]]
name = "sys"
description = "Sysop only"
acs = "Sysop/1234"
download = "sys"
filelist = "lists/sys.bbs"

[[area]]
name = "nodl"
description = "No download"
download = ""

[[area]]
name = "long"
description = "123456789 123456789 123456789 123456789 123456789 123456789"
download = "long"
)";
  // Titles are trimmed and cut to 46 characters: the 59 of "long" end after four groups of ten and
  // "123456". Relative downloads and lists get the sys_path in front, while paths with a drive
  // stay as they are. An empty filelist leaves the list path empty.
  const std::vector<Row> all = {
      {"util.dos", "DOS utilities", "C:\\BBS\\files/dos", "", true},
      {"cd", "CD-ROM", "D:\\CD", "C:\\lists\\cd.bbs", true},
      {"sys", "Sysop only", "C:\\BBS\\sys", "C:\\BBS\\lists/sys.bbs", false},
      {"long", "123456789 123456789 123456789 123456789 123456", "C:\\BBS\\long", "", false},
  };
  struct Case {
    std::string tags, drives, acs;
    std::vector<Row> kept;
  };
  // Tags are compared whole, prefix included: " UTIL.DOS LONG " drops two areas, but " DOS " drops
  // none, since that area is called util.dos. The drive D: is matched against the download path
  // and takes out "cd", whose list lies on C:. The acs 1234 is found in "Sysop/1234".
  const Case cases[] = {
      {"", "", "", all},
      {" UTIL.DOS LONG ", "", "", {all[1], all[2]}},
      {" DOS ", "", "", all},
      {"", "D:", "", {all[0], all[2], all[3]}},
      {"", "", "1234", {all[0], all[1], all[3]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("\"" + c.tags + "\" \"" + c.drives + "\" \"" + c.acs + "\"");
    TomlBoard board;
    board.settings.ExcludeDrive = c.drives;
    board.system.host.AddFile(kMaximusHostPath, "sys_path = 'C:\\BBS'\n");
    EXPECT_EQ(board.ImportToml(areas, c.tags, c.acs), kReturned);
    EXPECT_EQ(TaggedRows(board), c.kept);
    EXPECT_EQ(board.console(), Processing(kAreasPath));
  }
}

TEST(TomlAreaImportTest, Utf8TitlesBecomeCodePage437AndPathsHostNames) {
  // The first title holds two characters that code page 437 has and two that it lacks, then an
  // escaped tab and an escaped bell. Each of the lacking ones becomes a single "?", however many
  // bytes it took in UTF-8; the tab turns into a blank and the bell vanishes. The escaped NUL in
  // the last path is dropped too, which leaves "/files/ab".
  const std::string areas =
      "[[area]]\n"
      "name = \"m\xC3\xBCsik\"\n"
      "description = \"M\xC3\xA4rchen \xE4\xB8\xAD \xE2\x82\xAC\\tend\\u0007\"\n"
      "download = \"/files/m\xC3\xBCsik\"\n"
      "[[area]]\n"
      "name = \"cjk\"\n"
      "download = \"/files/\xE4\xB8\xAD\"\n"
      "[[area]]\n"
      "name = \"nul\"\n"
      "download = \"/files/a\\u0000b\"\n";
  {
    SCOPED_TRACE("names as bytes");
    TomlBoard board;
    EXPECT_EQ(board.ImportToml(areas), kReturned);
    // On a host that takes names as bytes the paths keep their UTF-8 form, even though the tag and
    // title of the same area are converted.
    const std::vector<Row> expected = {
        {"m\x81sik", "M\x84rchen ? ? end", "/files/m\xC3\xBCsik", ""},
        {"cjk", "", "/files/\xE4\xB8\xAD", ""},
        {"nul", "", "/files/ab", ""},
    };
    EXPECT_EQ(TaggedRows(board), expected);
    EXPECT_EQ(board.console(), Processing(kAreasPath));
  }
  {
    SCOPED_TRACE("names through code page 437");
    TomlBoard board;
    // Now a path must be expressible in code page 437 to name anything on the host. The u-umlaut
    // becomes the byte 0x81, but the character of "cjk" has no counterpart, so that area is left
    // out with a warning and the import goes on with "nul".
    board.system.host.SetNamesInCp437(true);
    EXPECT_EQ(board.ImportToml(areas), kReturned);
    const std::vector<Row> expected = {
        {"m\x81sik", "M\x84rchen ? ? end", "/files/m\x81sik", ""},
        {"nul", "", "/files/ab", ""},
    };
    EXPECT_EQ(TaggedRows(board), expected);
    EXPECT_EQ(board.console(),
              Processing(kAreasPath) +
                  "Warning : area cjk skipped, this system cannot name its path -> /files/?\n");
  }
  {
    SCOPED_TRACE("an unnameable area that is left out anyway is not reported");
    TomlBoard board;
    board.system.host.SetNamesInCp437(true);
    // The exclusion has to be applied before the path is converted or at least before the warning
    // is written, otherwise the user would be warned about an area he left out himself.
    EXPECT_EQ(board.ImportToml(areas, " CJK "), kReturned);
    EXPECT_EQ(board.console(), Processing(kAreasPath));
  }
}

TEST(TomlAreaImportTest, AUtf8PathIsFoundOnDiskAsWritten) {
  TomlBoard board;
  board.system.host.AddFile("/files/m\xC3\xBCsik/FILES.BBS", "");
  EXPECT_EQ(board.ImportToml("[[area]]\nname = \"1\"\ndownload = \"/files/m\xC3\xBCsik\"\n"),
            kReturned);
  ASSERT_EQ(board.areas.AreaCount(), 1);
  std::string host_path;
  // The area names no filelist, so its effective list is FILES.BBS in the download directory.
  // Resolving it shows that the stored path leads to the host file with its UTF-8 bytes unchanged.
  EXPECT_EQ(board.system.dos.paths().ResolvePath(EffectiveListPath(board.areas, 1), host_path), 0);
  EXPECT_EQ(host_path, "/files/m\xC3\xBCsik/FILES.BBS");
}

// The console line names the file and the line; the parser's own words follow.
// a.a.a...: a key of the given number of parts.
std::string DottedKey(std::size_t parts) {
  // The key starts with one part, so the loop adds one fewer than asked for: 3 gives "a.a.a".
  std::string key = "a";
  for (std::size_t k = 1; k < parts; ++k) key += ".a";
  return key;
}

TEST(TomlAreaImportTest, InvalidTomlOrAWrongTypeStopsTheRun) {
  struct Case {
    const char* what;
    std::string areas;
    std::string maximus;  // empty: none
    std::string named;    // the file and line the error line begins with
  };
  const std::string areas_file(kAreasPath);
  const Case cases[] = {
      {"a syntax error", "[[area]]\nname = \"1\"\ndownload = \"x\n", "",
       areas_file + ", line 3 : "},
      {"a key twice", "[[area]]\nname = \"1\"\n\nname = \"2\"\n", "", areas_file + ", line 4 : "},
      {"a number for a title", "[[area]]\nname = \"1\"\ndescription = 5\n", "",
       areas_file + ", line 3 : the key description must be a string"},
      {"a string for the types", "[[area]]\n\n\ntypes = \"CD\"\n", "",
       areas_file + ", line 4 : the key types must be an array of strings"},
      {"a number among the types", "[[area]]\ntypes = [\"CD\",\n 7]\n", "",
       areas_file + ", line 3 : the key types must be an array of strings"},
      {"area not an array", "area = \"x\"\n", "",
       areas_file + ", line 1 : the key area must be an array of tables"},
      {"area an array of numbers", "area = [1, 2]\n", "",
       areas_file + ", line 1 : the key area must be an array of tables"},
      {"a division key of the wrong type", "[[division]]\nkey = 1\n", "",
       areas_file + ", line 2 : the key key must be a string"},
      {"invalid maximus.toml", "[[area]]\nname = \"1\"\n", "sys_path = \n",
       "C:\\BBS\\config\\maximus.toml, line 1 : "},
      {"sys_path of the wrong type", "[[area]]\nname = \"1\"\n", "\nsys_path = ['a']\n",
       "C:\\BBS\\config\\maximus.toml, line 2 : the key sys_path must be a string"},
      // What would take the parser's stack or the memory, refused before it reads them.
      {"a file over 16 MiB", "# " + std::string(16 << 20, 'x') + "\n", "",
       areas_file + ", line 1 : the file is larger than 16 MiB"},
      {"a table header of 257 parts", "[[area]]\n\n[" + DottedKey(257) + "]\n", "",
       areas_file + ", line 3 : a key of more than 256 parts"},
      {"a dotted key of 300,000 parts", "\n" + DottedKey(300'000) + " = 1\n", "",
       areas_file + ", line 2 : a key of more than 256 parts"},
      {"a long key in maximus.toml", "[[area]]\nname = \"1\"\n", "x = {" + DottedKey(257) + " = 1}",
       "C:\\BBS\\config\\maximus.toml, line 1 : a key of more than 256 parts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TomlBoard board;
    if (!c.maximus.empty()) board.system.host.AddFile(kMaximusHostPath, c.maximus);
    EXPECT_EQ(board.ImportToml(c.areas), 1);
    // Only the start of the output is compared, because the wording after the line number of a
    // syntax error comes from the parser.
    const std::string head = Processing(kAreasPath) + "\nError : " + c.named;
    EXPECT_EQ(board.console().substr(0, head.size()), head) << board.console();
    EXPECT_EQ(board.console().back(), '\n');
    // The expected start brings its own line ends, so they are counted there and one is added for
    // the end of the error line. A parser message that ran over several lines would fail here.
    EXPECT_EQ(std::count(board.console().begin(), board.console().end(), '\n'),
              std::count(head.begin(), head.end(), '\n') + 1)
        << "one line";
  }
}

// Characters the parser once mistook for a point it could never reach.
TEST(TomlAreaImportTest, NonAsciiCharactersWhereWhitespaceMayStand) {
  {
    SCOPED_TRACE("broken UTF-8 where a key may stand");
    TomlBoard board;
    EXPECT_EQ(board.ImportToml("\xCC\xAA"), 1);
    const std::string head =
        Processing(kAreasPath) + "\nError : " + std::string(kAreasPath) + ", line 1 : ";
    EXPECT_EQ(board.console().substr(0, head.size()), head);
  }
  {
    SCOPED_TRACE("a character after the line-ending backslash of a multi-line string");
    TomlBoard board;
    // The string belongs to a key the import does not use. What matters is that parsing gets past
    // it and still delivers the area that follows.
    EXPECT_EQ(board.ImportToml("s = \"\"\"\\\n\xC2\xA7\"\"\"\n[[area]]\nname = \"1\"\n"
                               "download = \"x\"\n"),
              kReturned);
    EXPECT_EQ(board.Tags(), std::vector<std::string>{"1"});
  }
}

TEST(TomlAreaImportTest, AMissingFileIsTheUsualErrorLine) {
  TomlBoard board;
  // The directory exists, so only the file itself is missing. The status is then 2, where a file
  // with invalid contents gives 1.
  board.system.host.AddDirectory("/bbs/BBS/config/areas/file");
  EXPECT_EQ(board.ImportFrom(kAreasPath), 2);
  EXPECT_EQ(board.console(), Processing(kAreasPath) + "\nError : File not found -> " +
                                 std::string(kAreasPath) + "\n");
}

TEST(TomlAreaImportTest, WhichFilesAreReadAsTomlAndWhereMaximusTomlLies) {
  EXPECT_TRUE(IsTomlAreasFile("areas.toml"));
  EXPECT_TRUE(IsTomlAreasFile("C:\\BBS\\AREAS.TOML"));
  EXPECT_FALSE(IsTomlAreasFile("FILEAREA.CTL"));
  EXPECT_FALSE(IsTomlAreasFile("toml"));
  EXPECT_FALSE(IsTomlAreasFile("areas.toml.bak"));
  struct Case {
    const char* areas;
    const char* maximus;
  };
  // The ending areas/file/areas.toml is replaced by maximus.toml, whatever the capitals and the
  // kind of slash, and what stands before it is kept. If one of the three names differs or is
  // absent, the result is empty, meaning that there is no maximus.toml to look for.
  const Case cases[] = {
      {"C:\\BBS\\config\\areas\\file\\areas.toml", "C:\\BBS\\config\\maximus.toml"},
      {"/var/max/config/areas/file/areas.toml", "/var/max/config/maximus.toml"},
      {"CONFIG\\AREAS\\FILE\\AREAS.TOML", "CONFIG\\maximus.toml"},
      {"areas/file/areas.toml", "maximus.toml"},
      {"config/areas/msg/areas.toml", ""},
      {"config/areas/file/other.toml", ""},
      {"file/areas.toml", ""},
      {"areas.toml", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(MaximusTomlBeside(c.areas), c.maximus) << c.areas;
}

}  // namespace
}  // namespace orbilex
