#pragma once

#include <cstdint>

namespace orbilex {

// A day of the proleptic Gregorian calendar.
struct CivilDate {
  std::int64_t year;
  unsigned month;  // 1 to 12
  unsigned day;    // 1 to 31
};

inline constexpr std::int64_t kSecondsPerDay = 86400;

// The date of a day counted from 1970-01-01, without the C library's time functions, whose
// range and thread safety differ from host to host.
CivilDate DateOfDay(std::int64_t days);

// The day that a moment in seconds since 1970-01-01 falls on, and the seconds into that day.
struct DayAndTime {
  std::int64_t day;
  std::int64_t second_of_day;  // 0 to 86399
};
DayAndTime SplitSeconds(std::int64_t seconds);

}  // namespace orbilex
