#include "text/cp437.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace orbilex {
namespace {

// The characters of bytes 0x80 to 0xFF.
constexpr std::array<std::uint16_t, 128> kUpperHalf = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// The UTF-8 bytes of each character of the upper half, two or three of them.
struct Utf8Char {
  std::uint8_t length = 0;
  std::array<char, 3> bytes{};
};

constexpr std::array<Utf8Char, 128> MakeUtf8Table() {
  std::array<Utf8Char, 128> table{};
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    const std::uint32_t c = kUpperHalf[i];
    Utf8Char& u = table[i];
    if (c < 0x800) {
      u.length = 2;
      u.bytes = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0};
    } else {
      u.length = 3;
      u.bytes = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
                 static_cast<char>(0x80 | (c & 0x3F))};
    }
  }
  return table;
}

constexpr auto kUtf8UpperHalf = MakeUtf8Table();

// The code point of the UTF-8 sequence at the start of s and its length, or length 0 when s does
// not begin with a well-formed sequence (overlong forms, surrogates and values past U+10FFFF are
// not well-formed).
struct Decoded {
  char32_t c = 0;
  std::size_t length = 0;
};

Decoded DecodeUtf8(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t lowest = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1FU, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0FU, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07U, lowest = 0x10000;
  } else {
    return {};
  }
  if (s.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if ((b & 0xC0U) != 0x80U) return {};
    c = (c << 6) | (b & 0x3FU);
  }
  if (c < lowest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {};
  return {c, length};
}

}  // namespace

char32_t Cp437Char(unsigned char b) { return b < 0x80 ? b : kUpperHalf[b - 0x80]; }

bool Cp437Byte(char32_t c, char& byte) {
  if (c < 0x80) {
    byte = static_cast<char>(c);
    return true;
  }
  for (std::size_t i = 0; i < kUpperHalf.size(); ++i) {
    if (kUpperHalf[i] == c) {
      byte = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

void AppendUtf8FromCp437(std::string_view bytes, std::string& utf8) {
  utf8.reserve(utf8.size() + bytes.size());
  std::size_t plain = 0;  // the run of bytes below 0x80 not yet appended
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Listings are mostly plain ASCII: eight such bytes are passed at a time.
    constexpr std::uint64_t kHighBits = 0x8080808080808080u;
    std::uint64_t eight = 0;
    while (i + 8 <= bytes.size() &&
           (std::memcpy(&eight, bytes.data() + i, 8), (eight & kHighBits) == 0)) {
      i += 8;
    }
    if (i == bytes.size()) break;
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) continue;
    utf8.append(bytes.data() + plain, i - plain);
    const Utf8Char& u = kUtf8UpperHalf[b - 0x80];
    utf8.append(u.bytes.data(), u.length);
    plain = i + 1;
  }
  utf8.append(bytes.data() + plain, bytes.size() - plain);
}

std::string Utf8FromCp437(std::string_view bytes) {
  std::string utf8;
  AppendUtf8FromCp437(bytes, utf8);
  return utf8;
}

std::size_t Utf8LengthFromCp437(std::string_view bytes) {
  std::size_t length = 0;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    length += b < 0x80 ? 1 : kUtf8UpperHalf[b - 0x80].length;
  }
  return length;
}

bool Cp437FromUtf8(std::string_view utf8, std::string& bytes) {
  bytes.clear();
  bytes.reserve(utf8.size());
  bool exact = true;
  while (!utf8.empty()) {
    const Decoded d = DecodeUtf8(utf8);
    char byte = '?';
    if (d.length == 0 || !Cp437Byte(d.c, byte)) {
      byte = '?';
      exact = false;
    }
    bytes.push_back(byte);
    utf8.remove_prefix(d.length == 0 ? 1 : d.length);
  }
  return exact;
}

}  // namespace orbilex
