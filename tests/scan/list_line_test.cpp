/*
 * Checks how a raw line of a file list is read and how the file it names is found. ListLineReader
 * widens the tabs first, and the ListLine it gives is then asked in two ways: by the first word,
 * which ends at a blank, and by the name field, which is the first 12 columns. LookUpNameLine
 * joins the two: it looks for the word, and tries the name field only for a word longer than 12
 * characters that was not found.
 */
#include "scan/list_line.h"

#include <gtest/gtest.h>

#include <string>

#include "scan/name_lookup.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;

std::string Blanks(std::size_t n) { return std::string(n, ' '); }

TEST(ListLineReaderTest, TabsWidenToTheNextMultipleOfEight) {
  struct Case {
    const char* what;
    std::string raw;
    std::string read;
  };
  // A.ZIP has 5 characters, so its tab gives 3 blanks to reach 8; ABCDEFGH already stands at 8 and
  // gets 8 more. The limit of 255 applies to the widened line: after 250 characters the tab would
  // need 6 blanks to reach 256, so 5 are kept and "yz" is lost.
  const Case cases[] = {
      {"no tab", "A.ZIP  text", "A.ZIP  text"},
      {"a tab after a name", "A.ZIP\ttext", "A.ZIP   text"},
      {"a tab at a stop widens by eight", "ABCDEFGH\tx", "ABCDEFGH" + Blanks(8) + "x"},
      {"a tab inside a description", "A.ZIP   one\ttwo", "A.ZIP   one     two"},
      {"one tab and four blanks reach column 12", "\t    x", Blanks(12) + "x"},
      {"two tabs reach column 17", "\t\tx", Blanks(16) + "x"},
      {"a tab and five blanks reach column 13", "\t     x", Blanks(13) + "x"},
      {"a trailing tab", "A.ZIP\t", "A.ZIP   "},
      {"expanded, the line keeps 255 characters", std::string(250, 'x') + "\tyz",
       std::string(250, 'x') + Blanks(5)},
      {"a tab as the 255th character fills to 255", std::string(254, 'x') + "\t",
       std::string(254, 'x') + " "},
  };
  for (const Case& c : cases) {
    ListLineReader reader;
    EXPECT_EQ(std::string(reader.Read(c.raw).text()), c.read) << c.what;
  }
}

TEST(ListLineTest, ContinuationsNeedTwelveBlanks) {
  struct Case {
    std::string raw;
    bool continuation;
  };
  // Blanks are counted after the tabs are widened: a tab and 3 blanks make 11, one too few, and
  // two tabs and 2 blanks make 18. Twelve blanks with no text after them are enough.
  const Case cases[] = {
      {Blanks(12) + "more", true},
      {Blanks(12), true},
      {Blanks(11) + "x", false},
      {"\t    more", true},  // expanded to column 13
      {"\t   more", false},  // a leading blank: a name line that names no file
      {"\t\t  more", true},  // the GUS list's indent
      {"", false},
      {"A.ZIP", false},
  };
  for (const Case& c : cases) {
    ListLineReader reader;
    EXPECT_EQ(reader.Read(c.raw).IsContinuation(), c.continuation) << c.raw;
  }
}

TEST(ListLineTest, FirstWordAndTheTextsAfterIt) {
  struct Case {
    const char* what;
    std::string raw;
    std::string word;
    std::string after_word;
    // The field is cut at column 12 even inside a word, and ends sooner at a blank; after_field
    // starts past column 12 whatever the field held.
    std::string field;
    std::string after_field;
  };
  // In the date row the 8 characters of 2all.zip, two blanks and "12" fill the 12 columns, so the
  // text after the field starts at "/15/2010". Blanks alone give an empty description while the
  // line ends within the field, but a single blank once it runs past it.
  const Case cases[] = {
      {"12-column layout", "A.ZIP       Some text", "A.ZIP", "Some text", "A.ZIP", "Some text"},
      {"date before column 13", "2all.zip  12/15/2010 08:04 PM", "2all.zip", "12/15/2010 08:04 PM",
       "2all.zip", "/15/2010 08:04 PM"},
      {"a 12-character name glued to its text", "ABCDEFGH.ZIPtext", "ABCDEFGH.ZIPtext", "",
       "ABCDEFGH.ZIP", "text"},
      {"a long name", "AmigaFax1_42.lha  Fax package", "AmigaFax1_42.lha", "Fax package",
       "AmigaFax1_42", ".lha  Fax package"},
      {"a name alone", "A.ZIP", "A.ZIP", "", "A.ZIP", ""},
      {"a name and blanks within the field", "A.ZIP   ", "A.ZIP", "", "A.ZIP", ""},
      {"a name and blanks past the field", "A.ZIP" + Blanks(10), "A.ZIP", " ", "A.ZIP", " "},
      {"a leading blank names no file", " A.ZIP  text", "", "A.ZIP  text", "", ""},
      {"a tab after the name", "A.ZIP\ttext", "A.ZIP", "text", "A.ZIP", ""},
      {"an empty line", "", "", "", "", ""},
      {"a continuation with blanks after it", Blanks(14) + "more  text  ", "", "more  text", "",
       "more  text"},
  };
  for (const Case& c : cases) {
    ListLineReader reader;
    const ListLine line = reader.Read(c.raw);
    EXPECT_EQ(std::string(line.FirstWord()), c.word) << c.what;
    EXPECT_EQ(std::string(line.DescriptionAfterWord()), c.after_word) << c.what;
    // Handing in the word already found must give the same text as letting the call find it.
    EXPECT_EQ(std::string(line.DescriptionAfterWord(line.FirstWord())), c.after_word) << c.what;
    EXPECT_EQ(std::string(line.NameField()), c.field) << c.what;
    EXPECT_EQ(std::string(line.DescriptionAfterField()), c.after_field) << c.what;
  }
}

