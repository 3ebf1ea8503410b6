#include "scan/area_listing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive/archive_member.h"
#include "outputs/cp437/allfiles_listing.h"
#include "support/fake_run.h"
#include "support/recording_sink.h"

namespace orbilex {
namespace {

using testing::FakeSystem;
using testing::ListingUnderTest;

// Every event an output gets, one text each.
class RecordingSink final : public testing::RecordingSinkBase {
 public:
  void BeginRun(const RunInfo& run) override { Record("run " + std::string(run.generator)); }
  void Banner(std::string_view bytes) override { Record("banner " + std::string(bytes)); }
  void Index(const AreaTable& areas) override {
    Record("index " + std::to_string(areas.AreaCount()));
  }
  void BeginArea(const ScannedArea& area) override {
    Record("area " + std::to_string(area.number) + " " + std::string(area.slot->AreaName) + " " +
           area.list_path.str() + " error " + std::to_string(area.open_error));
  }
  void EndRun() override { Record("end of run"); }

  std::vector<std::string> events;

 private:
  void Record(std::string event) override { events.push_back(std::move(event)); }
};

class AreaListingTest : public ::testing::Test {
 protected:
  AreaListingTest() {
    areas.Prepare();
    fake.host.AddDirectory("/out");
  }
  void AddArea(const std::string& dir, const std::string& title) {
    areas.AddPath(dir);
    areas.AddName(title);
  }
  std::vector<std::string> Scan(const Settings& settings) {
    RecordingSink sink;
    for (int k = 1; k <= areas.AreaCount(); ++k) {
      WriteAreaListing(fake.dos, sink, settings, areas, k);
    }
    return sink.events;
  }

