#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dos/dir_index.h"
#include "dos/dos.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;

TEST(MatchesPatternTest, DosWildcards) {
  struct Case {
    const char* pattern;
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"*.*", "README", true},
      {"*.*", "a.b.c", true},
      {"R*.*", "README", true},
      {"R*.*", "xREADME", false},
      {"?.TXT", "a.txt", true},
      {"?.TXT", "ab.txt", false},
      {"??.TXT", "a.txt", false},
      {"A*", "a", true},
      {"*Z", "abz", true},
      {"*.ZIP", "file.zip.old", false},
      {"F*E.ZIP", "file.zip", true},
      {"readme", "README", true},
      {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},
      {"*", "", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MatchesPattern(c.pattern, c.name), c.matches) << c.pattern << " ~ " << c.name;
  }
}

class FindFileTest : public ::testing::Test {
 protected:
  FindFileTest() {
    auto& h = fake.host;
    h.AddSizedFile("/area/README", 10);
    h.AddSizedFile("/area/readme", 11);
    h.AddSizedFile("/area/Readme", 12);
    h.AddSizedFile("/area/big.iso", 3ull << 30);
    h.AddSizedFile("/area/Long-Name-Of-File.zip", 5);
    h.AddSizedFile("/area/.hidden", 1);
    h.AddSizedFile("/area/b.zip", 2);
    h.AddSizedFile("/area/a.zip", 1);
    h.AddDirectory("/area/SUBDIR");
    h.AddOther("/area/fifo");
  }
  FoundFile Find(std::string_view name) { return fake.dos.paths().FindFile("/area", name); }
  FakeSystem fake;
};

TEST_F(FindFileTest, ExactNameFirstThenFirstInByteOrder) {
  EXPECT_EQ(Find("readme").name, "readme");
  EXPECT_EQ(Find("Readme").name, "Readme");
  EXPECT_EQ(Find("README").size, 10u);
  EXPECT_EQ(Find("rEADME").name, "README");    // "README" < "Readme" < "readme"
  EXPECT_EQ(Find("README  ").name, "README");  // trailing blanks ignored
}

TEST_F(FindFileTest, WildcardsFindTheFirstMatchInByteOrder) {
  EXPECT_EQ(Find("*.ZIP").name, "Long-Name-Of-File.zip");  // capitals sort first
  EXPECT_EQ(Find("b*.*").name, "b.zip");
  EXPECT_EQ(Find("?.zip").name, "a.zip");
  EXPECT_EQ(Find("LONG*").name, "Long-Name-Of-File.zip");
  EXPECT_EQ(Find("*.*").name, "Long-Name-Of-File.zip");
}

TEST_F(FindFileTest, OnlyPlainVisibleFilesAreFound) {
  for (const char* name : {".hidden", "SUBDIR", "subdir", "fifo", "", "nothing", "..\\area\\a.zip",
                           "SUBDIR/x", "C:a.zip"}) {
    EXPECT_NE(Find(name).status, 0) << name;
  }
}

TEST_F(FindFileTest, FullNamesAndLargeSizes) {
  const FoundFile big = Find("BIG.ISO");
  EXPECT_EQ(big.status, 0);
  EXPECT_EQ(big.size, 3ull << 30);
  EXPECT_EQ(Find("long-name-of-file.zip").name, "Long-Name-Of-File.zip");
}

