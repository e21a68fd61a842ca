/*
 * Implements the shared behaviour of story outputs: style lookup, link naming and comparison, and
 * the debug forms. Style questions are answered by following the chain of enclosing groups outward
 * from the output, so nothing is copied down when a group opens. Links split their text into name
 * and label once, at construction.
 */
#include "runtime/core/outputs.h"

#include <algorithm>

#include "engine/core/text.h"

namespace Vantle {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string DescribeText(const std::string& text, std::string_view kind) {
    // Blank text such as two spaces gives "(whitespace)", while empty text gives "(null) (text)"
    // or "(null) (tag)".
    if (!text.empty() && engine::Trim(text).empty()) {
        return "(whitespace)";
    }
    return (text.empty() ? "(null)" : text) + " (" + std::string(kind) + ")";
}

}  // namespace

bool StoryOutput::BelongsToStyleGroup(const Vantle::StyleGroup& group) const {
    // The walk begins at the enclosing group, so a style group does not belong to itself.
    for (const Vantle::StyleGroup* enclosing = StyleGroup.get(); enclosing; enclosing = enclosing->Parent()) {
        if (enclosing == &group) {
            return true;
        }
    }
    return false;
}

Style StoryOutput::GetAppliedStyle() const {
    Style applied;
    for (const Vantle::StyleGroup* enclosing = StyleGroup.get(); enclosing; enclosing = enclosing->Parent()) {
        for (const auto& [key, value] : enclosing->Style) {
            // Groups are visited from the inside out, so the first value found for a key must
            // stay.
            if (!applied.ContainsKey(key)) {
                applied.Add(key, value);
            }
        }
    }
    return applied;
}

std::string StoryText::ToString() const {
    return DescribeText(Text, "text");
}

std::string HtmlTag::ToString() const {
    return DescribeText(Text, "tag");
}

std::string StyleGroup::ToString() const {
    std::string form = "(style-group: ";
    for (const auto& [key, value] : Style) {
        form += " " + key + "='" + value.ToString() + "'";
    }
    return form + ")";
}

StoryLink::StoryLink(std::string text, std::string passageName, ThreadFunction action, bool useNameSyntax)
    : StoryOutput(kKind, {}, std::move(text)),
      PassageName(std::move(passageName)),
      Action(std::move(action)) {
    // Only the first sign splits, and one at position 0 does not count: "=x" stays whole as both
    // name and label.
    const std::size_t sign = useNameSyntax ? Text.find('=') : std::string::npos;
    IsNamed = sign != std::string::npos && sign > 0;
    if (!IsNamed) {
        Name = Text;
        return;
    }
    // The white space around the sign belongs to neither side, but a name keeps at least one character.
    Name = Text.substr(0, std::max<std::size_t>(Text.find_last_not_of(kWhiteSpace, sign - 1) + 1, 1));
    // In "north = Climb" the sign is at 6, the name ends after index 4, and erasing up to index 8
    // leaves "Climb". With nothing but white space after the sign, the label becomes empty.
    Text.erase(0, Text.find_first_not_of(kWhiteSpace, sign + 1));
}

bool StoryLink::operator==(const StoryLink& other) const {
    return Text == other.Text && PassageName == other.PassageName && Action == other.Action;
}

std::string StoryLink::ToString() const {
    std::string form = "[[" + (Name == Text ? "" : Name + " = ") + Text + "]]";
    if (Action) {
        form += " --> (fragment)";
    }
    if (!PassageName.empty()) {
        form += " --> " + PassageName;
    }
    return form;
}

bool operator==(const LinkPtr& a, const LinkPtr& b) {
    return a && b ? *a == *b : !a && !b;
}

}  // namespace Vantle
