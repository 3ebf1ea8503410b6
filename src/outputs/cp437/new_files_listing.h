#pragma once

#include <cstdint>
#include <string>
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
// is left out entirely: no block, no index row. As a bulletin it may have its own index title
// (NEWTITLE), the days it covers after the banner (NEWRANGE), each area's files newest first
// (NEWSORT DATE) and its own totals text (NEWSTRING1, NEWSTRING2).
//
// Which areas the index names is known only after the last area, so while the scan runs the
// blocks go to a scratch file beside the listing; at the end the index follows the banner, and
// the blocks, the board's totals of the new files and the footer follow the index. Memory stays
// bounded by the write buffers whatever the board holds; newest first, an area's new files are
// held until its end.
class NewFilesListing final : public ListingSink {
 public:
  NewFilesListing(Dos& dos, const Settings& settings, const AreaTable& areas);

  void BeginRun(const RunInfo& run) override;
  void Banner(std::string_view bytes) override;
  void Index(const AreaTable& areas) override;
  void BeginArea(const ScannedArea& area) override;
  void Entry(const ListedFile& file) override;
  void Continuation(std::string_view description, std::string_view, std::size_t) override;
  void EndArea(const ScannedArea& area, const AreaTotals& totals) override;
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
  // The run's first and last day of new files, as NEWRANGE shows them.
  std::string first_day_;
  std::string run_day_;
  bool banner_line_open_ = false;  // the banner's last line has no line end
  // NEWSORT DATE: the area's new files, held until its end.
  struct HeldFile {
    std::string name;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::string description;
    bool free_download = false;
    std::vector<std::string> continuations;
  };
  std::vector<HeldFile> held_;

  void WriteFile(const ListedFile& file);
  void WriteHeldFiles();
};

}  // namespace orbilex
