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

}  // namespace

void ApplySgr(std::string_view parameters, SgrColours& colours) {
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
        colours = SgrColours{};
      } else if (n == 1) {
        colours.bold = true;
      } else if (n == 22) {
        colours.bold = false;
      } else if (n >= 30 && n <= 37) {
        colours.foreground = n - 30;
      } else if (n == 39) {
        colours.foreground = SgrColours::kDefaultForeground;
      } else if (n >= 40 && n <= 47) {
        colours.background = n - 40;
      } else if (n == 49) {
        colours.background = SgrColours::kDefaultBackground;
      } else if (n >= 90 && n <= 97) {
        colours.foreground = n - 90 + 8;
      } else if (n >= 100 && n <= 107) {
        colours.background = n - 100 + 8;
      }
    }
    start = end + 1;
  }
}

std::string CssOfSgr(std::string_view parameters) {
  SgrColours colours;
  ApplySgr(parameters, colours);
  return "color:" + std::string(kPalette[static_cast<std::size_t>(colours.ShownForeground())]) +
         ";background-color:" + std::string(kPalette[static_cast<std::size_t>(colours.background)]);
}

}  // namespace orbilex
