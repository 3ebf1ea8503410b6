/*
 * Drives SiteWriter through a whole run and checks the HTML, script and index files it leaves in
 * memory. Site() plays the part of the scan: BeginRun, Banner and Index come first, then
 * BeginArea, the entries with their continuations and EndArea for each area, and EndRun last. The
 * tests then search the pages for exact pieces of markup, so they pin down how entries, totals,
 * links, dates and descriptions are written. Times are set relative to the fixed start of the run,
 * which makes "new" independent of the real clock.
 */
#include "outputs/site/site_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "host/host-fake.h"
#include "memory_site.h"
#include "outputs/site/page_series.h"

namespace orbilex {
namespace {

using testing::MemorySite;
using testing::Occurrences;

constexpr std::int64_t kNow = 1767225600;  // 2026-01-01T00:00:00Z
constexpr std::int64_t kDay = 86400;

struct TestFile {
  std::string name;
  std::int64_t modified;
  std::string description;
  std::vector<std::string> continuations;
};

// One area as a test describes it. With listed false the area is still begun and ended, but
// carries an open error, as an area whose list could not be read.
struct TestArea {
  AreaDefinition slot;
  bool listed = true;
  std::vector<TestFile> files;
};

// The site of the areas, fed as the scan feeds it.
MemorySite Site(std::vector<TestArea>& areas, const Settings& settings = Settings{},
                std::int64_t local_offset = 0) {
  MemorySite site;
  FakeHost host;
  host.SetLocalOffset(local_offset);
  SiteWriter writer(site, settings, host);
  RunInfo run;
  run.footer = "footer";
  run.started = kNow;
  writer.BeginRun(run);
  writer.Banner("\x1b[1;33mWelcome\x1b[0m\r\n");
  AreaTable table;
  writer.Index(table);
  int number = 0;
  for (TestArea& a : areas) {
    ScannedArea area;
    area.number = ++number;
    area.slot = &a.slot;
    area.open_error = a.listed ? 0 : 2;
    writer.BeginArea(area);
    AreaTotals totals;
    for (const TestFile& f : a.files) {
      ListedFile file;
      file.name = f.name;
      // Every file has the same size, so totals are easy to follow: 1536 bytes show as 1.5K, and
      // three files make 4608 bytes or 4.5K.
      file.size = 1536;
      file.modified = f.modified;
      file.description = f.description;
      writer.Entry(file);
      // A continuation's leading blanks are its indent, as the scan gives it.
      for (const std::string& c : f.continuations) {
        // For an empty or all-blank line find_first_not_of returns npos, which substr would reject
        // with an exception. Clamped to the size, it gives an empty text whose indent is the whole
        // line.
        const std::size_t text = std::min(c.find_first_not_of(' '), c.size());
        writer.Continuation(std::string_view(c).substr(text), {}, text);
      }
      ++totals.files;
      totals.bytes += file.size;
    }
    writer.EndArea(area, totals);
  }
  writer.EndRun();
  // MemorySite keeps the first content of a name written twice, so the page checks alone could
  // miss the second write.
  EXPECT_EQ(site.twice, "");
  return site;
}

TEST(SiteWriterTest, EveryPageOfASmallBoard) {
  std::vector<TestArea> areas(3);
  areas[0].slot.AreaName = "Utilities";
  areas[0].files = {{"NEW.ZIP", kNow - kDay, "\x1b[31mred\x1b[0m tool", {"second line"}},
                    {"OLD.ZIP", kNow - 30 * kDay, "old", {}}};
  areas[1].listed = false;
  areas[2].slot.AreaName = "Games";
  areas[2].slot.NoNew = true;  // its new files are not new
  areas[2].files = {{"GAME.ZIP", kNow, "fun", {}}};
  MemorySite site = Site(areas);
  std::vector<std::string> names;
  for (const auto& [name, content] : site.files) names.push_back(name);
  EXPECT_EQ(names, (std::vector<std::string>{"area-1.html", "area-2.html", "area-3.html",
                                             "index.html", "new.html", "search-1.js", "site.css",
                                             "site.js", "site.svg"}));
  const std::string& index = site.files["index.html"];
  EXPECT_EQ(Occurrences(index, "<span class=\"c11\">Welcome</span>"), 1);
  // The unread area counts among the three areas but adds no files or bytes.
  EXPECT_EQ(Occurrences(index, "3 files, 4.5K in 3 areas"), 1);
  EXPECT_EQ(Occurrences(index, "2 files, 3.0K, 1 new, newest 2025-12-31"), 1);
  EXPECT_EQ(Occurrences(index, "The list could not be read."), 1);
  // GAME.ZIP is dated at the very start of the run, yet no "1 new" appears here, because its area
  // has NoNew set.
  EXPECT_EQ(Occurrences(index, "1 file, 1.5K, newest 2026-01-01"), 1);
  EXPECT_EQ(Occurrences(index, "data-parts=\"1\""), 1);

  const std::string& area = site.files["area-1.html"];
  // The id f1 is the entry's number in its area, and new.html links to it as area-1.html#f1. The
  // colour sequence has become a span, and the continuation follows after one blank.
  EXPECT_EQ(Occurrences(area,
                        "<li class=\"file\" id=\"f1\"><span class=\"n\">NEW.ZIP</span><span "
                        "class=\"s\" title=\"1536 bytes\">1.5K</span><span "
                        "class=\"d\">2025-12-31</span><div class=\"t\"><span class=\"b "
                        "new\">new</span><span class=\"c1\">red</span> tool second "
                        "line</div></li>"),
            1);
  EXPECT_EQ(Occurrences(area, "<span class=\"b new\">"), 1);
  EXPECT_EQ(Occurrences(site.files["area-2.html"], "This area's list could not be read."), 1);
  EXPECT_EQ(Occurrences(site.files["area-3.html"], "<span class=\"b new\">"), 0);

  const std::string& fresh = site.files["new.html"];
  EXPECT_EQ(Occurrences(fresh, "<li class=\"file\">"), 1);
  EXPECT_EQ(Occurrences(fresh, "in <a href=\"area-1.html#f1\">Utilities</a>"), 1);
  // Each row holds the area, the page within the area, the entry's number in the area and the
  // name. Area 2 was not read and has no rows.
  EXPECT_EQ(
      site.files["search-1.js"],
      "orbilexNames([\n[1,1,1,\"NEW.ZIP\"],\n[1,1,2,\"OLD.ZIP\"],\n[3,1,1,\"GAME.ZIP\"]\n]);\n");
}

// With the default settings A1, three days old, is listed and B3, eight days old, is not. B2 is
// dated a day after the run and still comes first. A2, A3 and B1 share one time and keep the order
// in which they were fed.
TEST(SiteWriterTest, NewFilesGoNewestFirstEqualTimesInAreaAndListOrder) {
  std::vector<TestArea> areas(2);
  areas[0].files = {
      {"A1", kNow - 3 * kDay, "", {}}, {"A2", kNow - kDay, "", {}}, {"A3", kNow - kDay, "", {}}};
  areas[1].files = {
      {"B1", kNow - kDay, "", {}}, {"B2", kNow + kDay, "", {}}, {"B3", kNow - 8 * kDay, "", {}}};
  const std::string fresh = Site(areas).files["new.html"];
  std::vector<std::string> order;
  for (std::size_t at = fresh.find("class=\"n\">"); at != std::string::npos;
       at = fresh.find("class=\"n\">", at + 1)) {
    // The searched text is 10 characters long, so this is where the name begins; it runs up to the
    // next "<".
    const std::size_t from = at + 10;
    order.push_back(fresh.substr(from, fresh.find('<', from) - from));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"B2", "A2", "A3", "B1", "A1"}));
}

