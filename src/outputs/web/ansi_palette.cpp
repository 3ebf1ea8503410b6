#include "outputs/web/ansi_palette.h"

#include <array>

namespace orbilex {
namespace {

// The palette of the PC's colour text screen, which BBS terminals follow: black, red, green,
// brown, blue, magenta, cyan, light grey, then their bright forms.
constexpr std::array<std::string_view, 16> kPalette = {
    "#000000", "#aa0000", "#00aa00", "#aa5500", "#0000aa", "#aa00aa", "#00aaaa", "#aaaaaa",
    "#555555", "#ff5555", "#55ff55", "#ffff55", "#5555ff", "#ff55ff", "#55ffff", "#ffffff",
};

constexpr int kDefaultForeground = 7;
constexpr int kDefaultBackground = 0;

}  // namespace

std::string CssOfSgr(std::string_view parameters) {
  int foreground = kDefaultForeground;
  int background = kDefaultBackground;
  bool bold = false;
  // An empty parameter counts as 0, as ESC "[m" resets.
  std::size_t start = 0;
  while (start <= parameters.size()) {
    std::size_t end = parameters.find(';', start);
    if (end == std::string_view::npos) end = parameters.size();
    const std::string_view p = parameters.substr(start, end - start);
    // At most three digits: no parameter that means anything is longer.
    bool number = p.size() <= 3;
    int n = 0;
    for (std::size_t i = 0; number && i < p.size(); ++i) {
      number = p[i] >= '0' && p[i] <= '9';
      n = n * 10 + (p[i] - '0');
    }
    if (number) {
      if (n == 0) {
        foreground = kDefaultForeground;
        background = kDefaultBackground;
        bold = false;
      } else if (n == 1) {
        bold = true;
      } else if (n == 22) {
        bold = false;
      } else if (n >= 30 && n <= 37) {
        foreground = n - 30;
      } else if (n == 39) {
        foreground = kDefaultForeground;
      } else if (n >= 40 && n <= 47) {
        background = n - 40;
      } else if (n == 49) {
        background = kDefaultBackground;
      } else if (n >= 90 && n <= 97) {
        foreground = n - 90 + 8;
      } else if (n >= 100 && n <= 107) {
        background = n - 100 + 8;
      }
    }
    start = end + 1;
  }
  // Bold brightens the eight dark colours, as on the PC screen.
  const int shown = bold && foreground < 8 ? foreground + 8 : foreground;
  return "color:" + std::string(kPalette[static_cast<std::size_t>(shown)]) +
         ";background-color:" + std::string(kPalette[static_cast<std::size_t>(background)]);
}

}  // namespace orbilex
