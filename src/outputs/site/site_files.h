#pragma once

#include <string_view>

namespace orbilex {

// Where the site's files go, each whole and under its plain name ("area-7-2.html"): a
// directory of the run (SiteDirectory), or memory in the tests.
class SiteFiles {
 public:
  virtual ~SiteFiles() = default;
  virtual void Write(std::string_view name, std::string_view content) = 0;
};

}  // namespace orbilex
