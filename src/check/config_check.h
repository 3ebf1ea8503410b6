#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/area_table.h"
#include "board/reading_observer.h"
#include "check/check_report.h"

namespace orbilex {

// The keyword nearest to word, when one is close enough to be a slip of the keyboard (a letter
// missing, extra, wrong or two letters swapped); empty otherwise.
std::string_view NearestKeyword(std::string_view word);

// The file and line that define an area (its AREAPATH line, or where the control file begins
// it), for the findings about it.
struct DefiningLine {
  std::string file;
  int line = 0;  // 0: no line
};

// Watches the configuration being read and reports what a run would pass by in silence or
// stop at: lines cut to 255 characters, unknown keywords, tabs after keywords, switches not given
// ON, numbers and colours that are not, texts cut to their width, missing arguments (also in the
// area control file), areas past the table's capacity, AREAPATH and AREANAME counts that differ,
// and AREAPATH and AREANAME lines that the areas of AREAFROMCTL replace; and it notes each area
// that the import leaves out, with the reason.
class ConfigCheck final : public ReadingObserver {
 public:
  explicit ConfigCheck(CheckReport& report) : report_(report) {}

  void Opened(std::string_view name) override { file_ = name; }
  void Line(int number, std::string_view line, std::size_t length, bool areas_from_ctl) override;
  void MissingArgument(std::string_view file, int line, std::string_view keyword) override;
  void AreaPastCapacity(int capacity) override;
  void Remark(std::string_view kind, std::string_view text) override { Report(kind, text); }
  void TreeRead() override { tree_read_ = true; }
  void AreaDefined(int area_number) override { area_lines_[area_number] = number_; }
  void ImportingAreas(std::string_view ctl_path) override;
  void AreaImported(int area_number, int line) override { area_lines_[area_number] = line; }
  // A note, no finding: leaving an area out is what the exclusions are for.
  void AreaLeftOut(const ControlFileArea& record, LeftOutReason reason) override;

  // After the reading, with the table it filled.
  void Finish(const AreaTable& areas);
  DefiningLine DefiningLineOf(int area_number) const;
  // The configuration file as it was opened.
  std::string_view file() const { return file_; }
  // The area control file the areas were imported from; empty when none was.
  std::string_view ControlFile() const { return imported_ ? std::string_view(ctl_path_) : ""; }
  // The last line where keyword was given its argument; 0 when none was.
  int LineOf(std::string_view keyword) const;

 private:
  void Report(std::string_view kind, std::string_view text) {
    report_.Finding(kind, file_, number_, text);
  }
  void CheckArgument(std::string_view keyword, std::string_view line);
  // The areas come from the control file from the current line on: the AREAPATH and AREANAME
  // lines before it are overwritten by the import.
  void ControlFileNamed();

  CheckReport& report_;
  std::string file_;
  int number_ = 0;
  std::string keyword_;  // of the current line
  bool past_capacity_reported_ = false;
  bool tree_read_ = false;  // its areas are no AREAPATH lines: the counts do not pair
  bool imported_ = false;
  int ctl_line_ = 0;  // the AREAFROMCTL line that turned the import on
  // The AREAPATH and AREANAME lines with an argument before it: line and keyword.
  std::vector<std::pair<int, std::string>> area_keyword_lines_;
  std::string ctl_path_;
  // Area number to the line that made it: its AREAPATH, or where the control file began it.
  std::map<int, int> area_lines_;
  std::map<std::string, int, std::less<>> keyword_lines_;
};

}  // namespace orbilex
