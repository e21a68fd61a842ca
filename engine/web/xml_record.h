#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Reads a record of the form `<root><field>text</field></root>` and returns the text, or `fallback` if
/// the record lacks the field. Returns nothing if `xml` is malformed or has another root.
std::optional<std::string> ReadXmlRecord(std::string_view xml, std::string_view root, std::string_view field,
                                         std::string_view fallback = {});

}  // namespace engine
