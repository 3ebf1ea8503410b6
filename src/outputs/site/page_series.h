#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "outputs/site/site_files.h"

namespace orbilex {

// The most a page may hold: every file of the site stays under it.
inline constexpr std::size_t kPageLimit = 1024 * 1024;
// The most items of a list on one page; a longer list goes on over numbered pages. 250 entries
// keep a page's first paint and blocking time within Lighthouse's best marks on a phone over a
// plain server that does not compress (scripts/lighthouse-site.sh).
inline constexpr int kItemsPerPage = 250;

// What a page of a series shows around its list.
struct PageFrame {
  std::string title;       // the <title>, as HTML text
  std::string top;         // after the site's links: heading, totals, tools
  std::string first_top;   // before top on the first page alone (the index's banner)
  std::string list_class;  // of the <ul>
  std::string empty;       // shown instead of an empty list
  std::string footer;      // the page's last line
};

// A list of items (entries, areas) over pages named base.html, base-2.html, ...: a page takes
// at most kItemsPerPage items and stays under kPageLimit, with links to the previous and the
// next page. A page is written once the next item shows that another follows, or at Finish.
class PageSeries {
 public:
  PageSeries(SiteFiles& files, std::string base, PageFrame frame);

  // The page the next item lands on, and its place there (from 1).
  struct Place {
    int page = 1;
    int item = 1;
  };
  Place Add(std::string_view item);
  // Writes the last page (a page saying the list is empty when it had no item); the page count.
  int Finish();

  // The name of page n of a series.
  static std::string PageName(std::string_view base, int page);

 private:
  void Write(bool last);
  std::size_t Room() const;  // for the items of the page being filled

  SiteFiles& files_;
  std::string base_;
  PageFrame frame_;
  std::string body_;
  int page_ = 1;
  int items_ = 0;  // on the page being filled
  std::size_t room_ = 0;
};

// The parts every page of the site shares.
std::string PageStart(std::string_view title);
std::string PageEnd(std::string_view footer);

}  // namespace orbilex
