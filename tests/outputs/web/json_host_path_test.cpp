/*
 * Checks when a file in the JSON document carries its host path as text, as hex bytes, or not at
 * all. Each row of the table goes through a whole run of JsonListing with one area and one file,
 * and the parsed file object is compared with the row. Directory and name count as one path: a
 * single byte that is not valid UTF-8 turns all of it to hex.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "board/area_table.h"
#include "board/settings.h"
#include "outputs/web/json_listing.h"
#include "support/fake_run.h"

namespace orbilex {
namespace {

using testing::ListingUnderTest;

// One area of one file of name in the directory host_directory, as a JSONFORMAT 2 document.
nlohmann::json FileObject(const std::string& host_directory, const std::string& name) {
  Settings settings;
  settings.JsonFormat = 2;
  AreaDefinition slot;
  ListingUnderTest listing;
  FileTextOut text(listing.out);
  JsonListing json(text, settings);
  json.BeginRun(RunInfo{});
  ScannedArea area;
  area.number = 1;
  // The area holds a pointer to slot, so slot has to outlive the calls that take the area.
  area.slot = &slot;
  area.host_directory = host_directory;
  json.BeginArea(area);
  ListedFile file;
  file.name = name;
  json.Entry(file);
  json.EndArea(area, AreaTotals{});
  json.EndRun();
  // Written closes and commits the listing, so it must come after EndRun; parse throws on an
  // incomplete document, which fails the test.
  return nlohmann::json::parse(listing.Written())["areas"][0]["files"][0];
}

TEST(JsonHostPathTest, Utf8PathsAsTextOthersAsHexBytes) {
  struct Case {
    const char* what;
    std::string directory;
    std::string name;
    const char* host_path;        // nullptr: none
    const char* host_path_bytes;  // nullptr: none
  };
  // In the code page 437 row the lone byte 82 is no UTF-8, so "/d/" becomes 2f642f in front of
  // 82542e5a4950 for the name.
  const Case cases[] = {
      {"ASCII", "/srv/bbs/", "A.ZIP", "/srv/bbs/A.ZIP", nullptr},
      {"UTF-8", "/srv/bbs/", "\xC3\xA9t\xC3\xA9.zip", "/srv/bbs/\xC3\xA9t\xC3\xA9.zip", nullptr},
      {"a four-byte character", "/", "\xF0\x9F\x93\x81", "/\xF0\x9F\x93\x81", nullptr},
      {"a code page 437 byte", "/d/", "\x82T.ZIP", nullptr, "2f642f82542e5a4950"},
      {"an overlong form", "/", "\xC0\xAF", nullptr, "2fc0af"},
      {"a surrogate", "/", "\xED\xA0\x80", nullptr, "2feda080"},
      {"past U+10FFFF", "/", "\xF4\x90\x80\x80", nullptr, "2ff4908080"},
      {"a cut sequence", "/", "\xE2\x82", nullptr, "2fe282"},
      {"no host directory", "", "A.ZIP", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const nlohmann::json file = FileObject(c.directory, c.name);
    EXPECT_EQ(file.contains("host_path"), c.host_path != nullptr);
    EXPECT_EQ(file.contains("host_path_bytes"), c.host_path_bytes != nullptr);
    // Reading a missing key of a const JSON object is undefined, so the value is compared only
    // once the key is known to be there.
    if (c.host_path != nullptr && file.contains("host_path")) {
      EXPECT_EQ(file["host_path"], c.host_path);
    }
    if (c.host_path_bytes != nullptr && file.contains("host_path_bytes")) {
      EXPECT_EQ(file["host_path_bytes"], c.host_path_bytes);
    }
  }
}

}  // namespace
}  // namespace orbilex
