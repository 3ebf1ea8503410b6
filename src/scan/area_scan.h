#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "board/area_table.h"
#include "board/settings.h"
#include "dos/dos.h"
#include "dos/text_file.h"
#include "scan/description.h"
#include "scan/list_line.h"
#include "scan/scanned_area.h"

namespace orbilex {

// What one line of an area's list gave.
struct ScanLine {
  enum class Kind {
    kSkipped,       // a name line whose file is missing, or a continuation of such a line
    kEntry,         // a name line whose file the directory holds
    kContinuation,  // a further description line of the file listed last
  };
  Kind kind = Kind::kSkipped;
  ListedFile file;                // kEntry
  std::string_view continuation;  // kContinuation, prepared like a description
  // kContinuation, JSONFORMAT 2: the line as the list (or FILE_ID.DIZ) has it; empty otherwise.
  std::string_view continuation_as_written;
  // kContinuation: the blanks its text stood behind, beyond the list's 12-column name field (a
  // description line of an archive: all its leading blanks).
  std::size_t continuation_indent = 0;
};

// Where a reading of an area's list is: the lines read (the unlisted files' lines after the
// list's count on).
struct ScanPosition {
  std::size_t reads = 0;
};

// The reading of one area: its list line by line, each named file looked up in the area's
// directory; with LISTUNLISTED, after the list's end, the directory's files that no list line
// named, each with the description its archive carries, as entries of their own. It writes
// nothing, to the console or any output: the caller shows the progress and hands what it gives
// to the outputs. Read and end-test failures are the fatal stop.
class AreaScan {
 public:
  AreaScan(Dos& dos, const Settings& settings, const AreaTable& areas, int area_number);
  AreaScan(const AreaScan&) = delete;
  AreaScan& operator=(const AreaScan&) = delete;

  const ScannedArea& area() const { return area_; }
  const AreaTotals& totals() const { return totals_; }

  // Opens the list: 0, or the DOS code of the failure.
  int Open();
  // Opens the list, or where it is not there yet but the area's directory is (an area whose
  // list nobody has begun), reads as an empty list: with LISTUNLISTED every file of the
  // directory is then unlisted. 0, or the DOS code of the failure.
  int OpenOrEmpty();
  // Marks the area as skipped because its list could not be opened with code.
  void Skip(int code) { area_.open_error = code; }
  // True once the list, and with LISTUNLISTED the area's unlisted files, have ended. Asked
  // before every line, so the list's own test is inline.
  bool AtEnd() { return (unlisted_started_ || list_.AtEndOfFile()) && AtEndAfterList(); }
  // True once the list's lines have ended, whatever follows them.
  bool ListEnded() { return unlisted_started_ || list_.AtEndOfFile(); }
  // The next line; its texts hold until the next call.
  ScanLine ReadLine();
  // Whether the line ReadLine gave last was an empty line of the list (a skipped line with
  // nothing in it): a reader that keeps such lines as a count needs no look at its fields.
  bool ReadAnEmptyLine() const { return read_empty_; }
  // 0, or the DOS code of the failure.
  int Close() { return list_absent_ ? 0 : list_.CloseFile(); }

  ScanPosition Position() const { return {reads_}; }
  // Reads on to at, where another reading of the same list was, what it read thrown away: the
  // reading goes on from there with everything those lines gave (totals, the names they named).
  // False when the list ends before.
  bool SkipTo(const ScanPosition& at);

 private:
  // AtEnd once the list's lines have ended.
  bool AtEndAfterList();
  // The files no list line named, read once the list has ended.
  void StartUnlisted();
  bool CountsUnlisted() const;
  ScanLine ReadUnlistedLine();
  // The entry of found_, counted in the totals, with description prepared.
  ScanLine FoundEntry(std::string_view description);
  // A continuation line of text, prepared like a description (and as written, for JSONFORMAT
  // 2), behind indent blanks.
  ScanLine Continuation(std::string_view text, std::size_t indent);

  Dos& dos_;
  const Settings& settings_;
  const AreaTable& areas_;
  ScannedArea area_;
  InputFile list_;
  ListLineReader lines_;
  AreaTotals totals_;
  std::size_t reads_ = 0;
  bool last_lookup_found_ = false;  // continuation lines before the first name line belong nowhere
  bool read_empty_ = false;
  FoundFile found_;
  PreparedBuffer prepared_;
  // LISTUNLISTED: the names and patterns that found a file, then the files none of them named.
  std::vector<std::string> named_;
  bool unlisted_started_ = false;
  bool list_absent_ = false;  // read as an empty list
  bool unlisted_counted_ = false;
  std::string host_directory_;
  std::vector<FoundFile> unlisted_;
  std::size_t next_unlisted_ = 0;
  std::vector<std::string> description_;  // of the unlisted file given last
  std::size_t next_description_line_ = 0;
};

}  // namespace orbilex
