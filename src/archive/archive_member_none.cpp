#include "archive/archive_member.h"

namespace orbilex {

// The build without libarchive.
bool ArchivesReadable() { return false; }

std::optional<std::string> ReadDescriptionMember(Host&, const std::string&) { return {}; }

}  // namespace orbilex
