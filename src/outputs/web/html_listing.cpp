/*
 * Turns the calls of a listing into one HTML page, appending markup to html_ and calling Write
 * after each piece. The calls must follow the order of the page, since one leaves elements open
 * that a later one closes: the banner's pre stays open until the index, an area or the end of the
 * run, and an entry's row until the next entry or the end of its area. banner_open_ and file_open_
 * remember these, and board_ adds up the areas' totals for EndRun.
 */
#include "outputs/web/html_listing.h"

#include "outputs/cp437/area_frames.h"
#include "outputs/cp437/download_time.h"
#include "outputs/web/ansi_palette.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

// Nothing may load or run: only the page's own style sheet applies.
constexpr std::string_view kPolicy =
    "default-src 'none'; style-src 'unsafe-inline'; script-src 'none'; object-src 'none'; "
    "img-src 'none'; frame-src 'none'; base-uri 'none'; form-action 'none'";

// Borders name no colour, so they take the text colour of their element, and links inherit theirs;
// a colour rule added later thus recolours frame and text together. pre-wrap keeps runs of blanks
// in the download times, which HTML would otherwise fold into one.
constexpr std::string_view kStyle =
    "body{margin:0;padding:1em;background:#000;color:#aaa;"
    "font-family:\"DejaVu Sans Mono\",Consolas,\"Courier New\",monospace;font-size:15px;"
    "line-height:1.35}\n"
    "pre.banner{margin:0 0 1.5em;overflow-x:auto}\n"
    "nav,section{max-width:80em;margin:0 0 2em}\n"
    "h1,h2{font-size:1em;margin:0;padding:.3em .6em;border:3px double;text-align:center}\n"
    "nav ul{list-style:none;margin:0;padding:.3em .6em;border:3px double;border-top:0}\n"
    "a{color:inherit}\n"
    "table{border-collapse:collapse;width:100%}\n"
    "th{text-align:left;padding:.2em .6em;border-bottom:1px solid}\n"
    "td{vertical-align:top;padding:.15em .6em}\n"
    ".name{white-space:nowrap;width:14ch}\n"
    ".size{text-align:right;white-space:nowrap;width:11ch}\n"
    "td.desc{overflow-wrap:anywhere}\n"
    ".time{white-space:pre-wrap}\n"
    "p.totals{margin:.8em 0 0;padding:.2em .6em;border:1px solid;text-align:center}\n"
    "p.board{max-width:80em;margin:0 0 2em}\n"
    "p.unread{margin:0;padding:.3em .6em}\n"
    "footer{margin-top:2em}\n";

// For the selector td.size and the text 1;33 this adds
// td.size{color:#ffff55;background-color:#000000} and a line end.
void AppendColourRule(std::string& html, std::string_view selector, std::string_view sgr) {
  html.append(selector);
  html.push_back('{');
  html.append(CssOfSgr(sgr));
  html.append("}\n");
}

// A settings text as the page shows it: without the blanks that centre it in the listing.

}  // namespace

void HtmlListing::BeginRun(const RunInfo& run) {
  // Kept until EndRun, which is not given the run's texts.
  footer_ = HtmlText(run.footer, page_);
  const std::string title = Shown(settings_.IndexTitle);
  html_ =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"";
  html_.append(kPolicy);
  html_.append("\">\n<meta name=\"generator\" content=\"");
  AppendHtmlText(html_, run.generator, page_);
  html_.push_back(' ');
  AppendHtmlText(html_, run.version, page_);
  html_.append("\">\n<title>");
  // The fallback covers only the page's title; Index shows the same setting unchanged, even when
  // blank.
  html_.append(title.empty() || title == " " ? "File areas" : title);
  html_.append("</title>\n<style>\n");
  html_.append(kStyle);
  if (settings_.Colors) {
    AppendColourRule(html_, "nav", settings_.AreaIndexColor);
    AppendColourRule(html_, "h2,thead", settings_.AreaHeaderColor);
    AppendColourRule(html_, "td.name", settings_.FileNameColor);
    AppendColourRule(html_, "td.size", settings_.FileSizeColor);
    AppendColourRule(html_, "td.desc", settings_.FileCommentColor);
    AppendColourRule(html_, "p.totals", settings_.ShowBytesColor);
  }
  html_.append("</style>\n</head>\n<body>\n");
  Write();
}

void HtmlListing::Banner(std::string_view bytes) {
  // The banner comes in blocks, and only the first opens the element; a run without a banner gets
  // none.
  if (!banner_open_) {
    html_.append("<pre class=\"banner\">");
    banner_open_ = true;
  }
  banner_.Feed(bytes, html_);
  Write();
}

