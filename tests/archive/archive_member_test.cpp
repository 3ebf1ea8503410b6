#include "archive/archive_member.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/archive_limits.h"
#include "archive/file_description.h"
#include "host/host-fake.h"

namespace orbilex {
namespace {

using Lines = std::vector<std::string>;

#ifdef ORBILEX_TEST_ARCHIVES
constexpr const char* kArchives = ORBILEX_TEST_ARCHIVES;
#else
constexpr const char* kArchives = "";
#endif

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The description the archive made by make_archives.py gives, read from a fake host's file.
Lines DescriptionOf(const std::string& name) {
  FakeHost host;
  const std::string bytes = FileBytes(std::string(kArchives) + "/" + name);
  EXPECT_TRUE(!bytes.empty() || name == "empty.zip") << name << " was not made";
  host.AddFile("/AREA/" + name, bytes);
  Lines lines = ReadFileDescription(host, "/AREA/" + name);
  EXPECT_EQ(host.OpenHandles(), 0u) << name;
  return lines;
}

const Lines kDiz = {"Orbilex test upload", "Second line of it"};

struct ArchiveCase {
  const char* name;
  Lines lines;
};

TEST(ArchiveMemberTest, ReadsTheTopLevelDescriptionOfEachFormat) {
  if (!ArchivesReadable()) GTEST_SKIP() << "this build reads no archives";
  const ArchiveCase cases[] = {
      {"upper.zip", kDiz},
      {"lower.zip", kDiz},
      {"mixed-stored.zip", kDiz},
      {"desc-sdi.zip", {"Only a DESC.SDI here"}},
      {"desc-sdi-then-diz.zip", kDiz},
      {"plain.tar", kDiz},
      {"dot-slash.tar", kDiz},
      {"plain.7z", kDiz},
      {"plain.cab", kDiz},
      {"plain.iso", kDiz},
      {"plain.tgz", kDiz},
      {"plain.tar.bz2", kDiz},
      {"plain.tar.xz", kDiz},
      {"dot-slash.tar.gz", kDiz},
      {"ansi-diz.zip", {"Bright text and bell"}},
      {"limit-diz.zip", {"Exactly at the bound"}},
  };
  for (const ArchiveCase& c : cases) EXPECT_EQ(DescriptionOf(c.name), c.lines) << c.name;
}

TEST(ArchiveMemberTest, DamagedHostileAndForeignFilesGiveNoDescription) {
  if (!ArchivesReadable()) GTEST_SKIP() << "this build reads no archives";
  for (const char* name : {
           "subfolder.zip",    // a description in a folder is not the archive's
           "dot-dot.zip",      // nor one whose path climbs out of it
           "no-diz.zip",       // an archive without one
           "empty-diz.zip",    // blanks and an ANSI sequence only
           "encrypted.zip",    // zip -P
           "encrypted.7z",     // 7z -p with its headers encrypted too
           "truncated.zip",    // cut in the middle of the member before it
           "bomb.zip",         // inflates to 8 MiB while its headers claim 100 bytes
           "bomb-honest.zip",  // its headers tell the 8 MiB
           "big-diz.zip",      // one byte over the member bound
           "many.zip",         // 100,000 members, the description beyond the member bound
           "not-archive.zip",  // text named .ZIP
           "empty.zip",        // no bytes at all
           "mtree.zip",        // an mtree text that names /etc/passwd as the description
           "upload.arj",       // ARJ is no format that is read
           "text.gz",          // a compressed file that is no tar
           "zip.gz",           // nor is a compressed zip one
           "truncated.tgz",    // cut before the description
           "bomb.tgz",         // inflates past the read bound before the description
       }) {
    EXPECT_EQ(DescriptionOf(name), Lines()) << name;
  }
}

TEST(ArchiveMemberTest, RealDescriptionsKeepTheirShape) {
  if (!ArchivesReadable()) GTEST_SKIP() << "this build reads no archives";
  // One 62-column line without a line end, wrapped; centred lines after an empty one, trimmed.
  EXPECT_EQ(DescriptionOf("real-uniflash.zip"),
            Lines({"UniFlash 1.40, a free flash utility with", "source code in Pascal"}));
  const Lines farcalc = DescriptionOf("real-farcalc.zip");
  ASSERT_GE(farcalc.size(), 3u);
  EXPECT_EQ(Lines(farcalc.begin(), farcalc.begin() + 3),
            Lines({"FAR Manager Calculator v3.23", "Cail Lomecb (c) 1998-2001",
                   "uncle-vunkis (c) 2009-2012"}));
  for (const char* name : {"real-edandd.zip", "real-falling-old-ladies.zip", "real-farcalc.zip",
                           "real-freecom-pt_br.zip", "real-freecom.zip", "real-hamnewinfo.zip",
                           "real-prod-cean.zip", "real-prod-vvvf.zip", "real-srdisk.zip",
                           "real-stupidfall.zip", "real-uniflash.zip", "real-usmplay.zip"}) {
    const Lines lines = DescriptionOf(name);
    EXPECT_FALSE(lines.empty()) << name;
    EXPECT_LE(lines.size(), kDescriptionLines) << name;
    EXPECT_FALSE(lines.front().empty()) << name;
    EXPECT_FALSE(lines.back().empty()) << name;
    for (const std::string& line : lines) {
      EXPECT_LE(line.size(), kDescriptionWidth) << name << ": " << line;
      for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << name << ": " << line;
      }
    }
  }
}

TEST(ArchiveMemberTest, AFileThatCannotBeReadGivesNoDescription) {
  FakeHost host;
  host.AddDirectory("/AREA/DIR.ZIP");
  host.AddOther("/AREA/FIFO.ZIP");
  host.AddFile("/AREA/FAILS.ZIP", std::string(4096, 'P'));
  host.FailOn(FakeHost::Op::kRead, 1, HostError::kIo);
  for (const char* path :
       {"/AREA/MISSING.ZIP", "/AREA/DIR.ZIP", "/AREA/FIFO.ZIP", "/AREA/FAILS.ZIP"}) {
    EXPECT_EQ(ReadFileDescription(host, path), Lines()) << path;
  }
  EXPECT_EQ(host.OpenHandles(), 0u);
}

}  // namespace
}  // namespace orbilex
