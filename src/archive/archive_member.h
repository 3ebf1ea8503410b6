#pragma once

#include <optional>
#include <string>

#include "host/host.h"

namespace orbilex {

// Whether this build reads archives at all; where it does not, what asks for their
// descriptions says so once.
bool ArchivesReadable();
inline constexpr const char* kNoArchivesWarning = "this build reads no archives";

// The bytes of the member FILE_ID.DIZ (in any letter case, at the archive's top level), else
// of DESC.SDI, of the zip, 7-Zip, RAR, RAR 5, LHA, cabinet, tar or ISO 9660 archive at
// host_path (a tar also compressed with gzip, bzip2 or xz), read through host. None for a file that
// is no such archive, one that is damaged or encrypted, a member over kMaxDescriptionMember bytes,
// and an archive that the bounds of archive_limits.h stop. Nothing is ever written.
std::optional<std::string> ReadDescriptionMember(Host& host, const std::string& host_path);

}  // namespace orbilex
