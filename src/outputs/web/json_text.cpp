#include "outputs/web/json_text.h"

#include <array>

namespace orbilex {
namespace {

// What each byte below 0x80 becomes inside a JSON string; empty: the byte itself.
using Escapes = std::array<std::string_view, 128>;

constexpr Escapes MakeEscapes() {
  Escapes escapes{};
  constexpr std::array<std::string_view, 32> kControls = {
      "\\u0000", "\\u0001", "\\u0002", "\\u0003", "\\u0004", "\\u0005", "\\u0006", "\\u0007",
      "\\b",     "\\t",     "\\n",     "\\u000b", "\\f",     "\\r",     "\\u000e", "\\u000f",
      "\\u0010", "\\u0011", "\\u0012", "\\u0013", "\\u0014", "\\u0015", "\\u0016", "\\u0017",
      "\\u0018", "\\u0019", "\\u001a", "\\u001b", "\\u001c", "\\u001d", "\\u001e", "\\u001f"};
  for (std::size_t b = 0; b < kControls.size(); ++b) escapes[b] = kControls[b];
  escapes['"'] = "\\\"";
  escapes['\\'] = "\\\\";
  return escapes;
}

constexpr Escapes kEscapes = MakeEscapes();

// Appends text, escaped; with page, each byte from 0x80 up as its character in that code page,
// else as it is (a byte of a UTF-8 sequence).
void AppendEscaped(std::string& json, std::string_view text, const CodePage* page) {
  json.push_back('"');
  std::size_t plain = 0;  // the run of bytes that go out as they are
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b >= 0x80 ? page == nullptr : kEscapes[b].empty()) continue;
    json.append(text.data() + plain, i - plain);
    if (b >= 0x80) {
      const CodePage::Utf8Char& u = page->utf8[b - 0x80];
      json.append(u.bytes.data(), u.length);
    } else {
      json.append(kEscapes[b]);
    }
    plain = i + 1;
  }
  json.append(text.data() + plain, text.size() - plain);
  json.push_back('"');
}

}  // namespace

void AppendJsonString(std::string& json, std::string_view utf8) {
  AppendEscaped(json, utf8, nullptr);
}

void AppendJsonBoardText(std::string& json, std::string_view text, const CodePage& page) {
  AppendEscaped(json, text, &page);
}

}  // namespace orbilex
