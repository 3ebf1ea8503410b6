#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/area_table.h"
#include "board/settings.h"
#include "dos/text_file.h"
#include "scan/listing_sink.h"

// The listing check's properties of the further outputs that the same scan feeds: the JSON
// document, the HTML page and the new-files listing.
namespace orbilex::fuzz {

// What the check's own reading of one area's list found.
struct AreaCounts {
  bool listed = false;  // the list could be opened
  std::int64_t files = 0;
  std::uint64_t bytes = 0;
  std::int64_t continuations = 0;  // the continuation lines of the files found
};

// The document parses, holds every area in order with its files and counts as the check's own
// reading found them, every file marked new, and the board's totals their sums.
void CheckJsonDocument(std::string_view document, const std::vector<AreaCounts>& areas);

// Nothing from the data reaches the page unescaped: every "<" opens one of the page's own
// elements, every "&" an entity, no ">" stands outside a tag, and no control byte but tab, CR and
// LF is left; and the page holds as many sections, entries and line breaks as the areas ask for.
void CheckHtmlPage(std::string_view page, const Settings& settings,
                   const std::vector<AreaCounts>& areas);

// The scan's events of one run, kept to be fed once more to a listing of a selection of areas.
class EventLog final : public ListingSink {
 public:
  struct File {
    std::string name;
    std::uint64_t size = 0;
    std::int64_t modified = 0;
    std::string description;
    bool free_download = false;
    std::vector<std::string> continuations;
  };
  struct Area {
    ScannedArea model;
    AreaTotals totals;
    std::vector<File> files;
  };

  void BeginRun(const RunInfo&) override {}
  void Banner(std::string_view) override {}
  void Index(const AreaTable&) override {}
  void BeginArea(const ScannedArea& area) override { areas_.push_back({area, {}, {}}); }
  void Entry(const ListedFile& file) override {
    areas_.back().files.push_back({std::string(file.name),
                                   file.size,
                                   file.modified,
                                   std::string(file.description),
                                   file.free_download,
                                   {}});
  }
  void Continuation(std::string_view description, std::string_view, std::size_t) override {
    if (!areas_.back().files.empty()) {
      areas_.back().files.back().continuations.emplace_back(description);
    }
  }
  void EndArea(const ScannedArea&, const AreaTotals& totals) override {
    areas_.back().totals = totals;
  }
  void EndRun() override {}

  const std::vector<Area>& areas() const { return areas_; }

 private:
  std::vector<Area> areas_;
};

// Writes into out the whole all-files listing of a board that holds only the logged areas that
// listed a file (with_files), or no area at all: what a new-files listing of the run must be
// when every file is new, or none.
void WriteSelection(const EventLog& log, bool with_files, OutputFile& out, const Settings& settings,
                    const RunInfo& run);

}  // namespace orbilex::fuzz
