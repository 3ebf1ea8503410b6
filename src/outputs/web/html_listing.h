#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/area_table.h"
#include "board/settings.h"
#include "outputs/web/html_text.h"
#include "outputs/web/text_out.h"
#include "scan/listing_sink.h"
#include "text/text_shaping.h"

namespace orbilex {

// The board as one self-contained HTML page in UTF-8: no script, no external resource, a
// Content-Security-Policy that forbids scripts, every text of lists, configuration and banner
// escaped. It shows what the listing shows: banner, index, each area's table of entries with
// their continuation lines and download times, area totals and footer, in the listing's
// colours when COLORS is on. An area whose list could not be opened has no entries, as in the
// listing, but keeps its section (its title and a line saying so), so that every link of the
// index lands somewhere.
class HtmlListing final : public ListingSink {
 public:
  HtmlListing(TextOut& out, const Settings& settings)
      : out_(out), settings_(settings), page_(BoardCodePage(settings)), banner_(page_) {}

  void BeginRun(const RunInfo& run) override;
  void Banner(std::string_view bytes) override;
  void Index(const AreaTable& areas) override;
  void BeginArea(const ScannedArea& area) override;
  void Entry(const ListedFile& file) override;
  void Continuation(std::string_view description, std::string_view, std::size_t) override;
  void EndArea(const ScannedArea& area, const AreaTotals& totals) override;
  void EndRun() override;

 private:
  void EndBanner();
  void EndFile();
  // A text of the board trimmed, as HTML.
  std::string Shown(std::string_view text) const { return HtmlText(TrimView(text), page_); }
  void Write() {
    out_.Write(html_);
    html_.clear();
  }

  TextOut& out_;
  const Settings& settings_;
  const CodePage& page_;  // of the board's texts
  std::string footer_;
  BannerText banner_;
  bool banner_open_ = false;
  bool file_open_ = false;
  std::uint64_t pending_size_ = 0;
  AreaTotals board_;  // every area's totals, for the board's (SHOWBYTESBOARD)
  std::string html_;  // what goes out next, reused
};

}  // namespace orbilex
