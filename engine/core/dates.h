#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/clock.h"

namespace engine {

/// Local time to whole seconds with its offset from UTC, as in "2026-03-29T01:59:30+01:00".
/// The offset pins the moment, so that neither travel nor summer time moves it.
std::string DateTimeText(Instant moment);

/// Reads what `DateTimeText` wrote.
std::optional<Instant> ParseDateTime(std::string_view text);

/// The local date, month first, as in "3/29/2026".
std::string ShortDateText(Instant moment);

/// Reads "month/day/year hours:minutes:seconds" as universal time. The seconds or the whole time of
/// day may be left out, and the time may end in "AM" or "PM".
std::optional<Instant> ParseUniversalDate(std::string_view text);

}  // namespace engine
