#pragma once

#include <string_view>

#include "board/area_table.h"
#include "board/settings.h"
#include "dos/text_file.h"
#include "outputs/cp437/area_blocks.h"
#include "scan/listing_sink.h"

namespace orbilex {

// The all-files listing in code page 437 with CR LF: banner, index, one framed block per area
// with its entries, time lines and totals, the board's totals and the footer, written into out
// as they come.
class AllFilesListing final : public ListingSink {
 public:
  AllFilesListing(OutputFile& out, const Settings& settings, const AreaTable& areas)
      : out_(out), settings_(settings), blocks_(out, settings, areas) {}

  void BeginRun(const RunInfo& run) override { blocks_.BeginRun(run); }
  void Banner(std::string_view bytes) override { out_.WriteBytes(bytes); }
  void Index(const AreaTable& areas) override;
  void BeginArea(const ScannedArea& area) override;
  void Entry(const ListedFile& file) override { blocks_.Entry(file); }
  void Continuation(std::string_view description, std::string_view, std::size_t) override {
    blocks_.Continuation(description);
  }
  void EndArea(const ScannedArea& area, const AreaTotals& totals) override;
  void EndRun() override { WriteListingEnd(out_, settings_, blocks_); }

 private:
  OutputFile& out_;
  const Settings& settings_;
  AreaBlocks blocks_;
};

}  // namespace orbilex
