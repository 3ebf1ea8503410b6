#pragma once

#include <cstddef>

#include "board/settings.h"
#include "outputs/cp437/file_date.h"

namespace orbilex {

// COLBEGINCOMMENT as set, held to 0..79: a wider value would give a break limit of zero or less
// (a wrap that never ends) and a negative one an indent of 255 blanks.
inline std::size_t SetCommentColumn(const Settings& settings) {
  constexpr int kLastColumn = 79;
  const int c = settings.ColBeginComment;
  return static_cast<std::size_t>(c < 0 ? 0 : (c > kLastColumn ? kLastColumn : c));
}

// The widest comment column that the file dates may push it to: its rows then still have ten
// characters of room.
inline constexpr std::size_t kLastDatedCommentColumn = 70;

// The columns a file's date takes after its size with its blank (SHOWFILEDATE): the date's width
// and one. None when dates are off, or when they would push the comment column past
// kLastDatedCommentColumn (the dates are then left out of the run).
inline std::size_t DateColumns(const Settings& settings) {
  if (!settings.ShowFileDate) return 0;
  const std::size_t columns = DateWidth(settings.DateFormat) + 1;
  return SetCommentColumn(settings) + columns > kLastDatedCommentColumn ? 0 : columns;
}

// The column after which wrapped rows, continuation lines and time lines begin: COLBEGINCOMMENT,
// moved on by the date's columns when dates are shown.
inline std::size_t CommentColumn(const Settings& settings) {
  return SetCommentColumn(settings) + DateColumns(settings);
}

}  // namespace orbilex
