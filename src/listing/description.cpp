/*
 * Turns a raw description into the text listed: mark dropped if asked for, then clipped, trimmed
 * and perhaps upper-cased. The view returned lies in the caller's text, or in buffer when Caps is
 * on, so reusing buffer overwrites the earlier result.
 */
#include "listing/description.h"

#include <algorithm>

#include "text/text_helpers.h"

namespace orbilex {
namespace {

// The length of the free-download mark that begins description, or 0.
std::size_t FreeDownloadMarkLength(std::string_view description) {
  // The third byte decides: "/T x" trims to "/T" and gives 2, while "/Tx" matches nothing and
  // gives 0.
  const std::string mark = Trim(UpperStr(description.substr(0, 3)));
  if (mark == "/T" || mark == "/B") return 2;
  if (mark == "/TB" || mark == "/BT") return 3;
  return 0;
}

}  // namespace

bool HasFreeDownloadMark(std::string_view description) {
  return FreeDownloadMarkLength(description) != 0;
}

std::string_view PrepareDescription(const Settings& settings, std::string_view description,
                                    PreparedBuffer& buffer) {
  if (settings.ExtractFreeDown) description.remove_prefix(FreeDownloadMarkLength(description));
  const std::string_view trimmed = TrimView(Clip(description));
  if (!settings.Caps) return trimmed;
  // This copy checks no bound, so buffer must hold the longest clipped text.
  std::transform(trimmed.begin(), trimmed.end(), buffer.begin(), UpperChar);
  return std::string_view(buffer.data(), trimmed.size());
}

std::string PrepareDescription(const Settings& settings, std::string_view description) {
  PreparedBuffer buffer;
  return std::string(PrepareDescription(settings, description, buffer));
}

}  // namespace orbilex
