#pragma once

#include <string>
#include <vector>

#include "host/host.h"

namespace orbilex {

// The description lines of the archive at host_path (DescriptionLines of its FILE_ID.DIZ);
// empty when it gives none.
std::vector<std::string> ReadFileDescription(Host& host, const std::string& host_path);

}  // namespace orbilex
