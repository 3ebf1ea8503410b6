#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/settings.h"
#include "outputs/web/text_out.h"
#include "scan/listing_sink.h"
#include "scan/new_file_rule.h"

namespace orbilex {

// Every configured area and every listed file as one UTF-8 JSON document, written as a stream:
// the document's frame and each file object here (a file object is written as it comes, its
// continuation lines after it), each area's fields and the totals by the JSON library. Nothing
// else is held.
class JsonListing final : public ListingSink {
 public:
  // With NEWFNAME set each file is marked new or not, and the totals count the new files too.
  JsonListing(TextOut& out, const Settings& settings);
  ~JsonListing() override;

  void BeginRun(const RunInfo& run) override;
  void Banner(std::string_view) override {}
  void Index(const AreaTable&) override {}
  void BeginArea(const ScannedArea& area) override;
  void Entry(const ListedFile& file) override;
  void Continuation(std::string_view description, std::string_view as_written,
                    std::size_t) override;
  void EndArea(const ScannedArea& area, const AreaTotals& totals) override;
  void EndRun() override;

 private:
  void EndFile();
  void AppendHostPath(std::string& text, std::string_view name) const;

  TextOut& out_;
  bool marks_new_;
  const Settings& settings_;
  bool format2_;          // JSONFORMAT 2
  const CodePage& page_;  // of the board's texts
  NewFileRule new_rule_;
  bool area_takes_part_ = false;
  std::int64_t new_files_ = 0;
  std::uint64_t new_bytes_ = 0;
  std::string text_;  // what goes out next, reused
  bool first_area_ = true;
  bool first_file_ = true;
  bool file_open_ = false;
  bool first_continuation_ = true;
  // Format 2: the open file's continuation lines as written, as JSON array items.
  std::string continuation_as_written_;
  std::int64_t areas_ = 0;
  std::int64_t files_ = 0;
  std::uint64_t bytes_ = 0;
  // Format 2: the area's directory on this host, and the counts of the area and of the board.
  std::string host_directory_;
  std::int64_t area_new_files_ = 0;
  std::int64_t missing_ = 0;
  std::int64_t unlisted_ = 0;
  std::int64_t all_new_files_ = 0;
};

}  // namespace orbilex
