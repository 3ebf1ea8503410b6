#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "board/settings.h"
#include "dos/text_file.h"

namespace orbilex {

// With COLORS on, ESC "[" colour "m", put together in place at at (OutputFile::Room); nothing
// otherwise. Gives the end of what it put, at most ColorPrefixSize(colour) bytes.
inline std::size_t ColorPrefixSize(std::string_view colour) { return 3 + colour.size(); }
inline char* PutColorPrefix(char* at, const Settings& settings, std::string_view colour) {
  if (!settings.Colors) return at;
  *at++ = '\x1b';
  *at++ = '[';
  at = std::copy(colour.begin(), colour.end(), at);
  *at++ = 'm';
  return at;
}

// The same written to out. A colour stays in force until the next; only the end of the listing
// resets them (WriteColorReset).
inline void WriteColorPrefix(OutputFile& out, const Settings& settings, std::string_view colour) {
  if (!settings.Colors) return;
  out.Keep(PutColorPrefix(out.Room(ColorPrefixSize(colour)), settings, colour));
}

// With COLORS on, ESC "[0m" before the footer, so that a caller's terminal is not left in the
// totals' colour; nothing otherwise.
inline void WriteColorReset(OutputFile& out, const Settings& settings) {
  if (settings.Colors) out.WriteText("\x1b[0m");
}

}  // namespace orbilex
