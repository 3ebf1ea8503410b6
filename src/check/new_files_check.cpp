#include "check/new_files_check.h"

#include <string>

#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr int kLongestWindow = 7;          // days
constexpr std::int64_t kFewestFiles = 20;  // fewer say too little
constexpr std::int64_t kNewPercent = 90;   // the share of new files past which it is told

}  // namespace

void CheckNewFilesShare(const Settings& settings, const ConfigCheck& config,
                        const NewFilesCounts& counts, CheckReport& report) {
  if (settings.NewFName.empty() || settings.NewDays > kLongestWindow) return;
  if (counts.found < kFewestFiles || counts.found_new * 100 <= counts.found * kNewPercent) return;
  report.Finding("new-files-without-times", config.file(), config.LineOf("NEWFNAME"),
                 DecimalText(counts.found_new) + " of " + DecimalText(counts.found) +
                     " listed files are new: were the files copied without their times ?");
}

}  // namespace orbilex
