#pragma once

#include <cstddef>
#include <optional>

#include "ahead/area_pool.h"
#include "ahead/line_chunk.h"
#include "board/area_table.h"
#include "board/settings.h"
#include "scan/area_scan.h"
#include "scan/scanned_area.h"

namespace orbilex {

class Dos;

// Area k as the helpers read it, with AreaScan's operations for the writer: the open status, the
// lines, the end and the close status that AreaScan gives, in the same order. A helper's reading
// that made a stop (a failed read) ends after the lines it handed over, and the end test there
// makes the same stop in the run, after everything the area gave before it, as AreaScan's would.
// A list that no helper read (a FIFO, or one given back) is read here, and one that a helper gave
// back after some of its lines is read on here from where those lines end.
class PreparedScan {
 public:
  PreparedScan(Dos& dos, AreaPool& pool, const Settings& settings, const AreaTable& areas, int k);
  // The writer is done with the area, whether it returned or the run ended.
  ~PreparedScan() { pool_.FinishArea(k_); }
  PreparedScan(const PreparedScan&) = delete;
  PreparedScan& operator=(const PreparedScan&) = delete;

  const ScannedArea& area() const { return own_ ? own_->area() : area_; }
  const AreaTotals& totals() const { return own_ ? own_->totals() : totals_; }

  int Open() { return own_ ? own_->Open() : open_status_; }
  void Skip(int code);
  bool AtEnd();
  ScanLine ReadLine();
  int Close() { return own_ ? own_->Close() : ended_.close_status; }

 private:
  // Reads the list on from at, where the lines that a helper handed over end.
  void TakeOver(const ScanPosition& at);

  Dos& dos_;
  AreaPool& pool_;
  const Settings& settings_;
  const AreaTable& areas_;
  const int k_;
  std::optional<AreaScan> own_;
  ScannedArea area_;
  int open_status_ = 0;
  AreaTotals totals_;
  LineChunk chunk_;
  LineChunk::Cursor cursor_;  // the next line of chunk_
  bool at_end_ = false;       // every chunk taken; ended_ holds how the lines ended
  AreaPool::Ended ended_;
};

}  // namespace orbilex
