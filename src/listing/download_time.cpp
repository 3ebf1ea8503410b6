#include "listing/download_time.h"

#include <string>

#include "listing/comment_column.h"
#include "text/text_helpers.h"

namespace orbilex {
namespace {

// Bytes per second a transfer really moves at each line speed.
constexpr std::uint64_t kRate2400 = 230;
constexpr std::uint64_t kRate9600 = 950;
constexpr std::uint64_t kRate14400 = 1400;

// Whole seconds in integers, so a size that is an exact multiple of a rate never shows a
// second less, and sizes of any width keep all their digits.
std::string TransferTime(std::uint64_t size, std::uint64_t rate) {
  const std::uint64_t seconds = size / rate;
  return FormatMinSec(seconds / 60, seconds % 60);
}

std::string TwoDigits(std::uint64_t n) {
  std::string digits = std::to_string(n);
  return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

std::string FormatMinSec(std::uint64_t minutes, std::uint64_t seconds) {
  return TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

void WriteDownloadTimes(OutputFile& out, const Settings& settings, std::uint64_t size) {
  out.WriteText(std::string(CommentColumn(settings), kBlank));
  out.WriteText("(2400=");
  out.WriteText(TransferTime(size, kRate2400));
  out.WriteText("  9600=");
  out.WriteText(TransferTime(size, kRate9600));
  out.WriteText("  14400=");
  out.WriteText(TransferTime(size, kRate14400));
  out.WriteChar(')');
  out.WriteLineEnd();
}

}  // namespace orbilex
