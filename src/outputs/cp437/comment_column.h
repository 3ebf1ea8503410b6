#pragma once

#include <cstddef>

#include "board/settings.h"

namespace orbilex {

// COLBEGINCOMMENT as a layout column, held to 0..79: a wider value would give a break limit of
// zero or less (a wrap that never ends) and a negative one an indent of 255 blanks.
inline std::size_t CommentColumn(const Settings& settings) {
  constexpr int kLastColumn = 79;
  const int c = settings.ColBeginComment;
  return static_cast<std::size_t>(c < 0 ? 0 : (c > kLastColumn ? kLastColumn : c));
}

}  // namespace orbilex
