#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "board/settings.h"
#include "text/civil_date.h"

namespace orbilex {

// The characters of a date in format: 8 for MM-DD-YY and DD-MM-YY, 10 for YYYY-MM-DD.
inline std::size_t DateWidth(DateFormat format) { return format == DateFormat::kIso ? 10 : 8; }

// date in format; a two-digit year is the year's last two digits.
std::string DateText(DateFormat format, const CivilDate& date);

// The date of a file modified at local_seconds (seconds since 1970-01-01 in local time), as a
// DOS directory shows it; blanks of the date's width where DOS has no date for it (a year before
// 1980 or after 2107).
std::string FileDateText(DateFormat format, std::int64_t local_seconds);

}  // namespace orbilex
