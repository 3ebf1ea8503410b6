/*
 * Names cross between bytes and wide characters one for one through a code page's table, so a text
 * keeps its length in both directions. WidePath uses the same conversion first and then changes
 * nothing but separators and a bare drive.
 */
#include "host/wide_names.h"

#include "host/path_separator.h"

namespace orbilex {

std::wstring WideFromBytes(std::string_view bytes, const CodePage& page) {
  std::wstring wide;
  wide.reserve(bytes.size());
  for (const char c : bytes) {
    wide.push_back(static_cast<wchar_t>(CharOf(page, static_cast<unsigned char>(c))));
  }
  return wide;
}

std::wstring WideFromCp437(std::string_view bytes) { return WideFromBytes(bytes, CodePageOf(437)); }

bool BytesFromWide(std::wstring_view wide, std::string& bytes, const CodePage& page) {
  bytes.clear();
  bytes.reserve(wide.size());
  bool exact = true;
  for (const wchar_t c : wide) {
    char byte = '?';
    if (!ByteOf(page, static_cast<char32_t>(c), byte)) {
      byte = '?';
      exact = false;
    }
    bytes.push_back(byte);
  }
  return exact;
}

bool Cp437FromWide(std::wstring_view wide, std::string& bytes) {
  return BytesFromWide(wide, bytes, CodePageOf(437));
}

std::wstring WidePath(std::string_view host_path, const CodePage& page) {
  const std::wstring wide = WideFromBytes(host_path, page);
  std::wstring path;
  // One place more than the name needs, for the backslash a bare drive gains.
  path.reserve(wide.size() + 1);
  for (std::size_t i = 0; i < wide.size(); ++i) {
    // The first two positions keep their separators even side by side; later ones are dropped
    // after another: "//srv//a/" becomes "\\srv\a\".
    if (!IsSeparator(wide[i])) {
      path.push_back(wide[i]);
    } else if (i < 2 || !IsSeparator(wide[i - 1])) {
      path.push_back(L'\\');
    }
  }
  if (path.size() == 2 && path[1] == L':') path.push_back(L'\\');
  return path;
}

}  // namespace orbilex
