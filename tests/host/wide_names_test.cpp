/*
 * Checks the conversion between the bytes of a DOS code page and wide strings, and the building of
 * wide Windows paths from host paths. Most tests use the functions fixed to CP437 or pass that
 * page; the last one passes CP866 to the general functions. Going back to bytes can fail: the call
 * then returns false but still fills the output, with a question mark for each character the page
 * does not hold.
 */
#include "host/wide_names.h"

#include <gtest/gtest.h>

#include <string>

namespace orbilex {
namespace {

TEST(WideNamesTest, EveryByteHasOneCharacterAndComesBack) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::wstring wide = WideFromCp437(all);
  ASSERT_EQ(wide.size(), 256u);
  std::string back;
  // The round trip alone would accept any reversible table, so the next test pins single
  // characters.
  EXPECT_TRUE(Cp437FromWide(wide, back));
  EXPECT_EQ(back, all);
}

TEST(WideNamesTest, TheFixedTableNotTheMachinesCodePage) {
  const struct {
    unsigned char byte;
    wchar_t character;
  } cases[] = {
      {0x1B, 0x001B},  // control bytes stay control bytes
      {'A', L'A'},    {0x7F, 0x007F}, {0x80, 0x00C7}, {0x82, 0x00E9}, {0x9E, 0x20A7},
      {0xB0, 0x2591}, {0xC4, 0x2500}, {0xE1, 0x00DF}, {0xFE, 0x25A0}, {0xFF, 0x00A0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WideFromCp437(std::string(1, static_cast<char>(c.byte))),
              std::wstring(1, c.character))
        << int{c.byte};
  }
}

TEST(WideNamesTest, CharactersOutsideTheCodePageAreNoName) {
  std::string bytes;
  EXPECT_FALSE(Cp437FromWide(L"\x4E2D.zip", bytes));
  EXPECT_EQ(bytes, "?.zip");
  // The output string is not cleared between calls, so the expected values also show that each
  // call replaces what it held.
  EXPECT_FALSE(Cp437FromWide(L"caf\x00E9\x20AC", bytes));  // the euro sign came after DOS
  EXPECT_EQ(bytes, "caf\x82?");
  EXPECT_TRUE(Cp437FromWide(L"", bytes));
  EXPECT_EQ(bytes, "");
}

TEST(WideNamesTest, HostPathsBecomeWidePaths) {
  // Separators become single backslashes, but the leading pair of a share name stays. A bare drive
  // gains a backslash, whereas C:FILES keeps its drive-relative form.
  const struct {
    std::string host;
    std::wstring wide;
  } cases[] = {
      {"C:/FILES/UTIL", L"C:\\FILES\\UTIL"},
      {"C:", L"C:\\"},  // a drive joined with a name by the DOS layer means its root
      {"d:", L"d:\\"},
      {"C:/", L"C:\\"},
      {"Z:\\srv\\bbs/AREA/FILES.BBS", L"Z:\\srv\\bbs\\AREA\\FILES.BBS"},
      {"Z:\\srv\\bbs\\/ALLFILES.BBS", L"Z:\\srv\\bbs\\ALLFILES.BBS"},
      {"\\\\server\\share/FILES", L"\\\\server\\share\\FILES"},
      {"AREA//X", L"AREA\\X"},
      {"/", L"\\"},
      {".", L"."},
      {"./AREA", L".\\AREA"},
      {"C:FILES", L"C:FILES"},
      {"caf\x82/\xE1", L"caf\x00E9\\\x00DF"},
  };
  for (const auto& c : cases) EXPECT_EQ(WidePath(c.host, CodePageOf(437)), c.wide) << c.host;
}

}  // namespace
}  // namespace orbilex

namespace orbilex {
namespace {

TEST(WideNamesTest, TheBoardsCodePageNamesTheFiles) {
  const CodePage& cp866 = CodePageOf(866);
  EXPECT_EQ(WideFromBytes("\x86\x93\x90\x8D\x80\x8B.TXT", cp866),
            L"\x0416\x0423\x0420\x041D\x0410\x041B.TXT");  // ЖУРНАЛ.TXT
  std::string bytes;
  EXPECT_TRUE(BytesFromWide(L"\x0416.TXT", bytes, cp866));
  EXPECT_EQ(bytes, "\x86.TXT");
  EXPECT_FALSE(BytesFromWide(L"caf\x00E9", bytes, cp866));  // CP866 has no e acute
  EXPECT_EQ(bytes, "caf?");
  EXPECT_EQ(WidePath("C:/\x8D\x80\x8B", cp866), L"C:\\\x041D\x0410\x041B");
}

}  // namespace
}  // namespace orbilex
