#include "host/wide_names.h"

#include "host/path_separator.h"
#include "text/cp437.h"

namespace orbilex {

std::wstring WideFromCp437(std::string_view bytes) {
  std::wstring wide;
  wide.reserve(bytes.size());
  for (const char c : bytes)
    wide.push_back(static_cast<wchar_t>(Cp437Char(static_cast<unsigned char>(c))));
  return wide;
}

bool Cp437FromWide(std::wstring_view wide, std::string& bytes) {
  bytes.clear();
  bytes.reserve(wide.size());
  bool exact = true;
  for (const wchar_t c : wide) {
    char byte = '?';
    if (!Cp437Byte(static_cast<char32_t>(c), byte)) {
      byte = '?';
      exact = false;
    }
    bytes.push_back(byte);
  }
  return exact;
}

std::wstring WidePath(std::string_view host_path) {
  const std::wstring wide = WideFromCp437(host_path);
  std::wstring path;
  path.reserve(wide.size() + 1);
  for (std::size_t i = 0; i < wide.size(); ++i) {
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
