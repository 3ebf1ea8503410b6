#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "board/area_table.h"
#include "text/bounded.h"
#include "text/text_shaping.h"

namespace orbilex::fuzz {

// A broken property; caught by the check that was running.
struct CheckFailed {
  std::string what;
};

[[noreturn]] inline void Fail(std::string what) { throw CheckFailed{std::move(what)}; }

}  // namespace orbilex::fuzz

// Fails the running check with message, which is only built when cond does not hold.
#define REQUIRE(cond, message)                                \
  do {                                                        \
    if (!(cond)) ::orbilex::fuzz::Fail(std::string(message)); \
  } while (false)

namespace orbilex::fuzz {

// Bytes as a readable text for a failure message: control and high bytes as \xNN, cut short.
inline std::string Show(std::string_view bytes) {
  constexpr std::size_t kShown = 200;
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "\"";
  for (const char c : bytes.substr(0, std::min(bytes.size(), kShown))) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7F || c == '"' || c == '\\') {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  out += bytes.size() > kShown ? "\"..." : "\"";
  return out;
}

inline bool HasControl(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 32; });
}

// The console of a redirected run holds no control byte but its line ends.
inline void RequirePlainConsole(std::string_view console) {
  for (const char c : console) {
    REQUIRE(c == '\n' || static_cast<unsigned char>(c) >= 32,
            "the redirected console holds a control byte: " + Show(console.substr(0, 2000)));
  }
}

template <std::size_t N>
void RequireField(const Bounded<N>& field, std::string_view name) {
  REQUIRE(field.size() <= N, std::string(name) + " is longer than its field");
  REQUIRE(!HasControl(field), std::string(name) + " holds a control character: " + Show(field));
}

// An imported area that was kept is none that the exclusions leave out: its tag is not among
// tags (" TAG1 TAG2 ", in capitals), nor its drive among drives.
inline void RequireNotExcluded(const AreaDefinition& area, std::string_view tags,
                               std::string_view drives) {
  if (!area.AreaTag.empty()) {
    REQUIRE(tags.find(" " + UpperStr(area.AreaTag) + " ") == std::string_view::npos,
            "an area with an excluded tag was kept: " + Show(area.AreaTag));
  }
  if (!area.AreaPath.empty()) {
    REQUIRE(drives.find(UpperStr(LeftStr(area.AreaPath, 2))) == std::string_view::npos,
            "an area on an excluded drive was kept: " + Show(area.AreaPath));
  }
}

// The lines a text file holds as the program must read them: a line ends at CR, CR LF or a lone
// LF, byte 0x1A ends the file, and each line keeps its first 255 characters.
inline std::vector<std::string> ReferenceLines(std::string_view data) {
  data = data.substr(0, data.find('\x1a'));
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < data.size()) {
    const std::size_t end = data.find_first_of("\r\n", pos);
    const std::string_view line = data.substr(pos, end == std::string_view::npos ? end : end - pos);
    lines.emplace_back(Clip(line));
    if (end == std::string_view::npos) break;
    pos = end + 1;
    if (data[end] == '\r' && pos < data.size() && data[pos] == '\n') ++pos;
  }
  return lines;
}

}  // namespace orbilex::fuzz
