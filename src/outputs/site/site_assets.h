#pragma once

#include <string_view>

namespace orbilex {

// The site's own style sheet, script and icon, written beside its pages as site.css, site.js and
// site.svg: the pages load nothing else. The script only adds to a page that is complete
// without it: the filter box on every page and, on the index, the search of every file name of
// the board (the style sheet shows them only where scripts run).
std::string_view SiteStyle();
std::string_view SiteScript();
std::string_view SiteIcon();

}  // namespace orbilex
