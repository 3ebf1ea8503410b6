#include "outputs/site/file_url.h"

#include "text/code_page.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

void AppendPercent(std::string& url, unsigned char c) {
  url.push_back('%');
  url.push_back(kHexDigits[c >> 4]);
  url.push_back(kHexDigits[c & 0x0F]);
}

// A placeholder's value: every byte of its UTF-8 form but the unreserved characters encoded.
void AppendEncoded(std::string& url, std::string_view cp437, const CodePage& page) {
  for (const char c : Utf8Of(page, cp437)) {
    const auto b = static_cast<unsigned char>(c);
    if (IsUnreserved(b)) {
      url.push_back(c);
    } else {
      AppendPercent(url, b);
    }
  }
}

// The template's own text: blanks, control bytes, the characters a URL may not hold and
// everything beyond ASCII encoded, so that no browser's clean-up of a URL (it drops tabs and
// line ends) can make another scheme of it.
void AppendLiteral(std::string& url, std::string_view cp437, const CodePage& page) {
  constexpr std::string_view kNotInUrls = "\"<>\\^`{|}";
  for (const char c : Utf8Of(page, cp437)) {
    const auto b = static_cast<unsigned char>(c);
    if (b > 0x20 && b < 0x7F && kNotInUrls.find(c) == std::string_view::npos) {
      url.push_back(c);
    } else {
      AppendPercent(url, b);
    }
  }
}

}  // namespace

bool IsAcceptedFileUrl(std::string_view url_template) {
  // "//host/..." is no relative URL but another host's, over whatever scheme the page came by
  // (file: when the page is opened from disk, a network share on Windows): it must say http: or
  // https: like any other URL of another host.
  if (url_template.starts_with("//")) return false;
  // A scheme is what stands before the first ":" that comes before any "/", "?" or "#".
  const std::size_t end = url_template.find_first_of(":/?#");
  if (end == std::string_view::npos || url_template[end] != ':') return true;
  const std::string scheme = UpperStr(url_template.substr(0, end));
  return scheme == "HTTP" || scheme == "HTTPS";
}

std::string FileUrl(std::string_view url_template, int area, std::string_view tag,
                    std::string_view name, const CodePage& page) {
  const std::string number = std::to_string(area);
  std::string url;
  std::size_t literal = 0;
  std::size_t at = 0;
  while ((at = url_template.find('{', at)) != std::string_view::npos) {
    const std::string_view rest = url_template.substr(at);
    std::string_view value;
    std::size_t length = 0;
    for (const auto& [placeholder, text] :
         {std::pair<std::string_view, std::string_view>{"{area}", number},
          {"{tag}", tag.empty() ? std::string_view(number) : tag},
          {"{name}", name}}) {
      if (rest.starts_with(placeholder)) {
        value = text;
        length = placeholder.size();
      }
    }
    if (length == 0) {
      ++at;
      continue;
    }
    AppendLiteral(url, url_template.substr(literal, at - literal), page);
    AppendEncoded(url, value, page);
    at += length;
    literal = at;
  }
  AppendLiteral(url, url_template.substr(literal), page);
  return url;
}

}  // namespace orbilex
