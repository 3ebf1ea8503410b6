/*
 * Spreads a list of HTML items over numbered pages. Add collects items in body_ and writes a page
 * only when the next item does not fit, which is how Write knows whether to link to a next page;
 * Finish writes the last one. Frame texts and items go in unescaped, so the caller must pass
 * finished HTML.
 */
#include "outputs/site/page_series.h"

#include <utility>

namespace orbilex {
namespace {

// Only the site's own style sheet and script; nothing may load from elsewhere.
constexpr std::string_view kPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
    "object-src 'none'; base-uri 'none'; form-action 'none'";

// What a page holds besides its frame and items, with room to spare: the links to the other
// pages and the closing tags.
constexpr std::size_t kPageSpare = 4096;

void AppendLink(std::string& html, std::string_view rel, const std::string& href,
                std::string_view text) {
  html.append("<a rel=\"");
  html.append(rel);
  html.append("\" href=\"");
  html.append(href);
  html.append("\">");
  html.append(text);
  html.append("</a>");
}

}  // namespace

std::string PageStart(std::string_view title) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"";
  html.append(kPolicy);
  html.append("\">\n<title>");
  html.append(title);
  html.append(
      "</title>\n<link rel=\"icon\" href=\"site.svg\" type=\"image/svg+xml\">\n"
      "<link rel=\"stylesheet\" href=\"site.css\">\n"
      "<script src=\"site.js\" defer></script>\n</head>\n<body>\n<div class=\"page\">\n"
      "<header><nav aria-label=\"Site\"><a href=\"index.html\">All areas</a>"
      "<a href=\"new.html\">New files</a></nav></header>\n<main>\n");
  return html;
}

std::string PageEnd(std::string_view footer) {
  std::string html = "</main>\n<footer>";
  html.append(footer);
  html.append("</footer>\n</div>\n</body>\n</html>\n");
  return html;
}

// Room() reads frame_ and page_, so both must stay declared before room_ in the class: members are
// initialised in the order of declaration.
PageSeries::PageSeries(SiteFiles& files, std::string base, PageFrame frame)
    : files_(files), base_(std::move(base)), frame_(std::move(frame)), room_(Room()) {}

std::string PageSeries::PageName(std::string_view base, int page) {
  std::string name(base);
  if (page > 1) name += "-" + std::to_string(page);
  return name + ".html";
}

// The result depends on page_, since first_top takes room on page 1 alone, so it must be worked
// out again when page_ changes. A frame beyond the limit gives 0 instead of wrapping round.
std::size_t PageSeries::Room() const {
  const std::size_t frame = PageStart(frame_.title).size() + PageEnd(frame_.footer).size() +
                            frame_.top.size() + (page_ == 1 ? frame_.first_top.size() : 0) +
                            kPageSpare;
  return frame < kPageLimit ? kPageLimit - frame : 0;
}

PageSeries::Place PageSeries::Add(std::string_view item) {
  // The test for items_ > 0 gives an item larger than room_ a page of its own without writing an
  // empty page before it. With short items, the 251st starts page 2 and its place is {2, 1}.
  if (items_ > 0 && (items_ >= kItemsPerPage || body_.size() + item.size() > room_)) {
    Write(false);
    ++page_;
    items_ = 0;
    body_.clear();
    room_ = Room();
  }
  body_.append(item);
  ++items_;
  return {page_, items_};
}

// Call it once, after the last Add. Without items it still writes page 1, with the frame's empty
// text, and returns 1.
int PageSeries::Finish() {
  Write(true);
  return page_;
}

void PageSeries::Write(bool last) {
  std::string pager;
  // A list that fits on one page has no pager; page 1 gets one only when another page follows.
  if (page_ > 1 || !last) {
    pager = "<nav class=\"pager\" aria-label=\"Pages\">";
    if (page_ > 1) AppendLink(pager, "prev", PageName(base_, page_ - 1), "&larr; Previous page");
    pager.append("<span>Page ");
    pager.append(std::to_string(page_));
    pager.append("</span>");
    if (!last) AppendLink(pager, "next", PageName(base_, page_ + 1), "Next page &rarr;");
    pager.append("</nav>\n");
  }
  std::string html = PageStart(frame_.title);
  if (page_ == 1) html.append(frame_.first_top);
  html.append(frame_.top);
  html.append(pager);
  if (items_ == 0) {
    html.append(frame_.empty);
  } else {
    html.append("<ul class=\"");
    html.append(frame_.list_class);
    html.append("\">\n");
    html.append(body_);
    html.append("</ul>\n");
  }
  html.append(pager);
  html.append(PageEnd(frame_.footer));
  files_.Write(PageName(base_, page_), html);
}

}  // namespace orbilex