  FakeSystem fake;
  AreaTable areas;
};

TEST_F(AreaListingTest, EachFoundFileOnceWithItsPreparedDescriptionAndMark) {
  fake.host.AddSizedFile("/a/ONE.ZIP", 10);
  fake.host.AddSizedFile("/a/two.zip", 20);
  fake.host.AddFile("/a/FILES.BBS",
                    "   \r\n"                           // continuation before any name line
                    "one.zip     /t  first file  \r\n"  // found under its stored name
                    "            more of it\r\n"        // continues it
                    "\t\t   indented\r\n"               // 7 blanks beyond the name field
                    "GONE.ZIP    missing\r\n"           // not in the directory
                    "            not shown\r\n"         // continues the missing one
                    "TWO.ZIP     /BTx second\r\n"       // a mark glued to a word
                    "TWO.ZIP\r\n");                     // listed twice, no description
  AddArea("/a", "Area A");
  AddArea("/b", "Area B");  // no list: skipped with its open error
  Settings settings;
  settings.ExtractFreeDown = true;
  settings.Caps = true;
  const std::vector<std::string> expected = {
      "area 1 Area A /a\\FILES.BBS error 0",
      "entry ONE.ZIP 10 [FIRST FILE] free",
      "more [MORE OF IT]",
      "more [INDENTED] indent 7",
      "entry two.zip 20 [X SECOND] free",
      "entry two.zip 20 []",
      "end 1 3 50",
      "area 2 Area B /b\\FILES.BBS error 3",
      "end 2 0 0",
  };
  EXPECT_EQ(Scan(settings), expected);
}

// A stored zip whose FILE_ID.DIZ holds "Hi there" and "second".
const std::string kZipWithDescription(
    "\x50\x4b\x03\x04\x14\x00\x00\x00\x00\x00\x00\x60\xa4\x20\xeb\xc6\xfe\xc9\x12\x00\x00\x00"
    "\x12\x00\x00\x00\x0b\x00\x00\x00\x46\x49\x4c\x45\x5f\x49\x44\x2e\x44\x49\x5a\x48\x69\x20"
    "\x74\x68\x65\x72\x65\x0d\x0a\x73\x65\x63\x6f\x6e\x64\x0d\x0a\x50\x4b\x01\x02\x14\x03\x14"
    "\x00\x00\x00\x00\x00\x00\x60\xa4\x20\xeb\xc6\xfe\xc9\x12\x00\x00\x00\x12\x00\x00\x00\x0b"
    "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x80\x01\x00\x00\x00\x00\x46\x49\x4c\x45\x5f"
    "\x49\x44\x2e\x44\x49\x5a\x50\x4b\x05\x06\x00\x00\x00\x00\x01\x00\x01\x00\x39\x00\x00\x00"
    "\x3b\x00\x00\x00\x00\x00",
    138);

TEST_F(AreaListingTest, ListUnlistedAddsTheFilesNoListLineNamesAfterTheListedOnes) {
  fake.host.AddFile("/a/FILES.BBS", "one.zip  first\r\nB*.TXT  texts\r\n");
  fake.host.AddSizedFile("/a/ONE.ZIP", 10);
  fake.host.AddSizedFile("/a/B1.TXT", 1);
  fake.host.AddSizedFile("/a/b2.txt", 2);  // named by the pattern, though not listed
  fake.host.AddFile("/a/NEW.ZIP", kZipWithDescription);
  fake.host.AddSizedFile("/a/PLAIN.BIN", 5);     // no archive: the text of UNLISTEDTEXT
  fake.host.AddSizedFile("/a/MY FILE.ZIP", 3);   // only a list line cannot name it
  fake.host.AddSizedFile("/a/.hidden", 1);       // no DOS search finds it
  fake.host.AddSizedFile("/a/BELL\a.TXT", 1);    // a control character: left out
  fake.host.AddSizedFile("/a/ALLFILES.BBS", 7);  // the run's own listing, from an earlier run
  fake.host.AddSizedFile("/a/ORBILEX.CFG", 7);   // the run's configuration
  fake.host.AddDirectory("/a/SUB");
  AddArea("/a", "A");
  AddArea("/b", "B");  // no list: skipped, and nothing of its directory is listed
  Settings settings;
  settings.ListUnlisted = true;
  settings.Caps = true;
  settings.AllFName = "/a/ALLFILES.BBS";
  settings.ConfigFName = "/a/ORBILEX.CFG";
  settings.UnlistedText = "not described";
  const bool archives = ArchivesReadable();
  std::vector<std::string> expected = {
      "area 1 A /a\\FILES.BBS error 0",
      "entry ONE.ZIP 10 [FIRST]",
      "entry B1.TXT 1 [TEXTS]",
      "entry MY FILE.ZIP 3 [NOT DESCRIBED]",
      archives ? "entry NEW.ZIP 138 [HI THERE]" : "entry NEW.ZIP 138 [NOT DESCRIBED]",
  };
  if (archives) expected.push_back("more [SECOND]");
  for (const char* event : {"entry PLAIN.BIN 5 [NOT DESCRIBED]", "end 1 5 157",
                            "area 2 B /b\\FILES.BBS error 3", "end 2 0 0"}) {
    expected.push_back(event);
  }
  EXPECT_EQ(Scan(settings), expected);
}

TEST_F(AreaListingTest, TheMarkIsToldAlsoWhenItStaysInTheDescription) {
  fake.host.AddSizedFile("/a/ONE.ZIP", 1);
  fake.host.AddFile("/a/FILES.BBS", "ONE.ZIP     /b keep it\r\nONE.ZIP     /Bad\r\n");
  AddArea("/a", "A");
  const std::vector<std::string> expected = {
      "area 1 A /a\\FILES.BBS error 0",
      "entry ONE.ZIP 1 [/b keep it] free",
      "entry ONE.ZIP 1 [/Bad]",
      "end 1 2 2",
  };
  EXPECT_EQ(Scan(Settings{}), expected);
}

// Two listings fed by one scan are the same bytes as one listing alone: the scan reads each list
// once, whatever the number of outputs.
TEST_F(AreaListingTest, OneScanFeedsEveryOutputAlike) {
  fake.host.AddSizedFile("/a/ONE.ZIP", 1234);
  fake.host.AddFile("/a/FILES.BBS", "ONE.ZIP     a file\r\n            more\r\nX\r\n");
  AddArea("/a", "A");
  AddArea("/missing", "M");
  Settings settings;
  settings.ShowEstimatedTime = true;
  settings.ShowBytesArea = true;
  settings.BuildAreaIndex = true;

  const auto run = [&](ListingSink& outputs) {
    outputs.BeginRun(RunInfo{
        .generator = "g", .version = "1", .footer = "footer", .started = 0, .local_time = {}});
    outputs.Index(areas);
    for (int k = 1; k <= areas.AreaCount(); ++k) {
      WriteAreaListing(fake.dos, outputs, settings, areas, k);
    }
    outputs.EndRun();
  };
  ListingUnderTest first;
  ListingUnderTest second;
  AllFilesListing first_listing(first.out, settings, areas);
  AllFilesListing second_listing(second.out, settings, areas);
  ListingSinks both;
  both.Add(first_listing);
  both.Add(second_listing);
  const int reads_before = fake.host.Calls(FakeHost::Op::kOpenRead);
  run(both);
  // The one list there is, read once for both.
  EXPECT_EQ(fake.host.Calls(FakeHost::Op::kOpenRead) - reads_before, 1);

  ListingUnderTest alone;
  AllFilesListing alone_listing(alone.out, settings, areas);
  run(alone_listing);
  const std::string bytes = alone.Written();
  EXPECT_NE(bytes.find("ONE.ZIP"), std::string::npos);
  EXPECT_NE(bytes.find("(2400="), std::string::npos);
  EXPECT_EQ(first.Written(), bytes);
  EXPECT_EQ(second.Written(), bytes);
}

}  // namespace
}  // namespace orbilex
