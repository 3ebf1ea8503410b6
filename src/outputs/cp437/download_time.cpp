#include "outputs/cp437/download_time.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>

#include "outputs/cp437/comment_column.h"
#include "text/text_shaping.h"

namespace orbilex {
namespace {

// Bytes per second a transfer really moves at each line speed.
constexpr std::uint64_t kRate2400 = 230;
constexpr std::uint64_t kRate9600 = 950;
constexpr std::uint64_t kRate14400 = 1400;

std::string TwoDigits(std::uint64_t n) {
  if (n < 10) return {'0', static_cast<char>('0' + n)};
  return std::to_string(n);
}

}  // namespace

std::string FormatMinSec(std::uint64_t minutes, std::uint64_t seconds) {
  std::string text = TwoDigits(minutes);
  text += ':';
  text += TwoDigits(seconds);
  return text;
}

namespace {

// "00" to "99", the digits of every seconds field and of most minutes fields.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (std::size_t n = 0; n < 100; ++n) {
    pairs[2 * n] = static_cast<char>('0' + n / 10);
    pairs[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}();

// The decimal digits of n at at, at least two of them.
char* PutTwoDigits(char* at, std::uint64_t n) {
  if (n >= 100) return std::to_chars(at, at + 20, n).ptr;
  at[0] = kDigitPairs[2 * n];
  at[1] = kDigitPairs[2 * n + 1];
  return at + 2;
}

template <std::size_t N>
char* PutWords(char* at, const char (&words)[N]) {
  std::memcpy(at, words, N - 1);
  return at + N - 1;
}

// Whole seconds in integers, so a size that is an exact multiple of a rate never shows a second
// less, and sizes of any width keep all their digits.
template <std::uint64_t kRate>
char* PutTime(char* at, std::uint64_t size) {
  const std::uint64_t seconds = size / kRate;
  at = PutTwoDigits(at, seconds / 60);
  *at++ = ':';
  return PutTwoDigits(at, seconds % 60);
}

// The most characters of the times from "(" to ")": three times of two numbers of at most 20
// digits.
constexpr std::size_t kTimesMost = 113;

// The times from "(" to ")" at at, which has room for kTimesMost characters. Written for every
// listed file, so straight into the caller's room.
char* PutDownloadTimes(char* at, std::uint64_t size) {
  at = PutWords(at, "(2400=");
  at = PutTime<kRate2400>(at, size);
  at = PutWords(at, "  9600=");
  at = PutTime<kRate9600>(at, size);
  at = PutWords(at, "  14400=");
  at = PutTime<kRate14400>(at, size);
  *at++ = ')';
  return at;
}

}  // namespace

std::string DownloadTimesText(std::uint64_t size) {
  std::array<char, kTimesMost> text;
  const char* end = PutDownloadTimes(text.data(), size);
  return std::string(text.data(), static_cast<std::size_t>(end - text.data()));
}

void WriteDownloadTimes(OutputFile& out, const Settings& settings, std::uint64_t size) {
  // Put together in place and kept in one piece: there is one for every file.
  const std::size_t column = CommentColumn(settings);
  char* at = out.Room(column + kTimesMost + 2);
  at = std::fill_n(at, column, kBlank);
  at = PutDownloadTimes(at, size);
  *at++ = '\r';
  *at++ = '\n';
  out.Keep(at);
}

}  // namespace orbilex
