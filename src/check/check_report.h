#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/code_page.h"

namespace orbilex {

class Dos;
enum class LineKind;

// How the check reports: what "--check" is given beside it.
struct CheckOptions {
  bool quiet = false;  // -q: the findings alone
  bool all = false;    // --all: every missing and unlisted file, not the first ten of an area
  bool json = false;   // --json: one JSON document instead of console lines
};

// The counts of the whole check, for its summary.
struct CheckTotals {
  int areas = 0;
  std::int64_t names = 0;
  std::int64_t found = 0;
  std::int64_t missing = 0;
  std::int64_t unlisted = 0;
};

// The check's report: one line per finding, "<file>:<line>: <text>" (or "<file>: <text>" where
// no line applies), notes that are no findings ("<file>:<line>: note: <text>"), and information
// lines; a quiet check shows the findings alone. Every text is shown with its control bytes as
// \xNN, whatever list, directory or control file it came from. With --json the findings and
// notes are kept and written at the end as one JSON document, in UTF-8; a reading that stops the
// check (an error line) has the document written at once, that line its last finding.
class CheckReport {
 public:
  CheckReport(Dos& dos, const CheckOptions& options);
  ~CheckReport();

  // kind: what the finding is, as the JSON document names it; line 0: the finding has no line of
  // its own; area 0: it is about no one area.
  void Finding(std::string_view kind, std::string_view file, int line, std::string_view text,
               int area = 0);
  void Note(std::string_view kind, std::string_view file, int line, std::string_view text);
  // A problem line that the reading wrote itself: a finding too. Told while the console finishes
  // the line, which it then holds back: the report writes it, escaped, past the console.
  void ReadingLine(std::string_view line, LineKind kind);
  void Info(std::string_view text);
  // After the last finding: the lines still waiting, and with --json the document.
  void Finish(const CheckTotals& totals);

  // The code page the document converts the texts through, once the configuration told it.
  void SetCodePage(const CodePage& page) { page_ = &page; }

  int findings() const { return findings_; }
  bool ShowsAll() const { return options_.all; }
  // Whether the console line being finished is the report's own.
  bool Writing() const { return writing_; }

 private:
  struct Entry;
  void Add(Entry entry);
  const CodePage* page_ = &CodePageOf(kDefaultCodePage);
  // A line through the console (its filter and screen model see it).
  void WriteLine(std::string_view text);
  // Text straight to the console's output, beside the console's own line.
  void Emit(std::string_view text);
  void WriteDocument(const CheckTotals* totals);

  Dos& dos_;
  CheckOptions options_;
  int findings_ = 0;
  bool writing_ = false;
  bool document_written_ = false;
  std::vector<Entry> findings_kept_;  // --json
  std::vector<Entry> notes_kept_;     // --json
};

}  // namespace orbilex
