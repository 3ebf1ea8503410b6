#pragma once

#include <map>
#include <string>
#include <string_view>

#include "outputs/site/site_files.h"

namespace orbilex::testing {

// The site's files kept in memory, by name; a name written twice is a fault of the writer.
class MemorySite final : public SiteFiles {
 public:
  void Write(std::string_view name, std::string_view content) override {
    const auto [it, fresh] = files.emplace(std::string(name), std::string(content));
    if (!fresh) twice.append(std::string(name) + " ");
  }
  std::map<std::string, std::string> files;
  std::string twice;
};

// How often text occurs in html.
inline int Occurrences(const std::string& html, std::string_view text) {
  int n = 0;
  for (std::size_t at = html.find(text); at != std::string::npos; at = html.find(text, at + 1)) {
    ++n;
  }
  return n;
}

}  // namespace orbilex::testing
