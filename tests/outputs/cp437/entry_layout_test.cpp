/*
 * Pins how a file's entry is laid out in the listing: the name, the size ending in column 21 where
 * it fits, one blank, then the description wrapped to an 80-column page. WriteEntry takes a raw
 * description, and the expected results show it prepared, with marks and capitals handled, before
 * it is wrapped. WriteContinuation adds a further line below the entry. The helpers run one writer
 * each against a ListingUnderTest and return its bytes, so whole rows are compared, trailing
 * blanks included.
 */
#include "outputs/cp437/entry_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::ListingUnderTest;

const std::string kEnd = "\r\n";

std::string Blanks(std::size_t n) { return std::string(n, ' '); }
std::string Xs(std::size_t n, char c = 'x') { return std::string(n, c); }

// Colour texts are set but COLORS is off: no escape byte may reach the listing.
Settings LayoutSettings(int column) {
  Settings s;
  s.ColBeginComment = static_cast<std::int16_t>(column);
  s.FileNameColor = "1;33";
  s.FileSizeColor = "0;36";
  s.FileCommentColor = "37";
  return s;
}

// The text is handed over as already prepared. No head is written, so the output starts with the
// blank that separates size and description.
std::string Rows(int column, const std::string& prepared) {
  ListingUnderTest listing;
  WriteDescriptionRows(listing.out, LayoutSettings(column), prepared);
  return listing.Written();
}

// The blank after "index" is character 57, the last one within the first 58, so the first row ends
// there and the remaining 48 characters go to the second.
const std::string kReaderText =
    "Collection of sample texts for the reader, with an index of every chapter and a short "
    "glossary at the end";

TEST(WriteDescriptionRowsTest, WrapsAtTheLastBlankWithinTheBreakLimit) {
  struct Case {
    const char* what;
    int column;
    std::string prepared;
    std::string rows;
  };
  const std::string words57 = Xs(28) + " " + Xs(28);  // 57 characters
  // A text of up to 57 characters stays whole. A longer one gives the first row everything through
  // its last blank within 58 characters, or 58 characters if there is none. Later rows work alike
  // with a limit of 80 less the column, behind a prefix of as many blanks as the column, at most
  // 50; a remainder that fits is written whole. At column 0, 60 x, a blank and 100 y give 58 x,
  // then two x and the blank, then 80 y, then 20 y.
  const Case cases[] = {
      {"empty", 22, "", " " + kEnd},
      {"57 characters stay one row", 22, words57, " " + words57 + kEnd},
      {"58 characters wrap at the last blank", 22, words57 + "y",
       " " + Xs(28) + " " + kEnd + Blanks(22) + Xs(28) + "y" + kEnd},
      {"the worked example", 22, kReaderText,
       " " + kReaderText.substr(0, 57) + kEnd + Blanks(22) + kReaderText.substr(57) + kEnd},
      {"extra blanks at the break begin the next row", 22, Xs(50) + Blanks(10) + Xs(10, 'b'),
       " " + Xs(50) + Blanks(8) + kEnd + Blanks(22) + Blanks(2) + Xs(10, 'b') + kEnd},
      {"a word longer than the limit breaks after the limit", 22, Xs(150),
       " " + Xs(58) + kEnd + Blanks(22) + Xs(58) + kEnd + Blanks(22) + Xs(34) + kEnd},
      {"column 0: no prefix, limit 80", 0, Xs(60) + " " + Xs(100, 'y'),
       " " + Xs(58) + kEnd + "xx " + kEnd + Xs(80, 'y') + kEnd + Xs(20, 'y') + kEnd},
      {"column 55: prefix capped at 50, limit 25", 55, Xs(57) + " " + Xs(30, 'y'),
       " " + Xs(57) + " " + kEnd + Blanks(50) + Xs(25, 'y') + kEnd + Blanks(50) + Xs(5, 'y') +
           kEnd},
      {"column 79: limit 1, one character a row", 79, Xs(57) + " abc",
       " " + Xs(57) + " " + kEnd + Blanks(50) + "a" + kEnd + Blanks(50) + "b" + kEnd + Blanks(50) +
           "c" + kEnd},
      {"a single word of 58 characters leaves no row of bare blanks", 22, Xs(58),
       " " + Xs(58) + kEnd},
  };
  for (const Case& c : cases) EXPECT_EQ(Rows(c.column, c.prepared), c.rows) << c.what;
}

