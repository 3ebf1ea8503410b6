/*
 * Turns a file's local time into fixed-width date text: FileDateText finds the calendar day,
 * blanks the years outside the DOS range and leaves the layout to DateText.
 */
#include "outputs/cp437/file_date.h"

namespace orbilex {
namespace {

// The years a DOS directory entry's date can hold.
constexpr std::int64_t kFirstDosYear = 1980;
constexpr std::int64_t kLastDosYear = 2107;

// Writes the last two decimal digits of n, zero-padded: 7 gives "07", 1995 gives "95". A negative
// n would give characters below '0'.
void PutTwo(std::string& text, std::int64_t n) {
  text += static_cast<char>('0' + n / 10 % 10);
  text += static_cast<char>('0' + n % 10);
}

}  // namespace

std::string DateText(DateFormat format, const CivilDate& date) {
  std::string text;
  // The sign goes because the remainder of a negative year is negative too.
  const std::int64_t year = date.year < 0 ? -date.year : date.year;
  switch (format) {
    case DateFormat::kMdy:
      PutTwo(text, date.month);
      text += '-';
      PutTwo(text, date.day);
      text += '-';
      PutTwo(text, year % 100);
      break;
    case DateFormat::kDmy:
      PutTwo(text, date.day);
      text += '-';
      PutTwo(text, date.month);
      text += '-';
      PutTwo(text, year % 100);
      break;
    case DateFormat::kIso:
      PutTwo(text, year / 100);
      PutTwo(text, year % 100);
      text += '-';
      PutTwo(text, date.month);
      text += '-';
      PutTwo(text, date.day);
      break;
  }
  return text;
}

std::string FileDateText(DateFormat format, std::int64_t local_seconds) {
  const CivilDate date = DateOfDay(SplitSeconds(local_seconds).day);
  if (date.year < kFirstDosYear || date.year > kLastDosYear) {
    return std::string(DateWidth(format), ' ');
  }
  return DateText(format, date);
}

}  // namespace orbilex
