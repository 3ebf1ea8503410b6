/*
 * Weighs the width the file dates need against the room beside the comment column, and turns a
 * misfit into one finding that tells the user how far right the comments may begin.
 */
#include "check/layout_check.h"

#include <string>

#include "outputs/cp437/comment_column.h"
#include "outputs/cp437/file_date.h"
#include "text/text_shaping.h"

namespace orbilex {

void CheckLayout(const Settings& settings, const ConfigCheck& config, CheckReport& report) {
  if (settings.ShowFileDate && DateColumns(settings) == 0) {
    // With a DateWidth of 8, columns is 9 and widest is kLastDatedCommentColumn - 9, the highest
    // COLBEGINCOMMENT the finding offers.
    const auto columns = static_cast<std::int64_t>(DateWidth(settings.DateFormat) + 1);
    const auto widest = static_cast<std::int64_t>(kLastDatedCommentColumn) - columns;
    report.Finding("file-date-without-room", config.file(), config.LineOf("SHOWFILEDATE"),
                   "SHOWFILEDATE is ignored: the date's " + DecimalText(columns) +
                       " columns would move COLBEGINCOMMENT " +
                       DecimalText(static_cast<std::int64_t>(SetCommentColumn(settings))) +
                       " past " + DecimalText(static_cast<std::int64_t>(kLastDatedCommentColumn)) +
                       " (it may be at most " + DecimalText(widest) + " with these dates)");
  }
}

}  // namespace orbilex
