/*
 * Turns the calls of one listing run into HTML pages and search scripts, handed to SiteFiles by
 * name. An entry is gathered over Entry and its Continuation calls and goes out only when the next
 * entry, the area's end or the run's end shows that it is complete. It then goes to the area's
 * page series, to the search part and, if new, to new_entries_. The last element of areas_ is the
 * area at hand and collects its totals. The new pages and the index are written in EndRun, as they
 * need the figures of the whole board.
 */
#include "outputs/site/site_writer.h"

#include <algorithm>

#include "dos/text_file.h"
#include "host/host.h"
#include "outputs/site/entry_fields.h"
#include "outputs/site/file_url.h"
#include "outputs/site/site_assets.h"
#include "outputs/web/html_text.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

// The most an entry's badges and description take on a page: hundreds of continuation lines
// are cut there, with a mark, so that every entry fits a page.
constexpr std::size_t kEntryLimit = 64 * 1024;
// The most of the banner the index shows.
constexpr std::size_t kBannerLimit = 256 * 1024;
// The most names one search file holds (each file well under the site's page limit).
constexpr std::size_t kSearchPartLimit = 512 * 1024;

constexpr std::string_view kCutMark = "<span class=\"cut\">&hellip; (cut short)</span>";

// A title or settings text as plain HTML text: trimmed, escape sequences dropped.
std::string PlainHtml(std::string_view cp437, const CodePage& page) {
  std::string html;
  EscapeSplitter escapes(true);
  escapes.Split(
      TrimView(cp437), [&](std::string_view run) { AppendHtmlText(html, run, page); },
      [](std::string_view) {});
  // Trimmed a second time, since a blank that stood between an escape sequence and the text is at
  // the edge once the sequence is gone.
  return std::string(TrimView(html));
}

std::string AreaTitle(const AreaDefinition& area, int number, const CodePage& page) {
  std::string title = PlainHtml(area.AreaName, page);
  // The fallback keeps headings and links from being empty: area 7 without a name is shown as
  // "Area 7".
  return title.empty() ? "Area " + std::to_string(number) : title;
}

// A name as a JavaScript string literal: UTF-8, with quotes, backslashes and control bytes
// escaped.
void AppendScriptString(std::string& js, std::string_view cp437, const CodePage& page) {
  js.push_back('"');
  // The name is converted first and escaped byte by byte after that. Bytes from 0x80 up are parts
  // of UTF-8 characters and pass unchanged.
  for (const char c : Utf8Of(page, cp437)) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      js.push_back('\\');
      js.push_back(c);
    } else if (b < 0x20 || c == '<') {
      constexpr std::string_view kHex = "0123456789abcdef";
      js.append("\\u00");
      js.push_back(kHex[b >> 4]);
      js.push_back(kHex[b & 0x0F]);
    } else {
      js.push_back(c);
    }
  }
  js.push_back('"');
}

std::string Count(std::int64_t n, std::string_view one, std::string_view many) {
  // Only 1 takes the singular, so 0 gives "0 files".
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

constexpr std::string_view kFilterTools =
    "<p class=\"tools\"><label for=\"filter\">Filter this page</label>"
    "<input type=\"search\" id=\"filter\" autocomplete=\"off\"> "
    "<span id=\"filter-count\" class=\"muted\" aria-live=\"polite\"></span></p>\n";

}  // namespace

SiteWriter::SiteWriter(SiteFiles& files, const Settings& settings, Host& host)
    : files_(files), settings_(settings), page_(BoardCodePage(settings)), host_(host) {}

SiteWriter::~SiteWriter() = default;

// Copies footer_ as it stands, so BeginRun must have set it before a frame is made. The title is
// expected as HTML already.
PageFrame SiteWriter::Frame(std::string title_html, std::string top) const {
  PageFrame frame;
  frame.title = std::move(title_html);
  frame.top = std::move(top);
  frame.list_class = "list";
  frame.footer = footer_;
  return frame;
}

void SiteWriter::BeginRun(const RunInfo& run) {
  // The rule is tied to the start of the run, so one moment decides for every entry which files
  // are new, however long the run takes.
  new_rule_ = NewFileRule(settings_, run.started);
  footer_ = HtmlText(run.footer, page_);
  files_.Write("site.css", SiteStyle());
  files_.Write("site.js", SiteScript());
  files_.Write("site.svg", SiteIcon());
}

