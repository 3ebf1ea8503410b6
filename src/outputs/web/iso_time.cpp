#include "outputs/web/iso_time.h"

#include <algorithm>
#include <array>

namespace orbilex {
namespace {

struct CivilDate {
  std::int64_t year;
  unsigned month;
  unsigned day;
};

// The proleptic Gregorian date of a day counted from 1970-01-01, without the C library's
// time functions, whose range and thread safety differ from host to host.
CivilDate DateOfDay(std::int64_t days) {
  days += 719468;  // from 0000-03-01
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto day_of_era = static_cast<std::uint64_t>(days - era * 146097);
  const std::uint64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::uint64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::uint64_t month_index = (5 * day_of_year + 2) / 153;  // March is 0
  const auto day = static_cast<unsigned>(day_of_year - (153 * month_index + 2) / 5 + 1);
  const auto month = static_cast<unsigned>(month_index < 10 ? month_index + 3 : month_index - 9);
  const std::int64_t year =
      static_cast<std::int64_t>(year_of_era) + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

}  // namespace

std::string IsoUtcTime(std::int64_t seconds) {
  constexpr std::int64_t kDay = 86400;
  std::int64_t days = seconds / kDay;
  std::int64_t rest = seconds % kDay;
  if (rest < 0) {
    rest += kDay;
    --days;
  }
  const CivilDate date = DateOfDay(days);
  // Built in one buffer: there is one for every listed file.
  std::array<char, 40> text;
  char* end = text.data();
  if (date.year < 0) *end++ = '-';
  const std::string year = std::to_string(date.year < 0 ? -date.year : date.year);
  end = std::fill_n(end, year.size() < 4 ? 4 - year.size() : 0, '0');
  end = std::copy(year.begin(), year.end(), end);
  const auto two = [&end](char before, std::int64_t n) {
    *end++ = before;
    *end++ = static_cast<char>('0' + n / 10);
    *end++ = static_cast<char>('0' + n % 10);
  };
  two('-', date.month);
  two('-', date.day);
  two('T', rest / 3600);
  two(':', rest / 60 % 60);
  two(':', rest % 60);
  *end++ = 'Z';
  return std::string(text.data(), static_cast<std::size_t>(end - text.data()));
}

}  // namespace orbilex