TEST(WriteDescriptionRowsTest, OutOfRangeColumnsAreHeldToZeroAndSeventyNine) {
  // The text is long enough to need later rows, because the first row does not depend on the
  // column.
  const std::string text = Xs(60) + " " + Xs(100, 'y');
  EXPECT_EQ(Rows(-5, text), Rows(0, text));
  EXPECT_EQ(Rows(-32768, text), Rows(0, text));
  EXPECT_EQ(Rows(80, text), Rows(79, text));
  EXPECT_EQ(Rows(300, text), Rows(79, text));
}

std::string Entry(const Settings& settings, std::string_view name, std::uint64_t size,
                  std::string_view description) {
  ListingUnderTest listing;
  WriteEntry(listing.out, settings, name, size, description);
  return listing.Written();
}

TEST(WriteEntryTest, HeadPutsTheSizeTextEndingInColumn21) {
  struct Case {
    const char* name;
    std::uint64_t size;
    std::string written;
  };
  // The gap is 21 less the lengths of name and size, held to 0 to 13. READER.ZIP with 123456 gets
  // 21 - 10 - 6 = 5. A.ZIP with 12 would need 14, so its size ends in column 20; MAX.BIN with a
  // 20-digit size gets no gap and runs past column 21.
  const Case cases[] = {
      {"ABCDEFGH.ZIP", 123456789, "ABCDEFGH.ZIP123456789 Desc" + kEnd},
      {"ABCDEFGH.ZIP", 1234567890, "ABCDEFGH.ZIP1234567890 Desc" + kEnd},
      {"A.ZIP", 12, "A.ZIP" + Blanks(13) + "12 Desc" + kEnd},  // the gap stops at 13
      {"A.ZIP", 123, "A.ZIP" + Blanks(13) + "123 Desc" + kEnd},
      {"READER.ZIP", 123456, "READER.ZIP" + Blanks(5) + "123456 Desc" + kEnd},
      {"BIG.ISO", 3221225472, "BIG.ISO" + Blanks(4) + "3221225472 Desc" + kEnd},
      {"MAX.BIN", 18446744073709551615u, "MAX.BIN18446744073709551615 Desc" + kEnd},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Entry(LayoutSettings(22), c.name, c.size, "Desc"), c.written) << c.name;
  }
}

TEST(WriteEntryTest, ALongNameHasItsOwnRowAndTheSizeEndsInColumn21) {
  struct Case {
    const char* what;
    bool colours;
    std::string name;
    std::uint64_t size;
    std::string written;
  };
  const std::string text57 = Xs(28) + " " + Xs(28);
  // A name of more than 12 characters moves the size to the next row, indented by 21 less its
  // digits and without the cap of 13: one digit gets 20 blanks, 20 digits get one.
  const Case cases[] = {
      {"13 characters", false, "ABCDEFGHI.ZIP", 514048,
       "ABCDEFGHI.ZIP" + kEnd + Blanks(15) + "514048 Desc" + kEnd},
      {"a size of one digit is not held to the 13-blank gap", false, "AmigaFax1_42.lha", 7,
       "AmigaFax1_42.lha" + kEnd + Blanks(20) + "7 Desc" + kEnd},
      {"a 20-digit size", false, "AmigaFax1_42.lha", 18446744073709551615u,
       "AmigaFax1_42.lha" + kEnd + " 18446744073709551615 Desc" + kEnd},
      {"with colours: the name's colour on both rows", true, "AmigaFax1_42.lha", 514048,
       "\x1b[1;33mAmigaFax1_42.lha" + kEnd + "\x1b[1;33m" + Blanks(15) +
           "\x1b[0;36m514048\x1b[37m Desc" + kEnd},
      {"12 characters stay on one row", false, "ABCDEFGH.ZIP", 514048,
       "ABCDEFGH.ZIP" + Blanks(3) + "514048 Desc" + kEnd},
  };
  for (const Case& c : cases) {
    Settings settings = LayoutSettings(22);
    settings.Colors = c.colours;
    EXPECT_EQ(Entry(settings, c.name, c.size, "Desc"), c.written) << c.what;
  }
  // The description rows wrap as after any head: the second row ends in column 80 at most.
  EXPECT_EQ(Entry(LayoutSettings(22), "a-long-file-name.txt", 123456, text57 + " tail"),
            "a-long-file-name.txt" + kEnd + Blanks(15) + "123456 " + text57 + " " + kEnd +
                Blanks(22) + "tail" + kEnd);
}

TEST(WriteEntryTest, EmptyDescriptionEndsTheRowWithOneBlank) {
  EXPECT_EQ(Entry(LayoutSettings(22), "A.ZIP", 12, ""), "A.ZIP" + Blanks(13) + "12 " + kEnd);
}

