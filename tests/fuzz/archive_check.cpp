// SPDX-License-Identifier: MIT
#include <string>
#include <vector>

#include "archive/archive_limits.h"
#include "archive/description_text.h"
#include "archive/file_description.h"
#include "fuzz_checks.h"
#include "host/host-fake.h"

namespace orbilex::fuzz {
namespace {

// What every description must be, whatever bytes it came from.
std::string Shape(const std::vector<std::string>& lines) {
  if (lines.size() > kDescriptionLines)
    return "more than " + std::to_string(kDescriptionLines) + " lines";
  // An empty list is a valid description, and it must be ruled out first because front() and
  // back() need at least one line. Empty lines between the first and last are allowed.
  if (!lines.empty() && (lines.front().empty() || lines.back().empty())) {
    return "an empty first or last line";
  }
  for (const std::string& line : lines) {
    if (line.size() > kDescriptionWidth) return "a line wider than the width: " + line;
    if (!line.empty() && (line.front() == ' ' || line.back() == ' ')) {
      return "an untrimmed line: " + line;
    }
    for (const char c : line) {
      // Where char is signed, bytes from 0x80 up are negative and would pass for control bytes
      // below 0x20 without this cast.
      const auto byte = static_cast<unsigned char>(c);
      if (byte < 0x20 || byte == 0x7F) return "a control byte in: " + line;
    }
  }
  return "";
}

}  // namespace

std::string CheckArchiveDescription(std::string_view bytes) {
  if (const std::string broken = Shape(DescriptionLines(bytes)); !broken.empty()) {
    return "the text rules: " + broken;
  }
  // The same bytes now go through the host as an upload, so the prefix of a failure tells which of
  // the two ways broke the shape.
  FakeHost host;
  host.AddFile("/AREA/UPLOAD.ZIP", std::string(bytes));
  const std::vector<std::string> lines = ReadFileDescription(host, "/AREA/UPLOAD.ZIP");
  if (const std::string broken = Shape(lines); !broken.empty()) return "the archive: " + broken;
  if (host.OpenHandles() != 0) return "a file was left open";
  // Whole listings are compared, so a work file left in the area or in the root shows up.
  if (host.Names("/AREA") != std::vector<std::string>{"UPLOAD.ZIP"} ||
      host.Names("/") != std::vector<std::string>{"AREA"}) {
    return "reading the archive made a file";
  }
  if (host.Contents("/AREA/UPLOAD.ZIP") != bytes) return "reading the archive changed it";
  return "";
}

}  // namespace orbilex::fuzz
