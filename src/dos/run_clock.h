#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace orbilex {

class Host;

// SOURCE_DATE_EPOCH as a time: a decimal number of seconds since 1970-01-01 UTC, digits only,
// up to 9999-12-31T23:59:59Z (the last time a four-digit year shows); nothing for any other text.
std::optional<std::int64_t> SourceDateEpoch(std::string_view text);

// The run's "now", taken once at its start: SOURCE_DATE_EPOCH when it is set to a decimal
// number of seconds, so that a run can be repeated byte for byte; else the host's wall clock.
std::int64_t RunStartTime(Host& host);

}  // namespace orbilex
