#include "scan/description.h"

#include <algorithm>

#include "text/text_shaping.h"

namespace orbilex {
namespace {

// The length of the free-download mark that begins description, or 0: its first three
// characters without blanks around them are "/T" or "/B", or "/TB" or "/BT", in any case.
// Asked for every listed file, so it makes no copies.
std::size_t FreeDownloadMarkLength(std::string_view description) {
  std::string_view head = description.substr(0, 3);
  while (!head.empty() && head.front() == kBlank) head.remove_prefix(1);
  while (!head.empty() && head.back() == kBlank) head.remove_suffix(1);
  if (head.size() < 2 || head[0] != '/') return 0;
  const char first = UpperChar(head[1]);
  if (first != 'T' && first != 'B') return 0;
  if (head.size() == 2) return 2;
  const char second = UpperChar(head[2]);
  return (first == 'T' && second == 'B') || (first == 'B' && second == 'T') ? 3 : 0;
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
  // The board's own code page tells which bytes are letters with a capital.
  const CodePage& page = BoardCodePage(settings);
  CopyUpper(page, trimmed, buffer.data());
  return std::string_view(buffer.data(), trimmed.size());
}

std::string PrepareDescription(const Settings& settings, std::string_view description) {
  PreparedBuffer buffer;
  return std::string(PrepareDescription(settings, description, buffer));
}

}  // namespace orbilex
