/*
 * Handles UTF-8 by its bytes and without the locale; changes of case touch only A to Z and leave
 * multi-byte characters alone. `Trim`, `Split` and `Characters` return views into the caller's
 * text, which must outlive them, while `ToLower` and `ReplaceAll` build new strings.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Bytes after the first in a character have 10 as their top bits: in C3 A9 the second gives 80
// under the mask.
constexpr bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xc0U) == 0x80U;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    // The separator must not be empty, as each turn has to shorten the text. "a,,b" gives "a", ""
    // and "b", and an empty text gives one empty piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // Empty for the first piece, so that replacements go only between pieces. Inserted text is not
    // searched again.
    std::string_view joint;
    for (const std::string_view piece : Split(text, what)) {
        result.append(joint).append(piece);
        joint = with;
    }
    return result;
}

std::optional<int> ParseInt(std::string_view text) {
    text = Trim(text);
    // `from_chars` accepts a minus but no plus. "+-5" keeps its plus and so fails, where it would
    // otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The end check refuses "12a"; an empty or overflowing number fails with an error.
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // Starting at one byte ensures progress even when the text begins with a continuation
        // byte.
        std::size_t bytes = 1;
        while (bytes < text.size() && ContinuesCharacter(text[bytes])) {
            ++bytes;
        }
        characters.push_back(text.substr(0, bytes));
        text.remove_prefix(bytes);
    }
    return characters;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (const char byte : text) {
        // Lead bytes from F0 up begin four-byte characters, which take two UTF-16 units; their
        // other three bytes add 0.
        const bool beginsPair = static_cast<unsigned char>(byte) >= 0xf0U;
        units += beginsPair ? 2 : ContinuesCharacter(byte) ? 0 : 1;
    }
    return units;
}

}  // namespace engine
