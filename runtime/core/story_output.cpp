/*
 * Builds the outputs that bodies yield and keeps the list of those on display, along with the
 * stacks of insertion positions and open style groups. A new output is first placed by outputAdd,
 * then outputSend gives it the innermost open group and raises the event. Insertions and removals
 * both shift the saved positions and renumber the outputs from that point on, so each `Index`
 * again matches its place.
 */
#include <algorithm>

#include "engine/core/text.h"
#include "runtime/core/story.h"

namespace Vantle {
namespace {

template <class T>
std::vector<std::shared_ptr<T>> OfKind(const std::vector<OutputPtr>& outputs) {
    std::vector<std::shared_ptr<T>> found;
    for (const OutputPtr& output : outputs) {
        if (std::shared_ptr<T> match = As<T>(output)) {
            found.push_back(std::move(match));
        }
    }
    return found;
}

/// Showing a value is never strict.
std::string ShownText(StoryVar value) {
    if (auto* text = std::get_if<std::string>(&value.Value)) {
        return std::move(*text);
    }
    return StoryVar::ConvertTo<std::string>(value, false);
}

}  // namespace

std::vector<LinkPtr> Story::GetCurrentLinks() const {
    return OfKind<StoryLink>(_output);
}

std::vector<std::shared_ptr<StoryText>> Story::GetCurrentText() const {
    return OfKind<StoryText>(_output);
}

LinkPtr Story::GetLink(std::string_view linkName, bool throwException) const {
    for (const LinkPtr& candidate : GetCurrentLinks()) {
        if (engine::EqualsIgnoringCase(candidate->Name, linkName)) {
            return candidate;
        }
    }
    if (throwException) {
        // Before the first passage, CurrentPassageName throws its own `InvalidOperationException`
        // while this message is being built.
        throw StoryException("There is no available link with the name '" + std::string(linkName) +
                             "' in the passage '" + CurrentPassageName() + "'.");
    }
    return nullptr;
}

StyleGroupPtr Story::CurrentStyleGroup() const {
    return _styleGroupStack.empty() ? nullptr : _styleGroupStack.back();
}

Style Story::GetCurrentStyle() const {
    const StyleGroupPtr group = CurrentStyleGroup();
    return group ? group->GetAppliedStyle() + group->Style : Style();
}

std::shared_ptr<StoryText> Story::text(StoryVar text) {
    return std::make_shared<StoryText>(ShownText(std::move(text)));
}

std::shared_ptr<HtmlTag> Story::htmlTag(StoryVar text) {
    return std::make_shared<HtmlTag>(ShownText(std::move(text)));
}

std::shared_ptr<LineBreak> Story::lineBreak() {
    return std::make_shared<LineBreak>();
}

LinkPtr Story::link(std::string text, std::string passageName, ThreadFunction action) {
    return std::make_shared<StoryLink>(std::move(text), std::move(passageName), std::move(action), true);
}

std::shared_ptr<Abort> Story::abort(std::string goToPassage) {
    return std::make_shared<Abort>(std::move(goToPassage));
}

std::shared_ptr<EmbedFragment> Story::fragment(ThreadFunction action) {
    return std::make_shared<EmbedFragment>(std::move(action));
}

StyleScope Story::styleScope(Style style) {
    auto group = std::make_shared<StyleGroup>(std::move(style));
    // The group is sent before it is pushed, so its own `StyleGroup` is the one around it and not
    // itself.
    outputAdd(group);
    outputSend(group);
    return styleScope(std::move(group));
}

StyleScope Story::styleScope(StyleGroupPtr styleGroup) {
    _styleGroupStack.push_back(styleGroup);
    // The closing function captures the story, so a scope must not outlive it.
    return {std::move(styleGroup), [this](const StyleScope& scope) { closeStyleScope(scope); }};
}

void Story::closeStyleScope(const StyleScope& scope) {
    // Scopes must close in the reverse order of their opening; any other order would take a group
    // off that is still in use.
    if (_styleGroupStack.empty() || _styleGroupStack.back() != scope.Group) {
        throw InvalidOperationException("Unexpected style group attempting to close.");
    }
    _styleGroupStack.pop_back();
}

void Story::outputAdd(const OutputPtr& output) {
    const int end = static_cast<int>(_output.size());
    const bool appends = InsertStack.empty() || InsertStack.back() < 0;
    // A position beyond the end is cut back to it: 9 in a list of 5 inserts at 5.
    const int index = appends ? end : std::min(InsertStack.back(), end);
    _output.insert(_output.begin() + index, output);
    renumberFrom(index);
    // The positions further down the stack move too, so that an outer insertion goes on where it left off.
    for (int& position : InsertStack) {
        // Equal positions move as well, so successive outputs keep their order. With positions 4
        // and 2, an insertion at 2 makes them 5 and 3, and the next output lands behind this one.
        // A negative position is below every index and keeps meaning the end.
        if (position >= index) {
            ++position;
        }
    }
}

void Story::outputSend(const OutputPtr& output) {
    if (!_styleGroupStack.empty()) {
        output->StyleGroup = _styleGroupStack.back();
    }
    OnOutput.Raise(output);
}

void Story::OutputRemove(const OutputPtr& output) {
    const auto place = std::ranges::find(_output, output);
    if (place == _output.end()) {
        return;
    }
    const int index = static_cast<int>(place - _output.begin());
    // Keeps the output alive for the event. It is used from here on because `output` may refer to
    // the very list entry that is erased.
    const OutputPtr removed = std::move(*place);
    _output.erase(place);
    for (int& position : InsertStack) {
        // A position equal to the index stays, as it now stands before the output that followed.
        // Removing the output at 2 turns position 4 into 3 and leaves 2 alone.
        if (position > index) {
            --position;
        }
    }
    OnOutputRemoved.Raise(removed);
    renumberFrom(index);
}

void Story::renumberFrom(int index) {
    for (; index < std::ssize(_output); ++index) {
        _output[index]->Index = index;
    }
}

}  // namespace Vantle
