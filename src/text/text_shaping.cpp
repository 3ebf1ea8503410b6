/*
 * Trims, cuts, pads, joins and escapes short single-byte texts. Most functions first cut their
 * input with Clip, so what lies past the limit is dropped before any blank is trimmed or any last
 * character counted. TrimView does the trimming for Trim, and through it for Center. The
 * control-byte functions take their input whole.
 */
#include "text/text_shaping.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "text/byte_words.h"

namespace orbilex {

// The result points into the caller's text and lives no longer than that text does.
std::string_view TrimView(std::string_view s) {
  s = Clip(s);
  if (s.empty()) return {};
  // Both loops stop one byte short, so three blanks end as one: first halts at 2, and last stays
  // at 1.
  std::size_t first = 0;
  while (first + 1 < s.size() && s[first] == kBlank) ++first;
  s.remove_prefix(first);
  std::size_t last = s.size();
  while (last > 1 && s[last - 1] == kBlank) --last;
  return s.substr(0, last);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string LeftStr(std::string_view s, int n) {
  if (n <= 0) return {};
  return std::string(Clip(Clip(s), static_cast<std::size_t>(n)));
}

// The last characters are those of the clipped text, not of a longer original.
std::string RightStr(std::string_view s, int n) {
  s = Clip(s);
  if (n <= 0) return {};
  const auto keep = std::min(s.size(), static_cast<std::size_t>(n));
  return std::string(s.substr(s.size() - keep));
}

std::string UpperStr(std::string_view s) {
  std::string out(Clip(s));
  for (char& c : out) c = UpperChar(c);
  return out;
}

std::string WithoutControlCharacters(std::string_view s) {
  std::string kept;
  for (const char c : s) {
    if (static_cast<unsigned char>(c) >= 0x20) kept.push_back(c);
  }
  return kept;
}

namespace {

bool IsControlByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x20 || b == 0x7F;
}

}  // namespace

// Asked of every name of every directory read, so eight bytes are tested at a time (the last
// eight of a text of eight or more overlapping the word before): a byte below 0x20 borrows past
// its high bit when 0x20 is taken from it, and 0x7F becomes 0 when xored with it.
bool HasControlByte(std::string_view s) {
  // A shorter text has no whole word to load, and size() - 8 below would wrap.
  if (s.size() < 8) return std::any_of(s.begin(), s.end(), IsControlByte);
  const auto has_control = [&](std::size_t at) {
    const std::uint64_t word = WordAt(s.data() + at);
    return HasByteBelow(word, 0x20) || HasByteBelow(word ^ (kOnes * 0x7F), 1);
  };
  // For 20 bytes the loop tests the words at 0 and 8, and the return tests the one at 12.
  for (std::size_t i = 0; i + 8 < s.size(); i += 8) {
    if (has_control(i)) return true;
  }
  return has_control(s.size() - 8);
}

std::string ControlBytesEscaped(std::string_view s) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(s.size());
  for (const char c : s) {
    if (!IsControlByte(c)) {
      shown.push_back(c);
      continue;
    }
    const auto b = static_cast<unsigned char>(c);
    shown += "\\x";
    // High digit first: byte 0x1B is written \x1B.
    shown.push_back(kHex[b >> 4]);
    shown.push_back(kHex[b & 0x0F]);
  }
  return shown;
}

std::string Spaces(std::uint8_t count) { return std::string(count, kBlank); }

std::string Center(std::string_view s, int width) {
  if (width <= 0) return {};
  const auto w = std::min(static_cast<std::size_t>(width), kMaxText);
  std::string t = Trim(s);
  if (t.size() >= w) return t.substr(0, w);
  // Halving rounds down: "abc" in width 10 gets 3 blanks on the left and 4 on the right.
  const std::size_t left = (w - t.size()) / 2;
  const std::size_t right = w - t.size() - left;
  return std::string(left, kBlank) + t + std::string(right, kBlank);
}

Text Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (auto part : parts) {
    // Each part gets the room still left; out never exceeds kMaxText, so the subtraction cannot
    // wrap.
    out.append(Clip(part, kMaxText - out.size()));
    if (out.size() == kMaxText) break;
  }
  return Text(out);
}

std::string DecimalText(std::int64_t n) { return std::to_string(n); }

}  // namespace orbilex
