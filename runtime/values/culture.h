#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

// How stories read, write and sort: in English, whatever the device's locale.
namespace Vantle::Culture {

/// Reads a signed number with optional thousands separators, fraction and exponent.
std::optional<double> ParseDouble(std::string_view text);

/// Writes at most 15 significant digits: "8", "0.3", "1E+15".
std::string FormatDouble(double number);

/// Dictionary order: punctuation, digits, letters; case only breaks ties, lower case first.
std::strong_ordering CompareText(std::string_view a, std::string_view b);

}  // namespace Vantle::Culture
