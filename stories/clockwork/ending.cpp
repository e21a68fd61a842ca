// The credits, and a listing of the variables for the story's writers.

#include <array>

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {
namespace {

// The names are looked up as text through vars[name], so each must match a story variable exactly.
// Element type and length are deduced, and a name can be added without touching a count.
constexpr std::array kDebugVariables{"quick", "shield", "bond", "body", "limp", "carny", "eatspeople"};

}  // namespace

/// "The End."
StoryThread Clockwork::TheEnd() {
    co_yield Line(Styled("heading", 3, Words("Clockwork")));
    co_yield Paragraph(Em(kByline));
    {
        // Styles everything yielded up to the closing brace, where Em would wrap one run of words.
        // The line break after the block falls outside it.
        const StyleScope credits = styleScope("em", true);
        co_yield Paragraph("Thanks for playing");
        co_yield Paragraph("Inspiration:");
        co_yield Line("Slagwater by Odile Varnt");
        co_yield Line("Rustlark by Ib Quoll");
        co_yield Line("Oxby (TV series)");
        co_yield Line("The Tin Almanac by Perrin Oake");
        co_yield Line("Gasket Moons (film)");
        co_yield Line("Dunewright (film)");
        co_yield Line("Ferrule (film)");
        co_yield Words("A Winter of Spare Hinges (film)");
    }
    co_yield lineBreak();
    co_yield Hidden(kRestoreSight);
}

/// "debug"
StoryThread Clockwork::Debug() {
    co_yield lineBreak();
    co_yield Paragraph(Styled("strong", true, Words("DEBUG")));
    for (const char* name : kDebugVariables) {
        // Two character pointers cannot be added, hence the std::string.
        co_yield Line(std::string(name) + ": ", vars[name]);
    }
}

}  // namespace stories::clockwork