void HtmlListing::EndBanner() {
  if (!banner_open_) return;
  banner_.Finish(html_);
  html_.append("</pre>\n");
  banner_open_ = false;
  Write();
}

void HtmlListing::Index(const AreaTable& areas) {
  EndBanner();
  if (!settings_.BuildAreaIndex) return;
  html_.append("<nav aria-label=\"Areas\">\n<h1>");
  html_.append(Shown(settings_.IndexTitle));
  html_.append("</h1>\n<ul>\n");
  // Areas count from 1, and the link must match the id that BeginArea makes from area.number: area
  // 3 is #area-3 here and area-3 there.
  for (int k = 1; k <= areas.AreaCount(); ++k) {
    html_.append("<li><a href=\"#area-");
    html_.append(std::to_string(k));
    html_.append("\">");
    AppendHtmlText(html_, areas.Slot(k).AreaName, page_);
    html_.append("</a></li>\n");
  }
  html_.append("</ul>\n</nav>\n");
  Write();
}

void HtmlListing::BeginArea(const ScannedArea& area) {
  EndBanner();
  html_.append("<section id=\"area-");
  html_.append(std::to_string(area.number));
  html_.append("\">\n<h2>");
  html_.append(Shown(area.slot->AreaName));
  if (!area.Listed()) {
    // No entries and no totals, as in the listing; but the index's link lands on the area's
    // title and says why it is empty.
    html_.append(
        "</h2>\n<p class=\"unread\">This area's list could not be read.</p>\n</section>\n");
    Write();
    return;
  }
  html_.append("</h2>\n<table>\n<thead><tr><th scope=\"col\" class=\"name\">");
  html_.append(Shown(settings_.StrForFile));
  html_.append("</th><th scope=\"col\" class=\"size\">BYTES</th><th scope=\"col\">");
  html_.append(Shown(settings_.StrForDesc));
  html_.append("</th></tr></thead>\n<tbody>\n");
  Write();
}

void HtmlListing::Entry(const ListedFile& file) {
  // The row before this one is still open for continuation lines, and only the next entry or
  // EndArea tells that they are over.
  EndFile();
  html_.append("<tr><td class=\"name\">");
  AppendHtmlText(html_, file.name, page_);
  html_.append("</td><td class=\"size\">");
  html_.append(std::to_string(file.size));
  html_.append("</td><td class=\"desc\">");
  AppendHtmlText(html_, file.description, page_);
  Write();
  file_open_ = true;
  // EndFile needs the size for the download times, which come below the last description line.
  pending_size_ = file.size;
}

void HtmlListing::Continuation(std::string_view description, std::string_view, std::size_t) {
  // Without an open row, as before an area's first entry, there is no cell to hold the line, so it
  // is dropped.
  if (!file_open_) return;
  html_.append("<br>");
  AppendHtmlText(html_, description, page_);
  Write();
}

void HtmlListing::EndFile() {
  if (!file_open_) return;
  if (settings_.ShowEstimatedTime) {
    html_.append("<br><span class=\"time\">");
    html_.append(DownloadTimesText(pending_size_));
    html_.append("</span>");
  }
  html_.append("</td></tr>\n");
  Write();
  file_open_ = false;
}

void HtmlListing::EndArea(const ScannedArea& area, const AreaTotals& totals) {
  // BeginArea has closed the section of such an area already, and its totals stay out of the
  // board's.
  if (!area.Listed()) return;
  // The last row must end before the table does.
  EndFile();
  board_.files += totals.files;
  board_.bytes += totals.bytes;
  html_.append("</tbody>\n</table>\n");
  if (settings_.ShowBytesArea) {
    html_.append("<p class=\"totals\">");
    html_.append(Shown(AreaTotalsText(settings_, totals.files, totals.bytes)));
    html_.append("</p>\n");
  }
  html_.append("</section>\n");
  Write();
}

void HtmlListing::EndRun() {
  // The banner is still open here if neither Index nor BeginArea came after it.
  EndBanner();
  if (settings_.ShowBytesBoard) {
    html_.append("<p class=\"totals board\">");
    html_.append(Shown(BoardTotalsText(settings_, board_.files, board_.bytes)));
    html_.append("</p>\n");
  }
  html_.append("<footer>");
  html_.append(footer_);
  html_.append("</footer>\n</body>\n</html>\n");
  Write();
}

}  // namespace orbilex
