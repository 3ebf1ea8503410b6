#pragma once

#include <string_view>

#include "board/settings.h"
#include "dos/text_file.h"

namespace orbilex {

// With COLORS on, ESC "[" colour "m"; nothing otherwise. A colour stays in force until the next;
// only the end of the listing resets them (WriteColorReset).
inline void WriteColorPrefix(OutputFile& out, const Settings& settings, std::string_view colour) {
  if (!settings.Colors) return;
  out.WriteText("\x1b[");
  out.WriteText(colour);
  out.WriteChar('m');
}

// With COLORS on, ESC "[0m" before the footer, so that a caller's terminal is not left in the
// totals' colour; nothing otherwise.
inline void WriteColorReset(OutputFile& out, const Settings& settings) {
  if (settings.Colors) out.WriteText("\x1b[0m");
}

}  // namespace orbilex