TEST(SiteWriterTest, DatesInTheLocalZoneAndNamesAsLinks) {
  std::vector<TestArea> areas(1);
  areas[0].slot.AreaTag = "util";
  areas[0].files = {{"A&B.ZIP", kNow - 3600, "", {}}};
  Settings settings;
  settings.HtmlFileUrl = "https://bbs.example/{tag}/{name}";
  // The file's time is 23:00 UTC on 31 December, which is 01:00 on 1 January at two hours east.
  // The name is encoded twice over, by different rules: "&" becomes %26 in the link and &amp; in
  // the visible text.
  MemorySite site = Site(areas, settings, 2 * 3600);
  EXPECT_EQ(
      Occurrences(site.files["area-1.html"],
                  "<a class=\"n\" href=\"https://bbs.example/util/A%26B.ZIP\">A&amp;B.ZIP</a>"),
      1);
  EXPECT_EQ(Occurrences(site.files["area-1.html"], "class=\"d\">2026-01-01<"), 1);
  MemorySite utc = Site(areas);
  EXPECT_EQ(Occurrences(utc.files["area-1.html"], "class=\"d\">2025-12-31<"), 1);
}

TEST(SiteWriterTest, ALongAreaSplitsAndAHugeDescriptionIsCutWithAMark) {
  std::vector<TestArea> areas(1);
  const std::vector<std::string> many(1000, std::string(200, 'w'));
  // Two full pages and five entries more. F3 alone brings 1000 lines of 200 characters; it has to
  // be cut for its page to stay within kPageLimit. The dates lie 30 days back, which keeps the
  // entries from counting as new.
  for (int i = 0; i < kItemsPerPage * 2 + 5; ++i) {
    areas[0].files.push_back({"F" + std::to_string(i), kNow - 30 * kDay, "d",
                              i == 3 ? many : std::vector<std::string>{}});
  }
  MemorySite site = Site(areas);
  ASSERT_EQ(site.files.count("area-1-3.html"), 1u);
  EXPECT_EQ(site.files.count("area-1-4.html"), 0u);
  EXPECT_EQ(Occurrences(site.files["area-1.html"], "(cut short)"), 1);
  for (const auto& [name, content] : site.files) EXPECT_LE(content.size(), kPageLimit) << name;
  // The search finds the last entry on the third page, under its number in the area.
  const std::string last = std::to_string(kItemsPerPage * 2 + 5);
  // Names count from F0 but entries from 1, so the last entry's name is one lower than its number.
  EXPECT_EQ(Occurrences(site.files["search-1.js"],
                        "[1,3," + last + ",\"F" + std::to_string(kItemsPerPage * 2 + 4) + "\"]"),
            1);
  EXPECT_EQ(Occurrences(site.files["area-1-3.html"], "id=\"f" + last + "\""), 1);
}

