#pragma once

#include <string_view>

#include "config/settings.h"
#include "platform/text_file.h"

namespace orbilex {

// With COLORS on, ESC "[" colour "m"; nothing otherwise. Colours are never reset in the listing.
inline void WriteColorPrefix(OutputFile& out, const Settings& settings, std::string_view colour) {
  if (!settings.Colors) return;
  out.WriteText("\x1b[");
  out.WriteText(colour);
  out.WriteChar('m');
}

}  // namespace orbilex
