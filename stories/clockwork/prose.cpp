/*
 * Makes a text, a variable or an output into a thread of its own, so that InTurn can play a mix of
 * them in order. Links copy their strings, while a text piece holds only the pointer it was given.
 * Hidden scripts are built from the same pieces, as HTML tags.
 */
#include "stories/clockwork/prose.h"

#include "runtime/core/story.h"

namespace stories::clockwork {

using Vantle::Story;

namespace detail {

StoryThread Piece(const char* words) {
    co_yield Story::text(words);
}

StoryThread Piece(StoryVar value) {
    co_yield Story::text(std::move(value));
}

StoryThread Piece(OutputPtr output) {
    co_yield std::move(output);
}

// Takes the run by value, so the pieces live as long as this thread does.
StoryThread InTurn(std::vector<StoryThread> pieces) {
    for (StoryThread& piece : pieces) {
        co_yield std::move(piece);
    }
}

StoryThread LineBreaks(int count) {
    for (int i = 0; i < count; ++i) {
        co_yield Story::lineBreak();
    }
}

}  // namespace detail

OutputPtr Link(std::string_view label, std::string_view passageName) {
    return Story::link(std::string(label), std::string(passageName));
}

StoryThread Hidden(const char* script) {
    return Words(HiddenAndLeftOpen(script), Story::htmlTag("</div>"));
}

StoryThread HiddenAndLeftOpen(const char* script) {
    return Words(Story::htmlTag(R"(<div style="display: none;">)"),
                 Story::htmlTag(std::string(R"(<img src="!@#$" onerror=")") + script + R"(" />)"));
}

}  // namespace stories::clockwork
