#include "text/code_page.h"

#include <cstring>
#include <span>

#include "text/byte_words.h"
#include "text/code_page_tables.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

using code_page_tables::CasePair;

constexpr CodePage::Utf8Char Utf8CharOf(char32_t c) {
  CodePage::Utf8Char u;
  if (c < 0x800) {
    u.length = 2;
    u.bytes = {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F)), 0};
  } else {
    u.length = 3;
    u.bytes = {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
               static_cast<char>(0x80 | (c & 0x3F))};
  }
  return u;
}

// A code page from its characters and its case pairs; none given: the program's own upper case
// of code page 437.
constexpr CodePage MakePage(int number, const std::array<std::uint16_t, 128>& chars,
                            std::span<const CasePair> pairs = {}) {
  CodePage page;
  page.number = number;
  for (std::size_t i = 0; i < chars.size(); ++i) {
    page.chars[i] = chars[i];
    page.utf8[i] = Utf8CharOf(chars[i]);
  }
  for (int b = 0; b < 256; ++b) page.upper[b] = detail::kUpper[b];
  if (!pairs.empty()) {
    for (int b = 0x80; b < 256; ++b) page.upper[b] = static_cast<unsigned char>(b);
    for (const CasePair& pair : pairs) page.upper[pair.lower] = pair.upper;
  }
  return page;
}

namespace t = code_page_tables;
constexpr std::array<CodePage, kCodePageNumbers.size()> kPages = {
    MakePage(437, t::kCp437Chars),
    MakePage(850, t::kCp850Chars, t::kCp850Pairs),
    MakePage(852, t::kCp852Chars, t::kCp852Pairs),
    MakePage(857, t::kCp857Chars, t::kCp857Pairs),
    MakePage(860, t::kCp860Chars, t::kCp860Pairs),
    MakePage(861, t::kCp861Chars, t::kCp861Pairs),
    MakePage(863, t::kCp863Chars, t::kCp863Pairs),
    MakePage(865, t::kCp865Chars, t::kCp865Pairs),
    MakePage(866, t::kCp866Chars, t::kCp866Pairs),
};

// CopyUpper takes eight bytes below 0x80 at a time as ASCII's a to z: no page may give a byte
// there another capital.
constexpr bool AsciiCapitalsOnly() {
  for (const CodePage& page : kPages) {
    for (int b = 0; b < 0x80; ++b) {
      if (page.upper[b] != (b >= 'a' && b <= 'z' ? b - 'a' + 'A' : b)) return false;
    }
  }
  return true;
}
static_assert(AsciiCapitalsOnly());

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

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

const CodePage* FindCodePage(int number) {
  for (const CodePage& page : kPages) {
    if (page.number == number) return &page;
  }
  return nullptr;
}

const CodePage& CodePageOf(int number) {
  const CodePage* page = FindCodePage(number);
  return page != nullptr ? *page : kPages[0];
}

bool ByteOf(const CodePage& page, char32_t c, char& byte) {
  if (c < 0x80) {
    byte = static_cast<char>(c);
    return true;
  }
  if (c == kReplacement) return false;  // what an undefined byte reads as
  for (std::size_t i = 0; i < page.chars.size(); ++i) {
    if (page.chars[i] == c) {
      byte = static_cast<char>(0x80 + i);
      return true;
    }
  }
  return false;
}

void AppendUtf8(const CodePage& page, std::string_view bytes, std::string& utf8) {
  utf8.reserve(utf8.size() + bytes.size());
  std::size_t plain = 0;  // the run of bytes below 0x80 not yet appended
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Listings are mostly plain ASCII: eight such bytes are passed at a time.
    while (i + 8 <= bytes.size() && (WordAt(bytes.data() + i) & kHighBits) == 0) i += 8;
    if (i == bytes.size()) break;
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b < 0x80) continue;
    utf8.append(bytes.data() + plain, i - plain);
    const CodePage::Utf8Char& u = page.utf8[b - 0x80];
    utf8.append(u.bytes.data(), u.length);
    plain = i + 1;
  }
  utf8.append(bytes.data() + plain, bytes.size() - plain);
}

std::string Utf8Of(const CodePage& page, std::string_view bytes) {
  std::string utf8;
  AppendUtf8(page, bytes, utf8);
  return utf8;
}

std::size_t Utf8LengthOf(const CodePage& page, std::string_view bytes) {
  std::size_t length = 0;
  for (const char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    length += b < 0x80 ? 1 : page.utf8[b - 0x80].length;
  }
  return length;
}

bool FromUtf8(const CodePage& page, std::string_view utf8, std::string& bytes) {
  bytes.clear();
  bytes.reserve(utf8.size());
  bool exact = true;
  while (!utf8.empty()) {
    const Decoded d = DecodeUtf8(utf8);
    char byte = '?';
    if (d.length == 0 || !ByteOf(page, d.c, byte)) {
      byte = '?';
      exact = false;
    }
    bytes.push_back(byte);
    utf8.remove_prefix(d.length == 0 ? 1 : d.length);
  }
  return exact;
}

std::string UpperStr(const CodePage& page, std::string_view s) {
  std::string upper(s.size(), '\0');
  CopyUpper(page, s, upper.data());
  return upper;
}

void CopyUpper(const CodePage& page, std::string_view s, char* out) {
  if (s.size() < 8) {
    for (std::size_t i = 0; i < s.size(); ++i) out[i] = UpperChar(page, s[i]);
    return;
  }
  // The eight bytes at at, read from s: the last word of s overlaps the one before it, and
  // writes the same capitals again.
  const auto upper_word = [&](std::size_t at) {
    std::uint64_t word = WordAt(s.data() + at);
    if ((word & kHighBits) != 0) {
      for (std::size_t j = at; j < at + 8; ++j) out[j] = UpperChar(page, s[j]);
      return;
    }
    // Each byte is at most 0x7F, so no sum carries into the next byte: the high bit tells
    // "from a on" and "beyond z", and a lower-case letter loses its 0x20.
    const std::uint64_t from_a = word + kOnes * (0x80 - 'a');
    const std::uint64_t beyond_z = word + kOnes * (0x80 - 'z' - 1);
    word ^= (from_a & ~beyond_z & kHighBits) >> 2;
    std::memcpy(out + at, &word, sizeof word);
  };
  for (std::size_t i = 0; i + 8 < s.size(); i += 8) upper_word(i);
  upper_word(s.size() - 8);
}

}  // namespace orbilex
