#pragma once

#include "scan/listing_sink.h"

namespace orbilex {

// Tells, from the events every output gets, whether any area of the run could be listed, and the
// DOS code of the last area whose list could not be opened.
class ListedAreas final : public ListingSink {
 public:
  // Areas were configured and not one list opened: a new listing would hold nothing of the board.
  bool NoneListed() const { return areas_ > 0 && listed_ == 0; }
  int LastError() const { return last_error_; }

  void BeginRun(const RunInfo&) override {}
  void Banner(std::string_view) override {}
  void Index(const AreaTable&) override {}
  void BeginArea(const ScannedArea& area) override {
    ++areas_;
    if (area.Listed()) {
      ++listed_;
    } else {
      last_error_ = area.open_error;
    }
  }
  void Entry(const ListedFile&) override {}
  void Continuation(std::string_view, std::string_view, std::size_t) override {}
  void EndArea(const ScannedArea&, const AreaTotals&) override {}
  void EndRun() override {}

 private:
  int areas_ = 0;
  int listed_ = 0;
  int last_error_ = 0;
};

}  // namespace orbilex
