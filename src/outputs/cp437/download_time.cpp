#include "outputs/cp437/download_time.h"

#include <algorithm>
#include <array>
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

// The decimal digits of n at end, at least two of them.
char* PutTwoDigits(char* end, std::uint64_t n) {
  std::array<char, 20> digits;
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n != 0);
  if (count < 2) digits[count++] = '0';
  return std::reverse_copy(digits.begin(), digits.begin() + static_cast<std::ptrdiff_t>(count),
                           end);
}

// The times from "(" to ")" at end, which has room for them (at most 113 characters). Written
// for every listed file, so straight into the caller's buffer.
char* PutDownloadTimes(char* end, std::uint64_t size) {
  const auto put = [&end](std::string_view text) {
    end = std::copy(text.begin(), text.end(), end);
  };
  // Whole seconds in integers, so a size that is an exact multiple of a rate never shows a
  // second less, and sizes of any width keep all their digits.
  const auto put_time = [&](std::uint64_t rate) {
    const std::uint64_t seconds = size / rate;
    end = PutTwoDigits(end, seconds / 60);
    *end++ = ':';
    end = PutTwoDigits(end, seconds % 60);
  };
  put("(2400=");
  put_time(kRate2400);
  put("  9600=");
  put_time(kRate9600);
  put("  14400=");
  put_time(kRate14400);
  put(")");
  return end;
}

}  // namespace

std::string DownloadTimesText(std::uint64_t size) {
  std::array<char, 128> text;
  const char* end = PutDownloadTimes(text.data(), size);
  return std::string(text.data(), static_cast<std::size_t>(end - text.data()));
}

void WriteDownloadTimes(OutputFile& out, const Settings& settings, std::uint64_t size) {
  // Built whole in a buffer of its own and written in one piece: there is one for every file.
  std::array<char, 200> line;  // 79 blanks, the times of up to 113 characters, the line end
  char* end = std::fill_n(line.data(), CommentColumn(settings), kBlank);
  end = PutDownloadTimes(end, size);
  *end++ = '\r';
  *end++ = '\n';
  out.WriteText(std::string_view(line.data(), static_cast<std::size_t>(end - line.data())));
}

}  // namespace orbilex
