#pragma once

#include <string_view>

namespace orbilex {

// The site's own style sheet and script, written beside its pages as site.css and site.js: the
// pages load nothing else. The script only adds to a page that is complete without it: the
// filter box on every page and, on the index, the search of every file name of the board.
std::string_view SiteStyle();
std::string_view SiteScript();

}  // namespace orbilex
