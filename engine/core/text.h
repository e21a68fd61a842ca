#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 and the culture is fixed English, so that a save reads the same under every locale.
namespace engine {

std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// `text` without the white space at its two ends.
std::string_view Trim(std::string_view text);

/// The pieces of `text` between its separators, the empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with);

/// A 32-bit decimal number, which may have a sign and white space around it.
std::optional<int> ParseInt(std::string_view text);

/// The characters of `text`, each as the bytes that encode it.
std::vector<std::string_view> Characters(std::string_view text);

std::size_t Utf16Length(std::string_view text);

}  // namespace engine