void SiteWriter::Banner(std::string_view bytes) {
  if (!banner_open_) {
    banner_ = "<pre class=\"banner\">";
    banner_open_ = true;
  }
  // As the listing does: a 0x1A among the banner's last bytes ends it.
  banner_held_.append(bytes);
  // The banner may come in several pieces, and which bytes are its last is known only in
  // EndBanner. So the last kEndOfFileWindow bytes wait here; a piece 10 bytes longer than the
  // window lets 10 bytes through.
  if (banner_held_.size() <= kEndOfFileWindow) return;
  const std::size_t ready = banner_held_.size() - kEndOfFileWindow;
  if (!banner_cut_) {
    banner_colours_.Append(std::string_view(banner_held_).substr(0, ready), banner_);
    // Tested after the append, so the HTML can pass the limit by what one call adds. Later bytes
    // are dropped, but the held ones are still trimmed below and do not pile up.
    if (banner_.size() > kBannerLimit) banner_cut_ = true;
  }
  banner_held_.erase(0, ready);
}

void SiteWriter::EndBanner() {
  // Index, BeginArea and EndRun all call this, whichever comes first after the banner; the later
  // calls end here.
  if (!banner_open_) return;
  banner_open_ = false;
  if (!banner_cut_) {
    const std::string_view held(banner_held_);
    // Without a 0x1A find gives npos, and substr then takes all the held bytes.
    banner_colours_.Append(held.substr(0, held.find(kCtrlZ)), banner_);
  }
  banner_held_.clear();
  banner_colours_.Close(banner_);
  if (banner_cut_) {
    banner_colours_.Reset(banner_);
    banner_.append("\n");
    banner_.append(kCutMark);
  }
  banner_.append("</pre>\n");
}

void SiteWriter::Index(const AreaTable& areas) {
  EndBanner();
  // Only makes room; BeginArea adds the areas one by one.
  areas_.reserve(static_cast<std::size_t>(areas.AreaCount()));
}

void SiteWriter::BeginArea(const ScannedArea& area) {
  EndBanner();
  AreaSummary& summary = areas_.emplace_back();
  summary.number = area.number;
  summary.title = AreaTitle(*area.slot, area.number, page_);
  summary.listed = area.Listed();
  // Only the pointer is kept, for the AreaTag in Entry's links, so the slot must outlive the
  // area's entries.
  slot_ = area.slot;
  area_takes_part_ = NewFileRule::AreaTakesPart(area);

  std::string top = "<h1>" + summary.title + "</h1>\n<p class=\"muted\">Area " +
                    std::to_string(area.number) + "</p>\n";
  // An area whose list could not be read still gets its page, because the index links to it, but
  // there is nothing on it to filter.
  if (area.Listed()) top.append(kFilterTools);
  PageFrame frame = Frame(summary.title, std::move(top));
  frame.empty = area.Listed() ? "<p>No file of this area's list is in its directory.</p>\n"
                              : "<p>This area's list could not be read.</p>\n";
  area_pages_ =
      std::make_unique<PageSeries>(files_, "area-" + std::to_string(area.number), std::move(frame));
}

void SiteWriter::Entry(const ListedFile& file) {
  // Must come before the count goes up: EndEntry takes the number of the entry before from
  // area.files.
  EndEntry();
  AreaSummary& area = areas_.back();
  ++area.files;
  area.bytes += file.size;
  entry_open_ = true;
  entry_cut_ = false;
  entry_modified_ = file.modified;
  entry_new_ = area_takes_part_ && new_rule_.IsNew(file);
  if (entry_new_) ++area.new_files;
  if (!area.newest || file.modified > *area.newest) area.newest = file.modified;
  entry_name_.assign(file.name);

  // The head is built apart from the text because continuation lines extend only the text.
  // EndEntry uses both twice, for the area's page and for new.html.
  entry_head_.clear();
  if (settings_.HtmlFileUrl.empty()) {
    entry_head_.append("<span class=\"n\">");
    AppendHtmlText(entry_head_, file.name, page_);
    entry_head_.append("</span>");
  } else {
    entry_head_.append("<a class=\"n\" href=\"");
    // The address goes through AppendHtmlText like the name, as it stands inside a quoted
    // attribute.
    AppendHtmlText(entry_head_,
                   FileUrl(settings_.HtmlFileUrl, area.number, slot_->AreaTag, file.name, page_),
                   page_);
    entry_head_.append("\">");
    AppendHtmlText(entry_head_, file.name, page_);
    entry_head_.append("</a>");
  }
  entry_head_.append("<span class=\"s\" title=\"");
  entry_head_.append(std::to_string(file.size));
  entry_head_.append(file.size == 1 ? " byte\">" : " bytes\">");
  entry_head_.append(SizeText(file.size));
  entry_head_.append("</span><span class=\"d\">");
  // The offset is asked for the file's own time, since a zone's offset can change over the year.
  entry_head_.append(DateText(file.modified, host_.LocalOffset(file.modified)));
  entry_head_.append("</span>");

  entry_text_ = "<div class=\"t\">";
  if (entry_new_) entry_text_.append("<span class=\"b new\">new</span>");
  if (file.free_download) entry_text_.append("<span class=\"b free\">free</span>");
  // One converter runs through the description and all continuation lines, so a colour set in one
  // line can carry on into the next. EndEntry closes it.
  entry_colours_.Reset(entry_text_);
  entry_colours_.Append(file.description, entry_text_);
}

