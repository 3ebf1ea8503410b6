#include "outputs/web/html_text.h"

#include <array>

#include "dos/text_file.h"

namespace orbilex {
namespace {

// The bytes that go out as they are: printable ASCII other than the five escaped, and the tab.
constexpr std::array<bool, 256> MakePlainTable() {
  std::array<bool, 256> plain{};
  for (int b = 0x20; b < 0x7F; ++b) plain[b] = true;
  for (const char c : {'&', '<', '>', '"', '\''}) plain[static_cast<unsigned char>(c)] = false;
  plain['\t'] = true;
  return plain;
}

constexpr auto kPlain = MakePlainTable();

// What a byte that does not go out as it is becomes: an entity, or nothing (a control byte).
std::string_view Replacement(unsigned char b) {
  switch (b) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return {};
  }
}

}  // namespace

void AppendHtmlText(std::string& html, std::string_view text, const CodePage& page) {
  std::size_t plain = 0;  // the run of bytes that go out as they are
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (kPlain[b]) continue;
    html.append(text.data() + plain, i - plain);
    if (b >= 0x80) {
      AppendUtf8(page, text.substr(i, 1), html);
    } else {
      html.append(Replacement(b));  // empty for a control byte: dropped
    }
    plain = i + 1;
  }
  html.append(text.data() + plain, text.size() - plain);
}

std::string HtmlText(std::string_view text, const CodePage& page) {
  std::string html;
  AppendHtmlText(html, text, page);
  return html;
}

void AppendHtmlLines(std::string& html, std::string_view text, const CodePage& page) {
  std::size_t line = 0;
  for (std::size_t end; (end = text.find('\n', line)) != std::string_view::npos; line = end + 1) {
    AppendHtmlText(html, text.substr(line, end - line), page);
    html.push_back('\n');
  }
  AppendHtmlText(html, text.substr(line), page);
}

void BannerText::Feed(std::string_view bytes, std::string& html) {
  held_.append(bytes);
  if (held_.size() <= kEndOfFileWindow) return;
  const std::size_t ready = held_.size() - kEndOfFileWindow;
  Take(std::string_view(held_).substr(0, ready), html);
  held_.erase(0, ready);
}

void BannerText::Finish(std::string& html) {
  Take(std::string_view(held_).substr(0, held_.find(kCtrlZ)), html);
  held_.clear();
}

void BannerText::Take(std::string_view bytes, std::string& html) {
  escapes_.Split(
      bytes, [&](std::string_view run) { AppendHtmlLines(html, run, page_); },
      [](std::string_view) {});
}

}  // namespace orbilex
