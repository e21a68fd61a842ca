/*
 * Implements the array value and the markers that help to build or find things. Every array is
 * filled through HarloweSpread::Flatten, which puts a spread's values in its place and duplicates
 * the rest, so an array never shares its element list with its source. The operators return new
 * arrays and leave their operands unchanged, with nullopt where they have no result to give.
 */
#include "runtime/formats/harlowe/harlowe_values.h"

#include <algorithm>
#include <iterator>

namespace Vantle::StoryFormats::Harlowe {
namespace {

/// Stricter than `==`: 3 does not occur among 3.0 and "3".
bool Occurs(const StoryVar& value, const std::vector<StoryVar>& among) {
    // Both tests are needed: equal hashes may belong to different values, and `==` alone also
    // accepts values of another kind.
    return std::ranges::any_of(among, [&](const StoryVar& other) {
        return other.GetHashCode() == value.GetHashCode() && other == value;
    });
}

std::vector<StoryVar> Joined(std::vector<StoryVar> a, const std::vector<StoryVar>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<StoryVar> Difference(const std::vector<StoryVar>& a, const std::vector<StoryVar>& b) {
    std::vector<StoryVar> kept;
    for (const StoryVar& value : a) {
        // Repeats within `a` go too: 1, 1, 2, 3 minus 3 leaves 1, 2.
        if (!Occurs(value, b) && !Occurs(value, kept)) {
            kept.push_back(value);
        }
    }
    return kept;
}

}  // namespace

HarloweArray::HarloweArray(const std::vector<StoryVar>& values) : Values(HarloweSpread::Flatten(values)) {}

bool HarloweArray::Contains(const StoryVar& value) const {
    // Uses `==` without the hash test of Occurs, so an array can contain a value that `-` would
    // not take out of it.
    return std::ranges::any_of(Values, [&](const StoryVar& element) { return element == value; });
}

std::string HarloweArray::ToString() const {
    std::string text;
    std::string_view separator;
    for (const StoryVar& element : Values) {
        // The exchange yields the empty separator once and a comma from then on, so no comma leads
        // or trails.
        text.append(std::exchange(separator, ",")).append(element.ToString());
    }
    return text;
}

std::vector<StoryVar> HarloweArray::GetValues() const {
    std::vector<StoryVar> copies;
    std::ranges::transform(Values, std::back_inserter(copies), &StoryVar::Duplicate);
    return copies;
}

std::optional<bool> HarloweArray::Compare(Operator op, const StoryVar& b) const {
    if (op == Operator::Equals) {
        const auto* other = b.As<HarloweArray>();
        // Order and length count: 1, 2 does not equal 2, 1.
        return other ? std::make_optional(Values == other->Values) : std::nullopt;
    }
    // Operators other than these two get false, not nullopt.
    return op == Operator::Contains && Contains(b);
}

std::optional<StoryVar> HarloweArray::Combine(Operator op, const StoryVar& b) const {
    const auto* other = b.As<HarloweArray>();
    if (!other || (op != Operator::Add && op != Operator::Subtract)) {
        return std::nullopt;
    }
    return std::make_shared<HarloweArray>(op == Operator::Add ? Joined(Values, other->Values)
                                                              : Difference(Values, other->Values));
}

std::optional<StoryVar> HarloweArray::ConvertTo(const TypeInfo& target, bool strict) const {
    // Only a conversion that is not strict may turn the array into text.
    return target.Kind == VarKind::String && !strict ? std::make_optional(ToString()) : std::nullopt;
}

std::shared_ptr<IVarType> HarloweArray::Duplicate() const {
    return std::make_shared<HarloweArray>(Values);
}

void HarloweMarker::refuse() const {
    // GetType is virtual, so the message names the actual marker.
    throw NotSupportedException("A " + std::string(GetType().Name()) +
                                " cannot be compared, combined or converted.");
}

HarloweSpread::HarloweSpread(const StoryVar& value) {
    if (!value.As<HarloweCollection>()) {
        throw VarTypeException("Only an array, datamap or dataset can be spread");
    }
    Target = value.Cast<HarloweCollection>();
}

std::vector<StoryVar> HarloweSpread::Flatten(const std::vector<StoryVar>& values) {
    std::vector<StoryVar> flat;
    for (const StoryVar& value : values) {
        if (const auto* spread = value.As<HarloweSpread>()) {
            // GetValues already hands out duplicates, so they can be moved. With a spread of 2, 3
            // between 1 and 4 the result is 1, 2, 3, 4, whereas an array that is not spread stays
            // one element.
            std::ranges::move(spread->Target->GetValues(), std::back_inserter(flat));
        } else {
            flat.push_back(value.Duplicate());
        }
    }
    return flat;
}

}  // namespace Vantle::StoryFormats::Harlowe
