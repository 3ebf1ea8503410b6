#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "board/area_table.h"
#include "scan/scanned_area.h"

namespace orbilex {

// What every output of a run knows about the run itself.
struct RunInfo {
  std::string_view generator;  // the program's name
  std::string_view version;
  std::string_view footer;   // the line that ends the listing
  std::int64_t started = 0;  // the run's "now", seconds since 1970-01-01 UTC
  // A moment in seconds since 1970-01-01 UTC as the host's local time shows it, in seconds since
  // 1970-01-01 local time (a DOS directory's file dates are local); none: UTC.
  std::function<std::int64_t(std::int64_t)> local_time;

  std::int64_t LocalTime(std::int64_t utc) const { return local_time ? local_time(utc) : utc; }
};

// An output of the run. The scan reads each list once and hands every output the same events in
// this order: BeginRun, Banner (the banner's bytes, in blocks), Index, then per area BeginArea,
// Entry and its Continuation lines for each listed file, EndArea, and EndRun. An area whose list
// could not be opened gets BeginArea and EndArea alone, with its open error set. Texts are code
// page 437 bytes: each output encodes them in its own way.
class ListingSink {
 public:
  virtual ~ListingSink() = default;

  virtual void BeginRun(const RunInfo& run) = 0;
  virtual void Banner(std::string_view bytes) = 0;
  virtual void Index(const AreaTable& areas) = 0;
  virtual void BeginArea(const ScannedArea& area) = 0;
  virtual void Entry(const ListedFile& file) = 0;
  // A further line of the description of the file of the last Entry, prepared like it; as_written
  // like the entry's description_as_written (JSONFORMAT 2 only). indent: the blanks the line's
  // text stood behind in the list beyond its 12-column name field (the list's layout; the text
  // itself is trimmed).
  virtual void Continuation(std::string_view description, std::string_view as_written,
                            std::size_t indent) = 0;
  virtual void EndArea(const ScannedArea& area, const AreaTotals& totals) = 0;
  virtual void EndRun() = 0;
};

// Every output the run writes, fed in the order they were added.
class ListingSinks final : public ListingSink {
 public:
  void Add(ListingSink& sink) { sinks_.push_back(&sink); }

  void BeginRun(const RunInfo& run) override {
    for (ListingSink* s : sinks_) s->BeginRun(run);
  }
  void Banner(std::string_view bytes) override {
    for (ListingSink* s : sinks_) s->Banner(bytes);
  }
  void Index(const AreaTable& areas) override {
    for (ListingSink* s : sinks_) s->Index(areas);
  }
  void BeginArea(const ScannedArea& area) override {
    for (ListingSink* s : sinks_) s->BeginArea(area);
  }
  void Entry(const ListedFile& file) override {
    for (ListingSink* s : sinks_) s->Entry(file);
  }
  void Continuation(std::string_view description, std::string_view as_written,
                    std::size_t indent) override {
    for (ListingSink* s : sinks_) s->Continuation(description, as_written, indent);
  }
  void EndArea(const ScannedArea& area, const AreaTotals& totals) override {
    for (ListingSink* s : sinks_) s->EndArea(area, totals);
  }
  void EndRun() override {
    for (ListingSink* s : sinks_) s->EndRun();
  }

 private:
  std::vector<ListingSink*> sinks_;
};

}  // namespace orbilex
