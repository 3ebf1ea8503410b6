/*
 * Splits the seconds into a day and the seconds left within it, then writes date and time into a
 * stack buffer.
 */
#include "outputs/web/iso_time.h"

#include <algorithm>
#include <array>

#include "text/civil_date.h"

namespace orbilex {

std::string IsoUtcTime(std::int64_t seconds) {
  const auto [days, rest] = SplitSeconds(seconds);
  const CivilDate date = DateOfDay(days);
  // Built in one buffer: there is one for every listed file.
  std::array<char, 40> text;
  char* end = text.data();
  if (date.year < 0) *end++ = '-';
  const std::string year = std::to_string(date.year < 0 ? -date.year : date.year);
  // Pads the year to four digits: 987 becomes "0987", while 12026 gets no zeros.
  end = std::fill_n(end, year.size() < 4 ? 4 - year.size() : 0, '0');
  end = std::copy(year.begin(), year.end(), end);
  const auto two = [&end](char before, std::int64_t n) {
    *end++ = before;
    *end++ = static_cast<char>('0' + n / 10);
    *end++ = static_cast<char>('0' + n % 10);
  };
  two('-', date.month);
  two('-', date.day);
  // With rest at 3725 the three calls give 1, 62 % 60 = 2 and 5: "T01:02:05".
  two('T', rest / 3600);
  two(':', rest / 60 % 60);
  two(':', rest % 60);
  *end++ = 'Z';
  return std::string(text.data(), static_cast<std::size_t>(end - text.data()));
}

}  // namespace orbilex
