#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "listing/listing_sink.h"
#include "platform/text_file.h"

namespace orbilex {

// Every configured area and every listed file as one UTF-8 JSON document, written as a stream:
// the document's frame here, each area's fields and each file object by the JSON library. A
// file object is written once its continuation lines are known; nothing else is held.
class JsonListing final : public ListingSink {
 public:
  explicit JsonListing(OutputFile& out) : out_(out) {}

  void BeginRun(const RunInfo& run) override;
  void Banner(std::string_view) override {}
  void Index(const AreaTable&) override {}
  void BeginArea(const AreaModel& area) override;
  void Entry(const ListedFile& file) override;
  void Continuation(std::string_view description) override;
  void EndArea(const AreaModel& area, const AreaTotals& totals) override;
  void EndRun() override;

 private:
  void EndFile();

  OutputFile& out_;
  bool first_area_ = true;
  bool first_file_ = true;
  bool file_open_ = false;
  bool first_continuation_ = true;
  std::int64_t areas_ = 0;
  std::int64_t files_ = 0;
  std::uint64_t bytes_ = 0;
  std::string text_;  // what goes out next, reused
};

}  // namespace orbilex
