/*
 * Turns moments into text and back, in one form with a zone offset and one in month/day/year
 * order. The writers split a moment into local calendar fields; the readers match the whole text
 * against a pattern, take its groups as numbers and let `Universal` check them and build the
 * moment. Text that fails either step gives an empty result. `ParseUniversalDate` takes its fields
 * as UTC while `ShortDateText` writes the local date, so the two are not inverses.
 */
#include "engine/core/dates.h"

#include <array>
#include <ctime>
#include <regex>

#include "engine/core/text.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Match = std::match_results<std::string_view::const_iterator>;

// Limits the text that reaches a regular expression and sizes the `strftime` buffer, where the 24
// characters of "2026-03-29T01:59:30+0100" fit.
constexpr std::size_t kLongestDate = 40;

std::tm LocalTime(Instant moment) {
    const std::time_t seconds = chrono::floor<chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    tzset();  // The zone may have changed since the game started.
    localtime_r(&seconds, &local);
    return local;
}

bool Matches(std::string_view text, const std::regex& form, Match& match) {
    return text.size() <= kLongestDate && std::regex_match(text.begin(), text.end(), match, form);
}

/// The digits of a group; 0 where the group was left out.
int Number(const Match& match, int group) {
    return ParseInt(match.str(group)).value_or(0);
}

std::optional<Instant> Universal(int year, int month, int day, int hour, int minute, int second) {
    const chrono::year_month_day date = chrono::year(year) / month / day;
    // `ok()` refuses days that the month lacks, such as 2/30. The patterns let only digits
    // through, so no field is negative and the upper bounds are enough.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace

std::string DateTimeText(Instant moment) {
    const std::tm local = LocalTime(moment);
    std::array<char, kLongestDate> buffer{};
    std::string text(buffer.data(), std::strftime(buffer.data(), buffer.size(), "%FT%T%z", &local));
    // `%z` gives "+0100"; the colon makes it "+01:00", the form that `ParseDateTime` demands.
    return text.insert(text.size() - 2, ":");
}

std::optional<Instant> ParseDateTime(std::string_view text) {
    static const std::regex form(R"((\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d)([+-])([01]\d):([0-5]\d))");
    Match match;
    if (!Matches(text, form, match)) {
        return std::nullopt;
    }
    const auto local = Universal(Number(match, 1), Number(match, 2), Number(match, 3), Number(match, 4),
                                 Number(match, 5), Number(match, 6));
    if (!local) {
        return std::nullopt;
    }
    const auto offset = chrono::hours(Number(match, 8)) + chrono::minutes(Number(match, 9));
    // A zone ahead of UTC has a positive offset, which is taken off: 01:59:30+01:00 is 00:59:30
    // UTC.
    return match.str(7) == "+" ? *local - offset : *local + offset;
}

std::string ShortDateText(Instant moment) {
    const std::tm local = LocalTime(moment);
    return std::to_string(local.tm_mon + 1) + "/" + std::to_string(local.tm_mday) + "/" +
           std::to_string(local.tm_year + 1900);
}

std::optional<Instant> ParseUniversalDate(std::string_view text) {
    static const std::regex form(R"((\d\d?)/(\d\d?)/(\d{4})(?: +(\d\d?):(\d\d?)(?::(\d\d?))? *([AP]M)?)?)");
    Match match;
    // The match holds iterators into the caller's characters, which `Trim` only narrows, so they
    // outlast the temporary view.
    if (!Matches(Trim(text), form, match)) {
        return std::nullopt;
    }
    int hour = Number(match, 4);
    if (match[7].matched) {
        if (hour > 12) {
            return std::nullopt;
        }
        // The remainder turns 12 into 0 first, so 12 AM gives 0, 12 PM gives 12 and 3 PM gives 15.
        hour = hour % 12 + (match.str(7) == "PM" ? 12 : 0);
    }
    return Universal(Number(match, 3), Number(match, 1), Number(match, 2), hour, Number(match, 5),
                     Number(match, 6));
}

}  // namespace engine
