/*
 * Turns an archive's description member into trimmed, wrapped lines; a member that is absent or
 * holds no text gives an empty vector.
 */
#include "archive/file_description.h"

#include "archive/archive_member.h"
#include "archive/description_text.h"

namespace orbilex {

std::vector<std::string> ReadFileDescription(Host& host, const std::string& host_path) {
  const std::optional<std::string> member = ReadDescriptionMember(host, host_path);
  return member ? DescriptionLines(*member) : std::vector<std::string>();
}

}  // namespace orbilex
