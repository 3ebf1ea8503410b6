#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/area_table.h"
#include "text/bounded.h"

namespace orbilex {

// One area as the scan sees it: its slot in the table and the list it reads.
struct ScannedArea {
  int number = 0;  // 1-based slot in the area table
  const AreaDefinition* slot = nullptr;
  Text list_path;      // the list's path as opened and shown on the console
  int open_error = 0;  // the DOS code when the list could not be opened: the area is skipped
  // JSONFORMAT 2: the directory's absolute host path, "/" at its end; empty when it has none.
  std::string host_directory;

  bool Listed() const { return open_error == 0; }
};

// A file that the list names and the directory holds. The texts are code page 437 bytes as read
// and hold until the scan reads its next line.
struct ListedFile {
  std::string_view name;  // as the directory stores it
  std::uint64_t size = 0;
  std::int64_t modified = 0;     // seconds since 1970-01-01 UTC
  std::string_view description;  // as the listing shows it: marks taken off, trimmed, CAPS
  // JSONFORMAT 2: the description as the list (or FILE_ID.DIZ) has it; empty otherwise.
  std::string_view description_as_written;
  bool free_download = false;  // the description began with a free-download mark
  bool unlisted = false;       // no list line names it: listed after the listed files
};

// What one area listed.
struct AreaTotals {
  std::int64_t files = 0;
  std::uint64_t bytes = 0;
  // The DOS code when a lookup found the area's directory missing or unreadable; 0 when every
  // lookup could list it, or none was made. It travels with the totals from a helper's scan.
  int directory_status = 0;
  // JSONFORMAT 2: the names the list gives that the directory lacks, and the directory's files
  // that no list line names (counted as the check counts them).
  std::int64_t missing = 0;
  std::int64_t unlisted = 0;
};

}  // namespace orbilex