void SiteWriter::Continuation(std::string_view description, std::string_view, std::size_t indent) {
  if (!entry_open_ || entry_cut_) return;
  // Counted as if joined with blanks: a line break costs a few bytes more, well within a page.
  if (entry_text_.size() + continued_.size() + continued_lines_.size() > kEntryLimit) {
    entry_colours_.Close(continued_tail_);
    continued_tail_.append(" ");
    continued_tail_.append(kCutMark);
    entry_cut_ = true;
    return;
  }
  entry_colours_.Append(description, continued_);
  // A line with no text has no indent to keep.
  continued_lines_.push_back({continued_.size(), description.empty() ? 0 : indent});
}

void SiteWriter::AppendContinuations() {
  // The first pass finds the least indent of the lines with text. With indents 30, 30 and 34 it is
  // 30: the first two lines flow on after a blank, and the third starts a new line with 4 blanks.
  // If no line has text, least stays at npos and no line is set off.
  std::size_t least = std::string::npos;
  std::size_t begin = 0;
  for (const Continued& line : continued_lines_) {
    if (line.end != begin) least = std::min(least, line.indent);
    begin = line.end;
  }
  begin = 0;
  for (const Continued& line : continued_lines_) {
    if (line.end != begin && line.indent > least) {
      entry_text_.append("<br><span class=\"keep\">");
      entry_text_.append(line.indent - least, kBlank);
      entry_text_.append("</span>");
    } else {
      entry_text_.push_back(' ');
    }
    // A line's text runs from the end of the line before to its own end in continued_.
    entry_text_.append(continued_, begin, line.end - begin);
    begin = line.end;
  }
  entry_text_.append(continued_tail_);
  continued_.clear();
  continued_lines_.clear();
  continued_tail_.clear();
}

void SiteWriter::EndEntry() {
  if (!entry_open_) return;
  entry_open_ = false;
  // The continuation lines go in before the colours are closed, as their markup may still rely on
  // a colour opened in the description.
  AppendContinuations();
  entry_colours_.Close(entry_text_);
  entry_text_.append("</div>");
  const AreaSummary& area = areas_.back();
  const std::string id = "f" + std::to_string(area.files);

  html_ = "<li class=\"file\" id=\"" + id + "\">";
  html_.append(entry_head_);
  html_.append(entry_text_);
  html_.append("</li>\n");
  // Add tells which page the entry landed on, which the search and the link from new.html need.
  // The 57th file of area 7, if on page 2, is linked as area-7-2.html#f57.
  const PageSeries::Place place = area_pages_->Add(html_);
  AddSearchName(place.page, static_cast<int>(area.files), entry_name_);

  if (entry_new_) {
    NewEntry& added = new_entries_.emplace_back();
    added.modified = entry_modified_;
    // This copy has no id: the new pages mix areas, and each area numbers its entries from f1.
    added.html = "<li class=\"file\">" + entry_head_ + entry_text_ +
                 "<span class=\"in\">in <a href=\"" +
                 PageSeries::PageName("area-" + std::to_string(area.number), place.page) + "#" +
                 id + "\">" + area.title + "</a></span></li>\n";
  }
}

void SiteWriter::EndArea(const ScannedArea&, const AreaTotals&) {
  // The last entry is still open here and must reach area_pages_ before the series is finished and
  // released.
  EndEntry();
  area_pages_->Finish();
  area_pages_.reset();
}

void SiteWriter::AddSearchName(int page, int item, std::string_view name) {
  // Tested before the name is added, so a part can pass the limit by one record. The first record
  // of a part opens the call to orbilexNames, later ones follow a comma; a record reads
  // [7,2,57,"GAME.ZIP"] for area, page, item and name.
  if (search_part_.size() > kSearchPartLimit) WriteSearchPart();
  search_part_.append(search_part_.empty() ? "orbilexNames([\n[" : ",\n[");
  search_part_.append(std::to_string(areas_.back().number));
  search_part_.push_back(',');
  search_part_.append(std::to_string(page));
  search_part_.push_back(',');
  search_part_.append(std::to_string(item));
  search_part_.push_back(',');
  AppendScriptString(search_part_, name, page_);
  search_part_.push_back(']');
}

