// The title page, the awakening, and the choice of a body.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {

/// "Title"
StoryThread Clockwork::Title() {
    co_yield Line(Styled("heading", 2, Words("Clockwork")));
    co_yield Paragraph(Em(kByline));
    // The label "Begin." opens "Lights out"; the passage named "Begin" comes after that, through
    // WakeUp.
    co_yield Line(Link("Begin.", "Lights out"));
    // Lifts the darkness an earlier run may have left on the page; LightsOut brings it back.
    co_yield Hidden(kRestoreSight);
}

/// "Lights out"
StoryThread Clockwork::LightsOut() {
    co_yield Hidden(kStopMusicAndBlind);
    // This passage has no link. The timed call to WakeUp is the way on, and it jumps to "Begin".
    co_yield Live(1.0F, &Clockwork::WakeUp);
}

StoryThread Clockwork::WakeUp() {
    co_yield abort("Begin");
}

/// "Begin"
StoryThread Clockwork::Awakening() {
    co_yield Line("You wake up blind. You feel about for metal, for circuits, for anything clever, and find very little. From this you can build no more than a toy of your former self. If only you could remember what that was.");
    vars.body = 0;
    co_yield lineBreak();
    // Hook "c1" encloses the whole question with both answers in it, and the clicks below find "s"
    // and "q" by name. Either answer replaces "c1", which takes the other one away too, so a
    // reader cannot become both strong and quick.
    co_yield Line(Hook("c1", "Will you be ", Hook("s", "strong"), " ", "or ", Hook("q", "quick"), "?"));
    // Both flags are reset before the choice, so the build of an earlier run does not survive
    // beside the new one.
    vars.quick = false;
    vars.strong = false;
    co_yield lineBreak();
    co_yield Click("s", &Clockwork::ChooseStrength);
    co_yield lineBreak();
    co_yield Click("q", &Clockwork::ChooseSpeed);
}

StoryThread Clockwork::ChooseStrength() {
    co_yield Replace("c1", &Clockwork::BuildStrong);
}

StoryThread Clockwork::BuildStrong() {
    co_yield Words("Speed is for things that intend to run away. You gather the bulkiest parts in reach and hang them on big pistons.");
    vars.strong = true;
    co_yield EndParagraph();
    co_yield passage("Choice Made");
}

StoryThread Clockwork::ChooseSpeed() {
    co_yield Replace("c1", &Clockwork::BuildQuick);
}

StoryThread Clockwork::BuildQuick() {
    co_yield Words("It is wiser not to be hit. You pick the lightest scraps, string them on coiled springs and smooth the edges.");
    vars.quick = true;
    co_yield EndParagraph();
    co_yield passage("Choice Made");
}

/// "Choice Made"
StoryThread Clockwork::ChoiceMade() {
    co_yield Paragraph("You are stripping an ancient radio for its transistors when it occurs to you to try the bands. Hiss. Hiss. Then, very faint, from the north, something that may be music.");
    co_yield Words("You need to see where you are. One limb, groping in the dark, closes on a ",
                   Link("Camera."));
}

}  // namespace stories::clockwork
