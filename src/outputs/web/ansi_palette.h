#pragma once

#include <string>
#include <string_view>

namespace orbilex {

// The colours a terminal of the 16-colour ANSI palette shows text in: its defaults (light grey
// on black) until an SGR sequence (ESC "[" parameters "m") changes them.
struct SgrColours {
  static constexpr int kDefaultForeground = 7;
  static constexpr int kDefaultBackground = 0;
  int foreground = kDefaultForeground;  // 0 to 15
  int background = kDefaultBackground;
  bool bold = false;

  // The foreground as shown: bold brightens the eight dark colours, as on the PC screen.
  int ShownForeground() const { return bold && foreground < 8 ? foreground + 8 : foreground; }
};

// Applies the parameters of one SGR sequence ("1;33"); those it does not know are passed by,
// as a terminal does.
void ApplySgr(std::string_view parameters, SgrColours& colours);

// The CSS declarations for the colours that a colour text of the configuration (the parameters
// of ESC "[" text "m", such as "1;33") gives on a terminal of the 16-colour ANSI palette, from
// the terminal's defaults (light grey on black): "color:#ffff55;background-color:#000000".
// Parameters it does not know are passed by, as a terminal does.
std::string CssOfSgr(std::string_view parameters);

}  // namespace orbilex