void SiteWriter::WriteSearchPart() {
  // An empty part takes no number, so the files run from search-1.js without a gap, and a board
  // without files has none.
  if (search_part_.empty()) return;
  search_part_.append("\n]);\n");
  files_.Write("search-" + std::to_string(++search_parts_) + ".js", search_part_);
  search_part_.clear();
}

void SiteWriter::WriteNewPages() {
  // Newest first; files of one time in the order of the areas and their lists.
  std::stable_sort(new_entries_.begin(), new_entries_.end(),
                   [](const NewEntry& a, const NewEntry& b) { return a.modified > b.modified; });
  std::string top = "<h1>New files</h1>\n<p class=\"muted\">" +
                    Count(static_cast<std::int64_t>(new_entries_.size()), "file", "files") +
                    " of the last " + Count(settings_.NewDays, "day", "days") +
                    ", newest first</p>\n";
  top.append(kFilterTools);
  PageFrame frame = Frame("New files", std::move(top));
  frame.empty = "<p>No file is new.</p>\n";
  // The series is begun and finished even when no file is new, because the index links to new.html
  // in any case.
  PageSeries pages(files_, "new", std::move(frame));
  for (NewEntry& entry : new_entries_) {
    pages.Add(entry.html);
    // The swap frees the entry's text at once, where clear could keep its storage, so memory
    // shrinks as the pages go out.
    std::string().swap(entry.html);
  }
  pages.Finish();
  new_entries_.clear();
}

void SiteWriter::WriteIndex() {
  std::int64_t files = 0;
  std::uint64_t bytes = 0;
  std::int64_t new_files = 0;
  for (const AreaSummary& area : areas_) {
    files += area.files;
    bytes += area.bytes;
    new_files += area.new_files;
  }
  std::string title = PlainHtml(settings_.IndexTitle, page_);
  if (title.empty()) title = "File areas";
  std::string top = "<h1>" + title + "</h1>\n<p class=\"muted\">" + Count(files, "file", "files") +
                    ", " + SizeText(bytes) + " in " +
                    Count(static_cast<std::int64_t>(areas_.size()), "area", "areas") +
                    "; <a href=\"new.html\">" + Count(new_files, "new file", "new files") +
                    "</a> of the last " + Count(settings_.NewDays, "day", "days") + "</p>\n";
  top.append("<section class=\"tools\" aria-label=\"Search\" data-parts=\"");
  // Tells the script how many search files there are, so the last part must be written before the
  // index.
  top.append(std::to_string(search_parts_));
  top.append(
      "\"><label for=\"search\">Search every file name of the board</label>"
      "<input type=\"search\" id=\"search\" autocomplete=\"off\">"
      "<p id=\"search-status\" class=\"muted\" aria-live=\"polite\"></p>"
      "<ol id=\"search-hits\" class=\"hits\"></ol></section>\n<h2>Areas</h2>\n");
  top.append(kFilterTools);
  PageFrame frame = Frame(title, std::move(top));
  frame.first_top = banner_;
  frame.empty = "<p>The board has no area.</p>\n";
  PageSeries pages(files_, "index", std::move(frame));
  for (const AreaSummary& area : areas_) {
    // The title was made HTML in BeginArea and is not escaped again.
    html_ = "<li class=\"area\"><a href=\"area-" + std::to_string(area.number) +
            ".html\" data-area=\"" + std::to_string(area.number) + "\">" + area.title +
            "</a><span class=\"meta\">";
    if (!area.listed) {
      html_.append("The list could not be read.");
    } else {
      html_.append(Count(area.files, "file", "files"));
      html_.append(", ");
      html_.append(SizeText(area.bytes));
      if (area.new_files > 0) {
        html_.append(", ");
        html_.append(Count(area.new_files, "new", "new"));
      }
      // An area without files has no newest date, and its line ends after the size.
      if (area.newest) {
        html_.append(", newest ");
        html_.append(DateText(*area.newest, host_.LocalOffset(*area.newest)));
      }
    }
    html_.append("</span></li>\n");
    pages.Add(html_);
  }
  pages.Finish();
}

void SiteWriter::EndRun() {
  // The first two calls do nothing after a run with areas, but a board without any may still have
  // its banner open. The search parts go before the index, which states their number.
  EndBanner();
  EndEntry();
  WriteSearchPart();
  WriteNewPages();
  WriteIndex();
}

}  // namespace orbilex
