#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "board/area_table.h"
#include "board/settings.h"
#include "dos/text_file.h"
#include "outputs/cp437/area_blocks.h"
#include "scan/listing_sink.h"
#include "scan/new_file_rule.h"

namespace orbilex {

class Dos;

// The new-files listing (NEWFNAME): the layout and settings of the all-files listing, holding
// only the files modified within NEWDAYS days before the run's start (files dated later count
// as new), in list order, each with its continuation and time lines. An area without a new file
// is left out entirely: no block, no index row.
//
// Which areas the index names is known only after the last area, so while the scan runs the
// blocks go to a scratch file beside the listing; at the end the index follows the banner, and
// the blocks, the board's totals of the new files and the footer follow the index. Memory stays
// bounded by the write buffers whatever the board holds.
class NewFilesListing final : public ListingSink {
 public:
  NewFilesListing(Dos& dos, const Settings& settings, const AreaTable& areas);

  void BeginRun(const RunInfo& run) override;
  void Banner(std::string_view bytes) override { out_.WriteBytes(bytes); }
  void Index(const AreaTable& areas) override;
  void BeginArea(const AreaModel& area) override;
  void Entry(const ListedFile& file) override;
  void Continuation(std::string_view description) override;
  void EndArea(const AreaModel& area, const AreaTotals& totals) override;
  void EndRun() override;

  // The new files listed and the number of areas they lie in.
  std::int64_t files() const { return blocks_.board().files; }
  std::size_t areas() const { return listed_areas_.size(); }

 private:
  Dos& dos_;
  const Settings& settings_;
  const AreaTable& areas_;
  OutputFile out_;
  OutputFile blocks_file_;  // the scratch file of the area blocks
  AreaBlocks blocks_;
  NewFileRule rule_;
  bool area_left_out_ = false;
  bool block_open_ = false;
  bool file_is_new_ = false;  // the file of the last Entry; its continuation lines follow it
  int area_number_ = 0;
  AreaTotals area_totals_;
  std::vector<int> listed_areas_;
};

}  // namespace orbilex
