/*
 * Turns seconds into days and days into dates with integer arithmetic alone, counting years from 1
 * March so that a leap day comes last.
 */
#include "text/civil_date.h"

namespace orbilex {

CivilDate DateOfDay(std::int64_t days) {
  days += 719468;  // from 0000-03-01
  // Rounds down for negative days too: -1 gives era -1, not 0.
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto day_of_era = static_cast<std::uint64_t>(days - era * 146097);
  const std::uint64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::uint64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::uint64_t month_index = (5 * day_of_year + 2) / 153;  // March is 0
  const auto day = static_cast<unsigned>(day_of_year - (153 * month_index + 2) / 5 + 1);
  const auto month = static_cast<unsigned>(month_index < 10 ? month_index + 3 : month_index - 9);
  // January and February end the March-based year: day 0 reaches 1969 here and becomes 1970.
  const std::int64_t year =
      static_cast<std::int64_t>(year_of_era) + era * 400 + (month <= 2 ? 1 : 0);
  return {year, month, day};
}

DayAndTime SplitSeconds(std::int64_t seconds) {
  std::int64_t day = seconds / kSecondsPerDay;
  std::int64_t rest = seconds % kSecondsPerDay;
  // Division truncates toward zero, so -1 second becomes day -1, second 86399.
  if (rest < 0) {
    rest += kSecondsPerDay;
    --day;
  }
  return {day, rest};
}

}  // namespace orbilex