TEST(WriteEntryTest, ABlankAtPosition58EndsTheFirstRowInColumn80) {
  const std::string written =
      Entry(LayoutSettings(22), "ABCDEFGH.ZIP", 123456789, Xs(57) + " tail");
  const std::string first_row = "ABCDEFGH.ZIP123456789 " + Xs(57) + " ";
  ASSERT_EQ(first_row.size(), 80u);
  EXPECT_EQ(written, first_row + kEnd + Blanks(22) + "tail" + kEnd);
}

TEST(WriteEntryTest, ReaderExampleWithItsContinuationLine) {
  const std::string continuation = "Second part of the notes, read them first.";
  // These rows are the same with and without colours: the description's colour is written once,
  // before its first row, and stays in force.
  const std::string rows_2_and_3 =
      Blanks(22) + kReaderText.substr(57) + kEnd + Blanks(21) + " " + continuation + kEnd;
  struct Case {
    bool colours;
    std::string written;
  };
  const Case cases[] = {
      {false,
       "READER.ZIP" + Blanks(5) + "123456 " + kReaderText.substr(0, 57) + kEnd + rows_2_and_3},
      {true, "\x1b[1;33mREADER.ZIP" + Blanks(5) + "\x1b[0;36m123456\x1b[37m " +
                 kReaderText.substr(0, 57) + kEnd + rows_2_and_3},
  };
  for (const Case& c : cases) {
    Settings settings = LayoutSettings(22);
    settings.Colors = c.colours;
    ListingUnderTest listing;
    WriteEntry(listing.out, settings, "READER.ZIP", 123456, kReaderText);
    WriteContinuation(listing.out, settings, continuation);
    EXPECT_EQ(listing.Written(), c.written) << c.colours;
  }
}

TEST(WriteContinuationTest, IndentIsOneLessThanTheColumnAndNoneAtZero) {
  struct Case {
    int column;
    std::string written;
  };
  // The indent is the held column less one, followed by a blank and the trimmed text. Column 0
  // must not go down to -1, and 300 is first held to 79, giving 78 blanks plus the separating one.
  const Case cases[] = {
      {22, Blanks(21) + " more" + kEnd},
      {1, " more" + kEnd},
      {0, " more" + kEnd},
      {-7, " more" + kEnd},
      {79, Blanks(79) + "more" + kEnd},
      {300, Blanks(79) + "more" + kEnd},
  };
  for (const Case& c : cases) {
    ListingUnderTest listing;
    WriteContinuation(listing.out, LayoutSettings(c.column), "  more ");
    EXPECT_EQ(listing.Written(), c.written) << c.column;
  }
}

TEST(PrepareDescriptionTest, FreeDownloadMarksTrimAndCapitals) {
  struct Case {
    bool extract;
    bool caps;
    const char* description;
    const char* prepared;
  };
  // A lone /T or /B, in either case, counts only when a blank or the end follows, which is why
  // /Tool and /TX file stay. Both letters together, in either order, are removed even when text
  // follows directly. With capitals on, the bytes 8A and A0 stay as they are, since CP437 has no
  // capital forms of them.
  const Case cases[] = {
      {true, false, "/t Some file", "Some file"},
      {true, false, "/T", ""},
      {true, false, "/B", ""},
      {true, false, "/b  spaced", "spaced"},
      {true, false, "/TBxyz", "xyz"},
      {true, false, "/btTool", "Tool"},
      {true, false, "/TX file", "/TX file"},
      {true, false, "/Tool", "/Tool"},
      {false, false, "/T file", "/T file"},
      {false, false, "  padded  ", "padded"},
      {false, true, "caf\x82 \x84\x94\x81 \x8A\xA0 n\xA4", "CAF\x90 \x8E\x99\x9A \x8A\xA0 N\xA5"},
      {true, true, "/t abc", "ABC"},
  };
  for (const Case& c : cases) {
    Settings settings;
    settings.ExtractFreeDown = c.extract;
    settings.Caps = c.caps;
    EXPECT_EQ(PrepareDescription(settings, c.description), c.prepared) << c.description;
  }
}

TEST(WriteEntryTest, NameIsWrittenAsStoredWhenCapsIsOn) {
  Settings settings = LayoutSettings(22);
  settings.Caps = true;
  settings.ExtractFreeDown = true;
  // The description loses its mark and is put in capitals within WriteEntry, while the name keeps
  // its small letters; 21 - 10 - 2 gives the gap of 9.
  EXPECT_EQ(Entry(settings, "reader.zip", 12, "/t a reader"),
            "reader.zip" + Blanks(9) + "12 A READER" + kEnd);
}

}  // namespace
}  // namespace orbilex
