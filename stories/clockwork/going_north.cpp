// A second eye, an exchange of names, and a rattling from the south.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {

/// "Snatch the camera"
StoryThread Clockwork::SnatchCamera() {
    // The point comes off before the branch, so a refused grab costs as much as a successful one.
    // A bond of 0 becomes -1 here, which is enough to fail the test in Names and lose the
    // handshake.
    vars.bond -= 1;
    // Both conditions must hold for the grab to fail. With rifle at "mine" but strong unset, or
    // the reverse, control goes to the else branch and the camera is taken.
    if (vars.rifle == "mine" && vars.strong) {
        co_yield Paragraph("You reach. Your pistons give ample warning. The human is up and has the camera behind its back in good time.");
        co_yield Paragraph(R"("No! This one's mine. You can't just take things. You have to ask first.")");
    } else {
        co_yield Words("You pluck the camera from its hand ");
        if (vars.quick) {
            co_yield Words("before it can blink ");
        }
        co_yield Line("and bond it to your head. Better. Things are now at distances from you.");
        // Set in this branch alone, so after a refusal eyes keeps its earlier value. The zoom flag
        // is left untouched either way, as the second camera goes back in the bag.
        vars.eyes = 2;
        co_yield lineBreak();
        co_yield Words(R"(It stands up, indignant. "Hey! That was )", Em("my"), " ",
                       R"(find! If you'd asked, I'd have given you something like this." It pulls out a second camera, sleek, with a lens that slides. Advanced technology. You are already reaching for it.)");
        if (vars.quick) {
            co_yield Words(" You are fast enough to get your fingers round it, but the human yanks it out of them.");
        }
        co_yield EndParagraph();
        co_yield Paragraph(R"("No." The other camera goes back in the bag. "When you've learned some manners, then we can talk about sharing finds.")");
    }
    // Both branches rejoin here. The first argument is the text shown and the second names the
    // passage to go to, matching the quoted name above GoingNorth.
    co_yield Link("There is nothing you can say.", "Going North");
}

/// "ask for the camera"
StoryThread Clockwork::AskForCamera() {
    co_yield Line(R"("May I have that, please? With one eye I cannot judge distance.")");
    vars.bond += 1;
    co_yield lineBreak();
    // Unlike the test in SnatchCamera, this one picks wording and nothing else; both arms lead to
    // the zoom camera below. They leave the paragraph open and end with a space, because the next
    // Paragraph call carries on the same run of text.
    if (vars.rifle == "mine") {
        co_yield Paragraph("The human narrows its eyes.");
        co_yield Words(R"(It puts the camera back in the bag, taking its time. "Since you )", Em("asked"), " ",
                       R"(this time, the answer's still no. But I've got something else I can't really sell.")", " ");
    } else {
        co_yield Words(R"(The human looks at the camera. "Sorry. I need this one." It tucks it back in the bag, then keeps digging. "I've got something else, though.")", " ");
    }
    co_yield Paragraph("It hands you a far more advanced camera: digital, with a zoom lens. Somebody once saved up a long time for this.");
    co_yield Line("You bond it in beside the first. A little of the lens barrel will not go in, and you leave it sticking out. Your head is now, by volume, more than half camera.");
    vars.eyes = 2;
    // PlayItSafe reads this to decide whether the distant figure can be made out. Snatching gives
    // two eyes without it.
    vars.zoom = true;
    co_yield lineBreak();
    co_yield Paragraph(R"("Better?" it asks.)");
    co_yield Link(R"("Better.")", "Going North");
}

/// "Going North"
StoryThread Clockwork::GoingNorth() {
    co_yield Paragraph("The human swings its bag onto its back and glances south. Its forehead crumples.");
    co_yield Paragraph(R"("I need to get out of here. I'd go home, only home's that way, and the drillworms have cut me off.")");
    co_yield Paragraph(R"("Drillworms?")");
    co_yield Paragraph(R"("They're structs. Like you, but scary.")");
    co_yield Paragraph(R"("Scary how?")");
    co_yield Paragraph(R"("Think of a snake, with a drill where the face goes. They're blind, so they lie under the junk and listen, and when they hear you they come up and go through you. Then they turn round and go through you again. You end up mostly holes. I heard some to the south, so I'm going as far north as I've got legs for.")");
    co_yield Words(Link(R"("I am going north as well")", "Names"),
                   " is all you say. North is where the music came from, and you want to know who plays it.");
}

/// "Names"
StoryThread Clockwork::Names() {
    co_yield Words(R"("All right, then," it says. "I'm Mowgli.")");
    // Cleared before the test because the else branch does not write it. Without this, a true left
    // from an earlier pass would survive a refused handshake.
    vars.shake = false;
    co_yield Words(" ");
    // Zero counts as friendly here. From a bond of 0, asking gives 1 and a handshake, while
    // snatching gives -1 and pocketed hands. Insist draws its line elsewhere and treats 0 as
    // reluctant.
    if (vars.bond >= 0) {
        co_yield Words("It holds out a hand with nothing in it. You copy this. It grips yours, lifts it and lowers it twice, and gives it back. A greeting.");
        vars.shake = true;
    } else {
        co_yield Words("Its arm starts towards you, as if from long practice. It thinks again, and puts both hands in its pockets.");
    }
    // Closes the paragraph begun before the branch, so text added to either arm has to stay in
    // Words to remain part of it.
    co_yield EndParagraph();
    co_yield Paragraph(R"("I am-")");
    co_yield Paragraph("You look for your name. Only pieces come through: ...tr...y...r.");
    co_yield Paragraph(R"("Tryr," you say.)");
    co_yield Paragraph(R"("Tryr," it repeats. "What does that mean, then?")");
    co_yield Paragraph(R"("I do not know. What does Mowgli mean?")");
    co_yield Paragraph(R"("It's out of an old television archive my great-grandad dug up. It's all corrupted, so you get a minute of one thing and then a minute of something else, and nobody knows how any of it ends. Most of my family's named after people in it. I've never seen more of mine than the top of a head. I like the songs, though.")");
    co_yield Paragraph("Something rattles, away to the south. Mowgli looks at you, eyes wide.");
    // With one argument, the link text is also the passage name, so it must match the name given
    // for StartMoving down to the full stop. Rewording the sentence means renaming the passage.
    co_yield Link("You both start moving.");
}

/// "You both start moving."
StoryThread Clockwork::StartMoving() {
    co_yield Paragraph("Mowgli takes the next rise at a walk that is very nearly a jog, placing its feet on whatever will clank least. Behind you the rattling grows, and under it comes a thin whine, the sound of a drill that has found something to do. You turn your head all the way round. Something long and thick breaks out of the ground, sways against the sky, and squeals.");
    co_yield Link("Mowgli whimpers and breaks into a sprint.");
}

}  // namespace stories::clockwork
