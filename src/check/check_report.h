#pragma once

#include <string_view>

namespace orbilex {

class Console;

// The check's console report: one line per finding, "<file>:<line>: <text>" (or "<file>: <text>"
// where no line applies), and information lines, which a quiet check leaves out.
class CheckReport {
 public:
  CheckReport(Console& console, bool quiet) : console_(console), quiet_(quiet) {}

  // line 0: the finding has no line of its own.
  void Finding(std::string_view file, int line, std::string_view text);
  // A problem line that the reading wrote itself.
  void CountFinding() { ++findings_; }
  void Info(std::string_view text);

  int findings() const { return findings_; }
  // Whether the console line being finished is the report's own.
  bool Writing() const { return writing_; }

 private:
  Console& console_;
  bool quiet_;
  int findings_ = 0;
  bool writing_ = false;
};

}  // namespace orbilex