TEST(ListLineTest, IndentAfterTheNameField) {
  const struct {
    std::string raw;
    // Counts the blanks past column 12 of a continuation that has text: three tabs make 24 blanks,
    // so 12 remain. Lines of blanks only and name lines give 0.
    std::size_t indent;
  } cases[] = {
      {Blanks(12) + "text", 0},
      {Blanks(15) + "text", 3},
      {"\t\t\ttext", 12},
      {Blanks(20), 0},
      {Blanks(12), 0},
      {"A.ZIP       text", 0},
      {"A.ZIP", 0},
      {Blanks(13) + "x  ", 1},
  };
  for (const auto& c : cases) {
    ListLineReader reader;
    EXPECT_EQ(reader.Read(c.raw).IndentAfterField(), c.indent) << c.raw;
  }
}

TEST(LookUpNameLineTest, FirstWordThenTheNameFieldForALongWordNotFound) {
  struct Case {
    const char* what;
    std::string raw;
    std::string stored;  // the one file in the directory
    std::string found;   // empty: nothing found
    std::string description;
  };
  // LONGFILENAME.ZIP has 16 characters, so when it is not found its first 12, LONGFILENAME, are
  // tried, and the cut ".ZIP" then opens the description. ABCDEFGH.ZIP has exactly 12 and gets no
  // second try.
  const Case cases[] = {
      {"12-column layout", "A.ZIP       text", "A.ZIP", "A.ZIP", "text"},
      {"a 12-character name glued to its text", "ABCDEFGH.ZIPtext", "ABCDEFGH.ZIP", "ABCDEFGH.ZIP",
       "text"},
      {"a long word with a file of that name", "LONGFILENAME_WIN95.ZIP  A long one",
       "LONGFILENAME_WIN95.ZIP", "LONGFILENAME_WIN95.ZIP", "A long one"},
      {"a long word found by its name field", "LONGFILENAME.ZIP  text", "LONGFILENAME",
       "LONGFILENAME", ".ZIP  text"},
      {"a long word found neither way", "LONGFILENAME.ZIP  text", "OTHER.ZIP", "", ""},
      {"a word of 12 is not cut", "ABCDEFGH.ZIP  text", "ABCDEFGH.ZI", "", ""},
      {"the name is the first word, the text after it", "2all.zip  12/15/2010", "2all.zip",
       "2all.zip", "12/15/2010"},
      {"a leading blank names no file", " A.ZIP       text", "A.ZIP", "", ""},
      {"other letter case", "a.zip  text", "A.ZIP", "A.ZIP", "text"},
  };
  for (const Case& c : cases) {
    // A new system for each row keeps the files of earlier rows out of the directory.
    FakeSystem system;
    system.host.AddDirectory("/area");
    system.host.AddSizedFile("/area/" + c.stored, 7);
    ListLineReader reader;
    const NamedFile listed = LookUpNameLine(system.dos.paths(), "/area", reader.Read(c.raw));
    // The name compared is the one stored in the directory, so a line with a.zip gives A.ZIP. A
    // failed lookup counts as an empty name, and its description is not checked.
    EXPECT_EQ(listed.found.status == 0 ? listed.found.name : "", c.found) << c.what;
    if (listed.found.status == 0) {
      EXPECT_EQ(std::string(listed.description), c.description) << c.what;
    }
  }
}

}  // namespace
}  // namespace orbilex
