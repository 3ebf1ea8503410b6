#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "board/area_table.h"
#include "board/settings.h"
#include "dos/text_file.h"
#include "scan/listing_sink.h"
#include "scan/scanned_area.h"

namespace orbilex {

// The area blocks of a code page 437 listing: each block's header, its entries with their
// continuation and time lines, and its totals, written into out as they come; the board's
// totals add up what the blocks held.
class AreaBlocks {
 public:
  AreaBlocks(OutputFile& out, const Settings& settings, const AreaTable& areas)
      : out_(out), settings_(settings), areas_(areas) {}

  // The run's local time, for the files' dates, and its footer line.
  void BeginRun(const RunInfo& run);
  // Opens the block of the area numbered area_number with its header.
  void Begin(int area_number);
  void Entry(const ListedFile& file);
  // A further description line of the file of the last Entry.
  void Continuation(std::string_view description);
  // Closes the block with the last file's time line and the block's totals.
  void End(const AreaTotals& totals);

  // The totals boxes read "<files> NEWSTRING1 <bytes> NEWSTRING2" (the new-files listing, once
  // either text is set).
  void UseNewStrings() { new_strings_ = true; }
  // The text of a totals box for files and bytes: the area's, or with board the board's.
  Text TotalsText(const AreaTotals& totals, bool board) const;

  // What every block so far held.
  const AreaTotals& board() const { return board_; }
  // The line that ends the listing: the run's footer, with SHOWRUNDATE the run's time after it.
  std::string_view footer() const { return footer_; }

 private:
  // A listed file's time line follows its last continuation line.
  void EndFile();

  OutputFile& out_;
  const Settings& settings_;
  const AreaTable& areas_;
  bool time_line_pending_ = false;
  std::uint64_t pending_size_ = 0;
  AreaTotals board_;
  std::function<std::int64_t(std::int64_t)> local_time_;
  std::string footer_;
  bool new_strings_ = false;
};

// What ends a listing after its last block: the board's totals box (SHOWBYTESBOARD), then the
// footer line after two empty lines; with COLORS on the colours are reset before those.
void WriteListingEnd(OutputFile& out, const Settings& settings, const AreaBlocks& blocks);

}  // namespace orbilex
