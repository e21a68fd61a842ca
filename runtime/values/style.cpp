/*
 * Keeps a style's entries in a plain vector, searched from the front, so that they stay in
 * insertion order. `Set` and `Add` both look for the key before appending, which keeps keys
 * unique. Adding two styles builds a new one and leaves both operands as they were.
 */
#include "runtime/values/style.h"

#include <algorithm>
#include <stdexcept>

namespace Vantle {

Style::Style(std::string_view key, StoryVar value) {
    Set(key, std::move(value));
}

Style::Style(const StoryVar& booleanExpression) {
    // The test converts to `bool` and throws if the value has no such form. The entry keeps the
    // value itself, not the converted result.
    if (booleanExpression) {
        Set(EvaluatedValContextOption, booleanExpression);
    }
}

StoryVar Style::operator[](std::string_view key) const {
    const auto entry = std::ranges::find(_entries, key, &Entry::first);
    return entry == _entries.end() ? StoryVar() : entry->second;
}

void Style::Set(std::string_view key, StoryVar value) {
    if (const auto entry = std::ranges::find(_entries, key, &Entry::first); entry != _entries.end()) {
        // A replaced value keeps its entry's old place in the order.
        entry->second = std::move(value);
    } else {
        _entries.emplace_back(key, std::move(value));
    }
}

void Style::Add(std::string_view key, StoryVar value) {
    if (ContainsKey(key)) {
        throw std::invalid_argument("The style already has an entry '" + std::string(key) + "'.");
    }
    _entries.emplace_back(key, std::move(value));
}

bool Style::Remove(std::string_view key) {
    return std::erase_if(_entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
}

bool Style::ContainsKey(std::string_view key) const {
    return std::ranges::find(_entries, key, &Entry::first) != _entries.end();
}

Style operator+(Style a, const Style& b) {
    // For example, {x: 1, y: 2} + {y: 3, z: 4} gives {x: 1, y: 3, z: 4}.
    for (const auto& [key, value] : b) {
        a.Set(key, value);
    }
    return a;
}

std::optional<StoryVar> Style::Combine(Operator op, const StoryVar& b) const {
    const auto* other = b.As<Style>();
    if (op != Operator::Add || !other) {
        return std::nullopt;
    }
    return std::make_shared<Style>(*this + *other);
}

std::shared_ptr<IVarType> Style::Duplicate() const {
    // The entries are copied, but an object held as a value is still shared with the source.
    return std::make_shared<Style>(*this);
}

}  // namespace Vantle
