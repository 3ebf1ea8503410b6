#include "archive/description_text.h"

#include "archive/archive_limits.h"
#include "dos/text_file.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

constexpr char kEsc = 0x1B;

bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

// The length of the ANSI sequence ESC "[" parameters final byte at the start of text, or 0.
std::size_t AnsiSequenceLength(std::string_view text) {
  if (text.size() < 2 || text[0] != kEsc || text[1] != '[') return 0;
  for (std::size_t i = 2; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= 0x40 && c <= 0x7E) return i + 1;
    if (c < 0x20 || c > 0x3F) return i;  // broken off: what follows is text again
  }
  return text.size();
}

std::string_view TrimBlanks(std::string_view s) {
  const std::size_t first = s.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

// The text's lines, control bytes dropped and each line trimmed.
std::vector<std::string> CleanLines(std::string_view bytes) {
  std::vector<std::string> lines(1);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == kCtrlZ) break;
    if (const std::size_t ansi = AnsiSequenceLength(bytes.substr(i)); ansi != 0) {
      i += ansi - 1;
    } else if (c == '\t') {
      lines.back() += kBlank;  // a tab parts words as a blank does
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else if (!IsControl(c)) {
      lines.back() += c;
    }
  }
  for (std::string& line : lines) line = std::string(TrimBlanks(line));
  return lines;
}

// Appends line to out in pieces of at most kDescriptionWidth characters, each broken at its last
// blank that fits, or at the width when a word is longer.
void AppendWrapped(std::string_view line, std::vector<std::string>& out) {
  while (line.size() > kDescriptionWidth) {
    std::size_t cut = line.rfind(kBlank, kDescriptionWidth);
    const bool at_blank = cut != std::string_view::npos && cut > 0;
    if (!at_blank) cut = kDescriptionWidth;
    out.emplace_back(TrimBlanks(line.substr(0, cut)));
    line = TrimBlanks(line.substr(at_blank ? cut + 1 : cut));
  }
  out.emplace_back(line);
}

}  // namespace

std::vector<std::string> DescriptionLines(std::string_view bytes) {
  const std::vector<std::string> lines = CleanLines(bytes);
  std::size_t first = 0;
  std::size_t end = lines.size();
  while (first < end && lines[first].empty()) ++first;
  while (end > first && lines[end - 1].empty()) --end;
  std::vector<std::string> out;
  for (std::size_t i = first; i < end && out.size() < kDescriptionLines; ++i) {
    AppendWrapped(lines[i], out);
  }
  if (out.size() > kDescriptionLines) out.resize(kDescriptionLines);
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

}  // namespace orbilex
