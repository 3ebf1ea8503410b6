#pragma once

#include <cstdint>
#include <string_view>

#include "areas/area_table.h"
#include "config/settings.h"
#include "listing/listing_sink.h"
#include "platform/text_file.h"

namespace orbilex {

// The all-files listing in code page 437 with CR LF: banner, index, one framed block per area
// with its entries, time lines and totals, and the footer, written into out as they come.
class AllFilesListing final : public ListingSink {
 public:
  AllFilesListing(OutputFile& out, const Settings& settings, const AreaTable& areas)
      : out_(out), settings_(settings), areas_(areas) {}

  void BeginRun(const RunInfo& run) override { footer_ = run.footer; }
  void Banner(std::string_view bytes) override { out_.WriteBytes(bytes); }
  void Index(const AreaTable& areas) override;
  void BeginArea(const AreaModel& area) override;
  void Entry(const ListedFile& file) override;
  void Continuation(std::string_view description) override;
  void EndArea(const AreaModel& area, const AreaTotals& totals) override;
  void EndRun() override;

 private:
  // A listed file's time line follows its last continuation line.
  void EndFile();

  OutputFile& out_;
  const Settings& settings_;
  const AreaTable& areas_;
  std::string_view footer_;
  bool time_line_pending_ = false;
  std::uint64_t pending_size_ = 0;
};

}  // namespace orbilex
