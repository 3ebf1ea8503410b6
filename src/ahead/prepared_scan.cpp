#include "ahead/prepared_scan.h"

#include "dos/dos.h"

namespace orbilex {

PreparedScan::PreparedScan(Dos& dos, AreaPool& pool, const Settings& settings,
                           const AreaTable& areas, int k)
    : dos_(dos), pool_(pool), settings_(settings), areas_(areas), k_(k) {
  AreaPool::Opened opened = pool.WaitOpened(dos, k);
  if (opened.handed_over) {
    own_.emplace(dos, settings, areas, k);
  } else {
    area_ = std::move(opened.area);
    open_status_ = opened.open_status;
  }
}

void PreparedScan::Skip(int code) {
  if (own_) {
    own_->Skip(code);
  } else {
    area_.open_error = code;
  }
}

bool PreparedScan::AtEnd() {
  if (own_) return own_->AtEnd();
  while (chunk_.Done(cursor_)) {
    if (at_end_) {
      if (ended_.given_back) {
        TakeOver(*ended_.given_back);
        return dos_.Stopped() || own_->AtEnd();
      }
      if (ended_.stop) dos_.Halt(*ended_.stop);
      return true;
    }
    cursor_ = {};
    if (!pool_.NextChunk(dos_, k_, chunk_, ended_)) {
      chunk_ = LineChunk();
      at_end_ = true;
      totals_ = ended_.totals;
    }
  }
  return false;
}

ScanLine PreparedScan::ReadLine() {
  if (own_) return own_->ReadLine();
  if (!chunk_.Done(cursor_)) return chunk_.Read(cursor_);
  return {};  // read past the end, which AtEnd told: AreaScan gives the empty line there
}

void PreparedScan::TakeOver(const ScanPosition& at) {
  own_.emplace(dos_, settings_, areas_, k_);
  // The list opened a moment ago: one that no longer opens, or is shorter now, cannot be read.
  if (own_->Open() != 0 || !own_->SkipTo(at)) {
    dos_.FatalStop(dos::kReadFault, "read failed", area_.list_path);
  }
}

}  // namespace orbilex
