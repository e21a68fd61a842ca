#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/story_thread.h"
#include "runtime/values/story_var.h"

// What the scenes are written in. A piece is a text, a variable to print, an output or a run of further
// pieces. Pieces are never joined: each text is an output of its own. The chat makes one bubble of the texts
// that have no line break between them.
namespace stories::clockwork {

using Vantle::OutputPtr;
using Vantle::StoryThread;
using Vantle::StoryVar;

namespace detail {

StoryThread Piece(const char* words);
StoryThread Piece(StoryVar value);
StoryThread Piece(OutputPtr output);
inline StoryThread Piece(StoryThread run) {
    return run;
}

StoryThread InTurn(std::vector<StoryThread> pieces);
StoryThread LineBreaks(int count);

}  // namespace detail

/// The pieces, one after another.
template <class... Pieces>
StoryThread Words(Pieces... pieces) {
    std::vector<StoryThread> run;
    (run.push_back(detail::Piece(std::move(pieces))), ...);
    return detail::InTurn(std::move(run));
}

/// The pieces and a line break.
template <class... Pieces>
StoryThread Line(Pieces... pieces) {
    return Words(std::move(pieces)..., detail::LineBreaks(1));
}

/// Two line breaks.
inline StoryThread EndParagraph() {
    return detail::LineBreaks(2);
}

template <class... Pieces>
StoryThread Paragraph(Pieces... pieces) {
    return Words(std::move(pieces)..., EndParagraph());
}

/// Two ways on, with "or" between them.
template <class First, class Second>
StoryThread Either(First first, Second second) {
    return Words(std::move(first), " ", "or ", std::move(second));
}

OutputPtr Link(std::string_view label, std::string_view passageName);
inline OutputPtr Link(std::string_view passageName) {
    return Link(passageName, passageName);
}

// Scripts for a host that shows the story as a web page, which goes dark while Tryr is blind and plays the
// building's music. The chat passes them over.
inline constexpr const char* kBlind = "$('html').addClass('blind')";
inline constexpr const char* kRestoreSight = "$('html').removeClass('blind')";
inline constexpr const char* kStartMusic = "jukebox.play('mast-broadcast')";
inline constexpr const char* kStopMusic = "jukebox.stop('mast-broadcast')";
inline constexpr const char* kStopMusicAndBlind =
    "jukebox.stop('mast-broadcast'); $('html').addClass('blind')";

/// The tags of a hidden block that runs `script`, by way of an image that cannot load.
StoryThread Hidden(const char* script);

/// The same without the closing tag, which the very end of a page can do without.
StoryThread HiddenAndLeftOpen(const char* script);

}  // namespace stories::clockwork