TEST_F(FindFileTest, TheModificationTimeComesWithTheSizeFromOneStat) {
  fake.host.SetModified("/area/a.zip", 1'766'000'000);
  fake.host.SetModified("/area/b.zip", -86'400);  // before 1970
  const int stats_before = fake.host.Calls(FakeHost::Op::kStat);
  EXPECT_EQ(Find("A.ZIP").modified, 1'766'000'000);
  EXPECT_EQ(Find("b.zip").modified, -86'400);
  EXPECT_EQ(Find("README").modified, 0);
  // The stats of resolving the directory once, then one per file found.
  const int resolving = 1;
  EXPECT_EQ(fake.host.Calls(FakeHost::Op::kStat) - stats_before, resolving + 3);
}

TEST_F(FindFileTest, TheDirectoryIsReadOncePerArea) {
  for (int i = 0; i < 50; ++i) Find(i % 2 ? "a.zip" : "missing");
  EXPECT_EQ(fake.host.Calls(FakeHost::Op::kListDirectory), 1);
  EXPECT_EQ(fake.dos.paths().FindFile("/nowhere", "a.zip").status, dos::kPathNotFound);
  // Only the current directory's index is kept: going back reads it once more.
  const int before = fake.host.Calls(FakeHost::Op::kListDirectory);
  for (int i = 0; i < 50; ++i) Find("a.zip");
  EXPECT_EQ(fake.host.Calls(FakeHost::Op::kListDirectory), before + 1);
}

TEST_F(FindFileTest, AFailedDirectoryReadFindsNothing) {
  fake.host.FailOn(FakeHost::Op::kListDirectory, 1, HostError::kAccess);
  EXPECT_NE(Find("a.zip").status, 0);
}

// The directory's own failure comes with every search in it, as the DOS code a report names: a
// directory that is not there is "Path not found", one that cannot be listed its error's code.
TEST_F(FindFileTest, ADirectoryThatCannotBeSearchedIsToldApartFromAMissingFile) {
  EXPECT_EQ(Find("missing").directory_status, 0);
  EXPECT_EQ(Find("a.zip").directory_status, 0);
  EXPECT_EQ(fake.dos.paths().FindFile("/nowhere", "a.zip").directory_status, dos::kPathNotFound);
  EXPECT_EQ(fake.dos.paths().FindFile("/nowhere/deeper", "a.zip").directory_status,
            dos::kPathNotFound);
  EXPECT_EQ(fake.dos.paths().FindFile("/area/a.zip", "a.zip").directory_status, dos::kPathNotFound);
  fake.host.AddSizedFile("/locked/a.zip", 1);
  fake.host.FailOn(FakeHost::Op::kListDirectory, 1, HostError::kAccess);
  for (int i = 0; i < 3; ++i) {
    const FoundFile found = fake.dos.paths().FindFile("/locked", "a.zip");
    EXPECT_NE(found.status, 0);
    EXPECT_EQ(found.directory_status, dos::kAccessDenied);
  }
}

// Names that no list line can mean (a control byte, more than 255 bytes) are not in the index:
// no search finds them, by wildcard or by spelling, and the names beside them stay found.
TEST(DirIndexTest, NamesWithControlBytesOrOverlongAreLeftOut) {
  const std::string overlong = std::string(252, 'L') + ".ZIP";
  const std::string longest = std::string(251, 'M') + ".ZIP";
  std::vector<DirEntry> entries;
  for (const std::string& name :
       {std::string("A\r\nB.ZIP"), std::string("\x1b[2J.ZIP"), std::string("Z\x1a.ZIP"),
        std::string("DEL\x7f.ZIP"), std::string("T\tAB.ZIP"), overlong, longest,
        std::string("GOOD.ZIP"),
        std::string("\x80"
                    "CP437.ZIP")}) {
    entries.push_back({name, EntryKind::kRegular, 1, 0});
  }
  const DirIndex index("/area", std::move(entries));
  EXPECT_EQ(index.size(), 3u);
  EXPECT_EQ(index.FindFile("*.ZIP")->name, "GOOD.ZIP");
  EXPECT_FALSE(index.FindFile("Z?.ZIP"));
  EXPECT_FALSE(index.FindFile("T\tAB.ZIP"));
  EXPECT_FALSE(index.FindFile(overlong));
  EXPECT_EQ(index.FindFile(longest)->name, longest);
  EXPECT_EQ(index.FindFile("?CP437.ZIP")->name,
            "\x80"
            "CP437.ZIP");
  EXPECT_FALSE(IsListableName("A\r\nB.ZIP"));
  EXPECT_FALSE(IsListableName(std::string("NUL\0.ZIP", 8)));
  EXPECT_TRUE(IsListableName(longest));
  EXPECT_FALSE(IsListableName(overlong));
}

// Names are hashed and compared eight bytes at a time: at every length around a word, a name
// finds the entry that differs from it only in the case of ASCII letters, and no other: not one
// whose bytes differ in the 0x20 bit elsewhere ("[" and "{", "@" and "`", CP437 bytes from 0x80
// on, which keep their case here).
TEST(DirIndexTest, LetterCaseIsIgnoredOnlyForAsciiLettersAtEveryLength) {
  for (std::size_t length = 1; length <= 20; ++length) {
    for (std::size_t at = 0; at < length; ++at) {
      std::string lower(length, 'k');
      lower[at] = 'q';
      std::string upper = lower;
      upper[at] = 'Q';
      std::string bracket = lower;
      bracket[at] = '[';
      std::string accent = lower;
      accent[at] = '\xC1';
      std::string backtick = lower;
      backtick[at] = '`';
      std::vector<DirEntry> entries;
      for (const std::string& name : {lower, bracket, accent, backtick}) {
        entries.push_back({name, EntryKind::kRegular, 1, 0});
      }
      const DirIndex index("/area", std::move(entries));
      const auto found = [&](std::string name) {
        const std::optional<DirIndex::Entry> e = index.FindFile(name);
        return e ? std::string(e->name) : std::string("(none)");
      };
      EXPECT_EQ(found(upper), lower) << length << " " << at;
      EXPECT_EQ(found(bracket), bracket) << length << " " << at;
      std::string brace = lower;
      brace[at] = '{';
      EXPECT_EQ(found(brace), "(none)") << length << " " << at;
      EXPECT_EQ(found(accent), accent) << length << " " << at;
      std::string small_accent = lower;
      small_accent[at] = '\xE1';
      EXPECT_EQ(found(small_accent), "(none)") << length << " " << at;
      std::string at_sign = lower;
      at_sign[at] = '@';
      EXPECT_EQ(found(at_sign), "(none)") << length << " " << at;
      EXPECT_EQ(found(backtick), backtick) << length << " " << at;
    }
  }
}

}  // namespace
}  // namespace orbilex
