#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <tuple>

#include "board/area_table.h"
#include "board/settings.h"
#include "outputs/web/json_listing.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::ListingUnderTest;

constexpr std::int64_t kNow = 1767225600;
constexpr std::int64_t kWeek = 7 * 86400;

// Two areas of a file just inside and a file just outside the week, the second area marked
// NoNew, fed to the JSON document as the scan would.
nlohmann::json Document(const Settings& settings) {
  AreaDefinition plain;
  AreaDefinition no_new;
  no_new.NoNew = true;
  ListingUnderTest listing;
  FileTextOut text(listing.out);
  JsonListing json(text, settings);
  RunInfo run;
  run.started = kNow;
  json.BeginRun(run);
  int number = 0;
  for (const AreaDefinition* slot : {&plain, &no_new}) {
    ScannedArea area;
    area.number = ++number;
    area.slot = slot;
    json.BeginArea(area);
    for (const auto& [name, size, modified] :
         {std::tuple{"IN.ZIP", 10, kNow - kWeek}, std::tuple{"OUT.ZIP", 20, kNow - kWeek - 1}}) {
      ListedFile file;
      file.name = name;
      file.size = size;
      file.modified = modified;
      json.Entry(file);
    }
    AreaTotals totals;
    totals.files = 2;
    totals.bytes = 30;
    json.EndArea(area, totals);
  }
  json.EndRun();
  return nlohmann::json::parse(listing.Written());
}

TEST(JsonNewMarksTest, WithNewFNameEachFileIsMarkedAndTheNewFilesCounted) {
  Settings settings;
  settings.NewFName = "NEWFILES.BBS";
  const nlohmann::json doc = Document(settings);
  EXPECT_EQ(doc["areas"][0]["files"][0]["new"], true);
  EXPECT_EQ(doc["areas"][0]["files"][1]["new"], false);
  // An area the new-files listing leaves out has no new files.
  EXPECT_EQ(doc["areas"][1]["files"][0]["new"], false);
  EXPECT_EQ(doc["areas"][1]["files"][1]["new"], false);
  EXPECT_EQ(doc["totals"]["files_listed"], 4);
  EXPECT_EQ(doc["totals"]["new_files_listed"], 1);
  EXPECT_EQ(doc["totals"]["new_bytes_listed"], 10);
}

TEST(JsonNewMarksTest, WithoutNewFNameThereAreNoMarks) {
  const nlohmann::json doc = Document(Settings{});
  EXPECT_FALSE(doc["areas"][0]["files"][0].contains("new"));
  EXPECT_FALSE(doc["totals"].contains("new_files_listed"));
  EXPECT_FALSE(doc["totals"].contains("new_bytes_listed"));
}

}  // namespace
}  // namespace orbilex
