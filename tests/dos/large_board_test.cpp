// SPDX-License-Identifier: MIT
// The structures a large board runs through: the directory index, the line scan of the lists
// and the listing's write buffer. Each must give exactly what a plain, slow reading would.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "dos/dir_index.h"
#include "dos/dos.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::ListingUnderTest;

DirEntry File(std::string name) { return {std::move(name), EntryKind::kRegular, 1}; }
DirEntry Directory(std::string name) { return {std::move(name), EntryKind::kDirectory, {}}; }

std::string NameOf(const std::optional<DirIndex::Entry>& e) {
  return e ? std::string(e->name) : "-";
}

// The index keeps no sorted copy of the directory, so "the first in byte order" must not
// depend on the order in which the directory gives its names.
TEST(DirIndexTest, AnswersDoNotDependOnTheDirectorysOrder) {
  std::vector<DirEntry> entries = {
      File("readme"),    File("README"),  File("Readme"),  File("a.zip"),    File("B.ZIP"),
      File("b.zip"),     File(".hidden"), File(".zip"),    Directory("SUB"), File("sub"),
      Directory("Sub2"), File("sub2"),    File("x.tar.gz")};
  const struct {
    const char* pattern;
    const char* found;
  } searches[] = {
      {"readme", "readme"}, {"rEADME", "README"}, {"README  ", "README"},
      {"b.zip", "b.zip"},   {"B.zIp", "B.ZIP"},   {"*.ZIP", "B.ZIP"},
      {"?.zip", "B.ZIP"},   {"SUB", "sub"},       {"sub*", "sub"},
      {"x*.*", "x.tar.gz"}, {".hidden", "-"},     {"*", "B.ZIP"},
      {"nothing", "-"},     {"a/b", "-"},         {"", "-"},
  };
  const struct {
    const char* name;
    bool directory;
    const char* found;
  } components[] = {
      {"sub", true, "SUB"},    {"sub", false, "sub"}, {"SUB2", true, "Sub2"},
      {"SUB2", false, "Sub2"}, {"readme", true, "-"}, {"README", false, "README"},
  };
  std::mt19937 shuffle(7);
  for (int order = 0; order < 6; ++order) {
    if (order == 1) std::reverse(entries.begin(), entries.end());
    if (order > 1) std::shuffle(entries.begin(), entries.end(), shuffle);
    const DirIndex index("/area", entries);
    for (const auto& s : searches) {
      EXPECT_EQ(NameOf(index.FindFile(s.pattern)), s.found) << s.pattern << " order " << order;
    }
    for (const auto& c : components) {
      EXPECT_EQ(NameOf(index.FindComponent(c.name, c.directory)), c.found)
          << c.name << " order " << order;
    }
  }
}

TEST(DirIndexTest, EveryNameOfALargeDirectoryIsFoundInAnyLetterCase) {
  std::vector<DirEntry> entries;
  for (int i = 0; i < 20000; ++i) entries.push_back(File("file" + std::to_string(i) + ".zip"));
  const DirIndex index("/cdrom", entries);
  for (int i = 0; i < 20000; ++i) {
    const std::string name = "file" + std::to_string(i) + ".zip";
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    ASSERT_EQ(NameOf(index.FindFile(upper)), name);
  }
  EXPECT_FALSE(index.FindFile("FILE20000.ZIP"));
}

// The index keeps each entry's kind, link mark, and size and time where the directory read gave
// them, and holds no more than FootprintFor reckons for a listing of that size.
TEST(DirIndexTest, EntriesKeepWhatTheListingGaveWithinTheirReckonedBytes) {
  for (const int count : {0, 1, 7, 300, 5000}) {
    std::vector<DirEntry> entries;
    std::size_t name_bytes = 0;
    for (int i = 0; i < count; ++i) {
      DirEntry e{"n" + std::string(static_cast<std::size_t>(i % 40), 'x') + std::to_string(i),
                 i % 3 == 0 ? EntryKind::kDirectory : EntryKind::kRegular, std::nullopt, 0,
                 i % 5 == 0};
      if (i % 2 == 0) {
        e.size = 1000u + static_cast<std::uint64_t>(i);
        e.modified = -i;
      }
      name_bytes += e.name.size();
      entries.push_back(std::move(e));
    }
    const std::vector<DirEntry> listed = entries;
    const DirIndex index("/area", std::move(entries));
    EXPECT_LE(index.Footprint(), DirIndex::FootprintFor(listed.size(), name_bytes)) << count;
    for (const DirEntry& e : listed) {
      const std::optional<DirIndex::Entry> found = index.FindComponent(e.name, false);
      ASSERT_TRUE(found) << e.name;
      EXPECT_EQ(found->name, e.name);
      EXPECT_EQ(found->kind, e.kind);
      EXPECT_EQ(found->link, e.link);
      EXPECT_EQ(found->size, e.size);
      EXPECT_EQ(found->modified, e.modified);
    }
  }
}

