/*
 * Reads, writes and orders text by fixed ASCII rules, without consulting a locale. Reading strips
 * blanks and one sign, then parses the magnitude; writing likewise puts the sign first and formats
 * the absolute value. Both share the same words for infinity and NaN, so these survive a round
 * trip.
 */
#include "runtime/values/culture.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/text.h"

namespace Vantle::Culture {
namespace {

// A double keeps any 15 decimal digits, and stopping there hides binary residue: 0.1 + 0.2 is
// written "0.3".
constexpr int kSignificantDigits = 15;
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kNotANumber = "NaN";

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

char Lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

/// A character's place in dictionary order, case aside. Whatever is not ASCII sorts with the letters.
std::pair<int, unsigned char> SortKey(char c) {
    // The unsigned cast keeps bytes from 0x80 up positive, which places them after 'z'.
    const auto code = static_cast<unsigned char>(Lower(c));
    const bool letter = (code >= 'a' && code <= 'z') || code >= 0x80;
    if (letter) {
        return {2, code};
    }
    return {IsDigit(c) ? 1 : 0, code};
}

std::optional<double> ParseMagnitude(std::string_view text) {
    if (text == kInfinity) {
        return std::numeric_limits<double>::infinity();
    }
    if (text == kNotANumber) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // `from_chars` would itself accept a minus sign, "inf" and "nan". This check refuses them, and
    // so also a second sign as in "--5".
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) {
        return std::nullopt;
    }
    // Commas are dropped only up to the first other character: "1,234.5" becomes "1234.5", while
    // "1.2,3" keeps its comma and is refused below.
    const std::size_t wholeLength = std::min(text.find_first_not_of("0123456789,"), text.size());
    std::string plain(text.substr(0, wholeLength));
    std::erase(plain, ',');
    plain += text.substr(wholeLength);

    double number = 0;
    const char* end = plain.data() + plain.size();
    const auto [stop, error] = std::from_chars(plain.data(), end, number);
    // Text left over or a number out of range, such as "1e999", gives nothing.
    return error == std::errc() && stop == end ? std::make_optional(number) : std::nullopt;
}

}  // namespace

std::optional<double> ParseDouble(std::string_view text) {
    text = engine::Trim(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) {
        text.remove_prefix(1);
    }
    const std::optional<double> magnitude = ParseMagnitude(text);
    if (!magnitude) {
        return std::nullopt;
    }
    return negative ? -*magnitude : *magnitude;
}

std::string FormatDouble(double number) {
    if (std::isnan(number)) {
        return std::string(kNotANumber);
    }
    // Negative zero is not below zero, so it is written "0".
    std::string text(number < 0 ? "-" : "");
    if (std::isinf(number)) {
        return text.append(kInfinity);
    }
    std::array<char, 32> digits{};
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(number),
                              std::chars_format::general, kSignificantDigits)
                    .ptr;
    std::replace(digits.data(), end, 'e', 'E');
    return text.append(digits.data(), end);
}

std::strong_ordering CompareText(std::string_view a, std::string_view b) {
    const auto orderBy = [&](auto key) {
        return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                      [key](char x, char y) { return key(x) <=> key(y); });
    };
    const std::strong_ordering order = orderBy(SortKey);
    // Case is looked at only when the whole texts otherwise match, so "apple" precedes "Banana"
    // and "a" precedes "A". Only identical texts compare equal.
    return std::is_neq(order) ? order : orderBy(IsUpper);
}

}  // namespace Vantle::Culture
