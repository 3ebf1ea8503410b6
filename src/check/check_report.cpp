#include "check/check_report.h"

#include <string>

#include "dos/console.h"
#include "text/text_helpers.h"

namespace orbilex {

void CheckReport::Finding(std::string_view file, int line, std::string_view text) {
  ++findings_;
  std::string where(file);
  if (line > 0) where += ":" + DecimalText(line);
  writing_ = true;
  console_.WriteText(where);
  console_.WriteText(": ");
  console_.WriteText(text);
  console_.WriteLineEnd();
  writing_ = false;
}

void CheckReport::Info(std::string_view text) {
  if (quiet_) return;
  writing_ = true;
  console_.WriteText(text);
  console_.WriteLineEnd();
  writing_ = false;
}

}  // namespace orbilex