// Continuation lines flow on after the description; a line indented beyond the entry's least
// indent (the list's own layout) starts a line of its own and keeps the blanks it stands further
// in, also where the least indent is the list's alignment rather than the name field alone.
TEST(SiteWriterTest, ContinuationsFlowAndIndentedOnesKeepTheirLine) {
  const std::string keep2 = "<br><span class=\"keep\">  </span>";
  const struct {
    std::vector<std::string> continuations;
    std::string description;
  } cases[] = {
      {{}, "first"},
      {{"second", "third"}, "first second third"},
      {{"   aligned", "   alike"}, "first aligned alike"},
      {{"  menu", "    1. one", "    2. two", "  after"},
       "first menu" + keep2 + "1. one" + keep2 + "2. two after"},
      {{"    title", "  text"}, "first" + keep2 + "title text"},
      {{"  two", "", "    four"}, "first two " + keep2 + "four"},
      {{"  \x1b[31mred", "    on"}, "first <span class=\"c1\">red" + keep2 + "on</span>"},
  };
  // In the fourth case the least indent is 2, so "    1. one" stands 4 - 2 = 2 blanks further in.
  // In the fifth the least indent comes with the last line, so the layout can be settled only once
  // the whole entry is known. An empty line does not lower the least indent to 0, and a colour
  // stays open across a line break.
  for (const auto& c : cases) {
    std::vector<TestArea> areas(1);
    areas[0].files = {{"F.ZIP", kNow - 30 * kDay, "first", c.continuations}};
    EXPECT_EQ(Occurrences(Site(areas).files["area-1.html"],
                          "<div class=\"t\">" + c.description + "</div>"),
              1)
        << c.description;
  }
}

}  // namespace
}  // namespace orbilex
