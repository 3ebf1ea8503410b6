#pragma once

#include <string>
#include <string_view>

#include "scan/listing_sink.h"

namespace orbilex::testing {

// An output that records the scan's events as texts, one each: the found files, their
// continuation lines and the areas' ends as every recording test writes them; the other events,
// and where the texts go, are the test's.
class RecordingSinkBase : public ListingSink {
 public:
  void Entry(const ListedFile& file) override {
    Record("entry " + std::string(file.name) + " " + std::to_string(file.size) + " [" +
           std::string(file.description) + "]" + (file.free_download ? " free" : ""));
  }
  void Continuation(std::string_view description, std::string_view, std::size_t indent) override {
    Record("more [" + std::string(description) + "]" +
           (indent != 0 ? " indent " + std::to_string(indent) : ""));
  }
  void EndArea(const ScannedArea& area, const AreaTotals& totals) override {
    Record("end " + std::to_string(area.number) + " " + std::to_string(totals.files) + " " +
           std::to_string(totals.bytes));
  }

 protected:
  virtual void Record(std::string event) = 0;
};

}  // namespace orbilex::testing
