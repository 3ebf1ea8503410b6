/*
 * Feeds list items into a PageSeries over a site kept in memory and then reads the finished pages
 * back. Add places the items one by one, and Finish returns the number of pages, which must equal
 * the number of files written. The checks cover the split by count and by size, the links between
 * neighbouring pages and the file names.
 */
#include "outputs/site/page_series.h"

#include <gtest/gtest.h>

#include <string>

#include "memory_site.h"

namespace orbilex {
namespace {

using testing::MemorySite;
using testing::Occurrences;

PageFrame TestFrame() {
  PageFrame frame;
  frame.title = "T";
  frame.top = "<h1>T</h1>\n";
  frame.first_top = "<pre>first</pre>\n";
  frame.list_class = "list";
  frame.empty = "<p>none</p>\n";
  frame.footer = "foot";
  return frame;
}

TEST(PageSeriesTest, ItemsGoOverNumberedPagesLinkedBothWays) {
  struct Case {
    int items;
    std::size_t item_size;
    int pages;
  };
  // Either limit starts a new page. The last row stays far below kItemsPerPage and splits by size
  // alone: 40 items at about 16 a page make 2.5, hence three pages.
  const Case cases[] = {
      {0, 10, 1},
      {1, 10, 1},
      {kItemsPerPage, 10, 1},
      {kItemsPerPage + 1, 10, 2},
      {2 * kItemsPerPage + 1, 10, 3},
      {40, 60 * 1024, 3},  // about 16 items of 60 KiB fill a page of 1 MiB
  };
  for (const Case& c : cases) {
    MemorySite site;
    PageSeries series(site, "area-7", TestFrame());
    int last_page = 0;
    for (int i = 0; i < c.items; ++i) {
      const PageSeries::Place place = series.Add("<li>" + std::string(c.item_size, 'x') + "</li>");
      // Add names the page at once, so a caller can link to an item before the series is finished.
      // The number may stay or grow, but not fall.
      EXPECT_GE(place.page, last_page);
      last_page = place.page;
    }
    EXPECT_EQ(series.Finish(), c.pages) << c.items;
    ASSERT_EQ(site.files.size(), static_cast<std::size_t>(c.pages));
    int items = 0;
    for (int p = 1; p <= c.pages; ++p) {
      const std::string name = PageSeries::PageName("area-7", p);
      ASSERT_EQ(site.files.count(name), 1u) << name;
      const std::string& html = site.files[name];
      EXPECT_LE(html.size(), kPageLimit);
      items += Occurrences(html, "<li>");
      EXPECT_EQ(Occurrences(html, "<pre>first</pre>"), p == 1 ? 1 : 0);
      // Each neighbour is linked twice on a page, and the first and last pages have no link past
      // the end.
      EXPECT_EQ(Occurrences(html, "rel=\"prev\" href=\"" + PageSeries::PageName("area-7", p - 1)),
                p > 1 ? 2 : 0);
      EXPECT_EQ(Occurrences(html, "rel=\"next\" href=\"" + PageSeries::PageName("area-7", p + 1)),
                p < c.pages ? 2 : 0);
      EXPECT_EQ(Occurrences(html, "<p>none</p>"), c.items == 0 ? 1 : 0);
    }
    EXPECT_EQ(items, c.items);
  }
}

TEST(PageSeriesTest, NamesComeFromTheBaseAndThePageNumber) {
  EXPECT_EQ(PageSeries::PageName("area-7", 1), "area-7.html");
  EXPECT_EQ(PageSeries::PageName("area-7", 2), "area-7-2.html");
  EXPECT_EQ(PageSeries::PageName("new", 12), "new-12.html");
}

}  // namespace
}  // namespace orbilex