// The lines a plain byte-by-byte reading gives: CR, CR LF and LF end a line, Ctrl-Z ends the
// file, and a line keeps its first 255 characters.
std::vector<std::string> ReferenceLines(const std::string& contents) {
  std::vector<std::string> lines;
  std::string line;
  bool open = false;
  for (std::size_t i = 0; i < contents.size(); ++i) {
    const char c = contents[i];
    if (c == '\x1A') break;
    if (c == '\r' || c == '\n') {
      lines.push_back(line.substr(0, 255));
      line.clear();
      open = false;
      if (c == '\r' && i + 1 < contents.size() && contents[i + 1] == '\n') ++i;
    } else {
      line.push_back(c);
      open = true;
    }
  }
  if (open) lines.push_back(line.substr(0, 255));
  return lines;
}

std::vector<std::string> ReadAll(const std::string& contents) {
  FakeSystem fake;
  fake.host.AddFile("/FILES.BBS", contents);
  InputFile file(fake.dos);
  EXPECT_EQ(file.OpenForReading("/FILES.BBS"), 0);
  std::vector<std::string> lines;
  while (!file.AtEndOfFile()) lines.push_back(file.ReadLine().str());
  return lines;
}

// The scan passes several bytes at a time: every line end must be seen at every offset, and the
// bytes just above and below the line-end codes must stay text.
TEST(LineScanTest, LineEndsAtEveryOffset) {
  const std::string fillers[] = {"abcdefgh", "ab\t\x1B\x19\x0C\x82\xFF"};
  for (const std::string& filler : fillers) {
    for (const std::string end : {"\r", "\n", "\r\n", "\x1A"}) {
      for (std::size_t length = 0; length < 20; ++length) {
        std::string line;
        for (std::size_t i = 0; i < length; ++i) line.push_back(filler[i % filler.size()]);
        const std::string contents = line + end + "next\r\n";
        EXPECT_EQ(ReadAll(contents), ReferenceLines(contents)) << length << " " << int(end[0]);
      }
    }
  }
}

TEST(LineScanTest, ListsOfManyBlocksReadAsAPlainReadingDoes) {
  std::mt19937 random(11);
  std::string contents;
  while (contents.size() < 300 * 1024) {
    const std::size_t length = random() % 7 == 0 ? random() % 600 : random() % 90;
    for (std::size_t i = 0; i < length; ++i) {
      contents.push_back(random() % 40 == 0 ? '\t' : static_cast<char>('A' + random() % 26));
    }
    contents += std::vector<std::string>{"\r\n", "\n", "\r"}[random() % 3];
  }
  EXPECT_EQ(ReadAll(contents), ReferenceLines(contents));
  EXPECT_EQ(ReadAll(contents + "tail\x1A" + "after"), ReferenceLines(contents + "tail\x1A"));
}

// The listing goes out in large blocks: pieces that fill the buffer exactly or overrun it come
// out whole and in order, with one system call per block, none per line.
TEST(ListingBufferTest, PiecesAcrossTheBufferEdgeAndOneWritePerBlock) {
  ListingUnderTest listing;
  std::mt19937 random(3);
  std::string expected;
  while (expected.size() < 3 * 1024 * 1024 + 12345) {
    switch (random() % 4) {
      case 0:
        listing.out.WriteLineEnd();
        expected += "\r\n";
        break;
      case 1: {
        const char c = static_cast<char>('a' + random() % 26);
        listing.out.WriteChar(c);
        expected.push_back(c);
        break;
      }
      default: {
        const std::string text(random() % 300, static_cast<char>('A' + random() % 26));
        listing.out.WriteText(text);
        expected += text;
      }
    }
  }
  const int writes_before = listing.system.host.Calls(FakeHost::Op::kWrite);
  EXPECT_EQ(writes_before, 3);  // the full blocks so far
  EXPECT_EQ(listing.Written(), expected);
  EXPECT_EQ(listing.system.host.Calls(FakeHost::Op::kWrite), 4);
}

}  // namespace
}  // namespace orbilex
