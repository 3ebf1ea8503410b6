#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/area_table.h"
#include "board/settings.h"
#include "outputs/site/ansi_html.h"
#include "outputs/site/page_series.h"
#include "outputs/site/site_files.h"
#include "scan/listing_sink.h"
#include "scan/new_file_rule.h"

namespace orbilex {

class Host;

// The board as a small static web site (HTMLDIR): index.html with the banner, the board's totals
// and every area; each area's entries over area-N.html, area-N-2.html, ...; the new files of
// the new-files rule over new.html, new-2.html, ..., newest first; the names of every file in
// search-1.js, ... for the index's search; the style sheet and the script. Pages are written as
// soon as they are complete: memory holds one page per list, the new files and the search part
// being filled. Every text is escaped; ANSI colour becomes the site's own colour classes.
class SiteWriter final : public ListingSink {
 public:
  // host tells the local time zone of the files' dates.
  SiteWriter(SiteFiles& files, const Settings& settings, Host& host);
  ~SiteWriter() override;

  void BeginRun(const RunInfo& run) override;
  void Banner(std::string_view bytes) override;
  void Index(const AreaTable& areas) override;
  void BeginArea(const ScannedArea& area) override;
  void Entry(const ListedFile& file) override;
  void Continuation(std::string_view description, std::string_view, std::size_t indent) override;
  void EndArea(const ScannedArea& area, const AreaTotals& totals) override;
  void EndRun() override;

 private:
  // What the index shows of an area.
  struct AreaSummary {
    int number = 0;
    std::string title;  // as HTML
    bool listed = false;
    std::int64_t files = 0;
    std::uint64_t bytes = 0;
    std::int64_t new_files = 0;
    std::optional<std::int64_t> newest;
  };
  // An entry of new.html, kept until the end: the newest go first.
  struct NewEntry {
    std::int64_t modified = 0;
    std::string html;
  };

  void EndBanner();
  void EndEntry();
  // The continuation lines as flowing text: each joined to the one before with a blank, except
  // a line indented beyond the entry's least indent, a layout of the list's own, which starts a
  // line of its own and keeps the blanks it stands further in.
  void AppendContinuations();
  void AddSearchName(int page, int item, std::string_view name);
  void WriteSearchPart();
  void WriteNewPages();
  void WriteIndex();
  PageFrame Frame(std::string title_html, std::string top) const;

  SiteFiles& files_;
  const Settings& settings_;
  const CodePage& page_;  // of the board's texts
  Host& host_;
  NewFileRule new_rule_;
  std::string footer_;

  // The banner as HTML, cut with a mark where it would not leave the index room.
  std::string banner_;
  std::string banner_held_;  // the last bytes, held back for the 0x1A rule
  AnsiHtml banner_colours_{page_, true};
  bool banner_open_ = false;
  bool banner_cut_ = false;

  std::vector<AreaSummary> areas_;
  std::unique_ptr<PageSeries> area_pages_;
  bool area_takes_part_ = false;
  const AreaDefinition* slot_ = nullptr;

  // The entry being gathered (its continuation lines may follow).
  bool entry_open_ = false;
  bool entry_new_ = false;
  bool entry_cut_ = false;
  std::int64_t entry_modified_ = 0;
  std::string entry_head_;  // name, size, date
  std::string entry_text_;  // badges and description
  // The entry's continuation lines as HTML one after the other, each line's end and indent.
  struct Continued {
    std::size_t end = 0;
    std::size_t indent = 0;
  };
  std::string continued_;
  std::vector<Continued> continued_lines_;
  std::string continued_tail_;  // the cut mark
  AnsiHtml entry_colours_{page_};
  std::string entry_name_;  // the stored name, for the search

  std::vector<NewEntry> new_entries_;
  std::string search_part_;
  int search_parts_ = 0;
  std::string html_;  // reused
};

}  // namespace orbilex
