#pragma once

#include <array>
#include <string>
#include <string_view>

#include "board/settings.h"
#include "text/bounded.h"

namespace orbilex {

// A description holds at most 255 characters, so it is prepared in a buffer of the caller's
// own, with no allocation per entry.
using PreparedBuffer = std::array<char, kMaxText>;

// Whether the description begins with a free-download mark, in any letter case: "/T" or "/B"
// alone or before a blank, or "/TB" or "/BT".
bool HasFreeDownloadMark(std::string_view description);

// The description as written: free-download marks taken off (EXTRACTFREEDOWN), trimmed, in
// capitals (CAPS). A part of description itself, or of buffer when CAPS is on.
std::string_view PrepareDescription(const Settings& settings, std::string_view description,
                                    PreparedBuffer& buffer);
std::string PrepareDescription(const Settings& settings, std::string_view description);

}  // namespace orbilex
