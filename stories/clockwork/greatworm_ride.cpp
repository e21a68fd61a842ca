// The view from the hill, and the ride north.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {

/// "get a better view."
StoryThread Clockwork::BetterView() {
    co_yield Paragraph(R"("So you drink other structs," says Mowgli as you climb. "You're a sort of vampire.")");
    co_yield Paragraph(R"("I suppose.")");
    co_yield Paragraph(R"("But you don't eat people?")");
    co_yield Paragraph(R"("I will not eat you," you promise.)");
    co_yield Words(R"("That's a comfort)");
    // The speech above stops without a full stop or closing quote, and both arms supply their own
    // ending. Any value other than "hers" takes the plain one, "mine" included.
    if (vars.rifle != "hers") {
        co_yield Paragraph(R"(.")");
    } else {
        co_yield Paragraph(R"(," it says, and pats its rifle.)");
    }
    co_yield Paragraph("From the summit you can see a long way, and nearly all of it is trash, dune after dune, with now and then the stump of a building. Far to the south stands a range of mountains, and in the lap of them a valley of an improbable green. To the north there is one building that is whole. It wears a mast of dishes and prongs. A transmitter, perhaps.");
    co_yield Paragraph(R"(Mowgli points. "Over there.")");
    co_yield Paragraph("You follow the human's arm to the west, where one of the dunes is travelling. It rises, sheds its junk, and turns out to be the back of something huge and rippling. It is like a drillworm in the way that a flood is like a drip. In place of a drill it has a round maw, and whatever it cannot shoulder aside, it swallows.");
    co_yield Paragraph(R"("What is that?" you both ask.)");
    co_yield Paragraph(R"("I'd heard there were big ones," says the human. "Greatworms. I thought it was just to keep us near home. I've never been this deep in.")");
    co_yield Paragraph(R"("We can ride it," you tell Mowgli.)");
    co_yield Line(R"("No. No, we can't. I have had enough drillworm today to last me the rest of my life.")");
    // Both counters go back to zero before the choice, since the two passages on offer add to them
    // rather than assign. A carny left at 1 from an earlier pass would otherwise bring up the
    // pursuer in Riding after the reader chose to insist.
    vars.carny = 0;
    vars.notadog = 0;
    co_yield lineBreak();
    // The first link shows its own target name, while the second shows "trust the human" but goes
    // to "play it safe". Changing the second label is harmless to navigation; changing the first
    // is not.
    co_yield Words(Either(Link("Insist"), Link("trust the human", "play it safe")), "?");
}

/// "Insist"
StoryThread Clockwork::Insist() {
    co_yield Line("You take Mowgli by the hand and set off downhill towards the greatworm.");
    // The deduction comes before the test below, so bond has to be at least 2 on entry for Mowgli
    // to come willingly. From 2 it falls to 1 and the human follows; from 1 it falls to 0 and the
    // heels go in.
    vars.bond -= 1;
    vars.notadog += 1;
    co_yield lineBreak();
    co_yield Words(R"("Hey!" )");
    if (vars.bond <= 0) {
        co_yield Words("The human digs in its heels, ");
        // Looked at only once the human resists. It settles whether the pair keep moving or jerk
        // to a halt, and the scene then continues the same way for all three outcomes.
        if (vars.strong) {
            co_yield Words("but you are much too strong, and they plough two neat trenches down the hill.");
        } else {
            co_yield Words("and you stop with a twang.");
        }
    } else {
        co_yield Words("The human comes along, hesitantly.");
    }
    // The leading space is needed because the three possible sentences before it end at a full
    // stop with nothing after.
    co_yield Paragraph(" ", R"("I'm not a dog! You can't just drag me around!")");
    co_yield Paragraph(R"("We are too small for it to see as a threat," you explain, "and on its back the little ones cannot hunt us.")");
    // PlayItSafe links to the same passage, so the flank scene has to read correctly after either
    // route.
    co_yield Words("Mowgli finds no hole in this, and keeps pace with you as you ",
                   Link("head for the drillworm's flank.", "Drillworm Flank"));
}

/// "play it safe"
StoryThread Clockwork::PlayItSafe() {
    co_yield Words("You stop to think of another way. While you are thinking, your feet hear something to the east. ");
    // The flag comes from having asked for the camera. The arm without it can leave the creature
    // unidentified, because the roar paragraph further down describes it for both.
    if (vars.zoom) {
        co_yield Line("You zoom in. A mile off, a red, wet figure is crossing the dunes on all fours. It moves like a struct, but it is not made of junk. It may be that this one harvests meat. It is sprinting directly at you, and it is both too large to fight and too fast to leave behind.");
    } else {
        co_yield Line("It is too far off to see. It is too fast to be a human, and has too many feet to be a drillworm. It may be a good deal worse than either.");
    }
    // Records that the creature has been met. BetterView has just set this to 0, so it becomes 1,
    // and Riding uses it to mention the pursuit.
    vars.carny += 1;
    co_yield lineBreak();
    co_yield Paragraph(R"("It is not safe here," you say. "Another struct is coming.")");
    co_yield Paragraph(R"("More drillworms?")");
    co_yield Paragraph(R"("No. Something else. Something bad.")");
    co_yield Paragraph(R"("You're only saying that so we'll ride the worm.")");
    co_yield Paragraph("There is a roar from the east. The creature has stopped on a rise to look at you. It shines with blood. Gears turn among its sinews, and where the meat and metal fail to meet it is patched with human skin and hair.");
    co_yield Words("Mowgli is already running down the slope ",
                   Link("towards the flank of the drillworm.", "Drillworm Flank"));
}

/// "Drillworm Flank"
StoryThread Clockwork::DrillwormFlank() {
    co_yield Paragraph("You come alongside just behind the mouth, under a band that circles the beast like a collar. The collar holds still. Behind it, ripples the height of a house roll back along the body and shove it through the junk. From here you can see that the hide has a grain, and that the grain is drillworms: thousands of them, laid nose to tail and bonded into one. You find a gap in the collar, screw the drill on your arm into it, and take the human round the waist.");
    co_yield Paragraph(R"("Hang on," you say. Mowgli wraps both arms around your torso and does.)");
    co_yield Words("You send a little of yourself into the beast and make a suggestion to its slow, dull mind. It begins to roll, lifting you both ",
                   Link("off of the floor.", "Falcor"));
}

/// "Falcor"
StoryThread Clockwork::Riding() {
    // This method serves the passage called "Falcor", so links have to use that string and not the
    // method's name.
    co_yield Paragraph("When you reach the top you stop the roll, and you both stand up. You pay out a cable from your arm into the greatworm, think of north, and the horizon swings round.");
    // Nonzero counts as true. Playing it safe gives 0 + 1 = 1 and shows the line; insisting leaves
    // 0 and skips it, since no creature appears on that route.
    if (vars.carny) {
        co_yield Paragraph(R"(Mowgli looks behind. "I think we lost it.")");
    }
    co_yield Paragraph(R"(The human looks down, shrieks, and climbs onto your back. "It's drillworms! It's all drillworms!")");
    co_yield Paragraph(R"("They are asleep," you say. "This worm has only the one mind.")");
    co_yield Paragraph(R"("What if they wake up and decide to leave?")");
    co_yield Paragraph(R"("What if your legs woke up and decided to leave your body?")");
    co_yield Paragraph(R"("Well, that's just silly.")");
    co_yield Paragraph(R"("That is how the worms see it, too.")");
    co_yield Paragraph("Mowgli climbs down, a foot at a time, and stands beside you, holding your arm for balance.");
    co_yield Link("You will reach the structure to the North in a few minutes.", "Fear");
}

/// "Fear"
StoryThread Clockwork::Fear() {
    co_yield Paragraph(R"("I don't suppose structs get scared," Mowgli says.)");
    co_yield Paragraph(R"("Scared?" you ask.)");
    co_yield Paragraph(R"("You know. When something makes you want to run away.")");
    co_yield Paragraph(R"("I have never given myself that choice.")");
    co_yield Paragraph(R"(The human gives you an odd look. "That's a funny way to put it. How many choices do you give yourself?")");
    co_yield Paragraph(R"("Two, at most.")");
    // The closing quote is absent because the same speaker goes on in the next paragraph, which
    // opens with a fresh one. The emphasised word is a separate argument, so the raw string is cut
    // around it and the following space is passed by itself.
    co_yield Paragraph(R"("You sound like someone I used to go junkrunning with. He said himself he was obsessive. Everything in twos. Two rifles, two water bottles, two knots in each boot. It wasn't that he liked it. He )",
                       Em("had"), " ", "to do it in twos, or he wouldn't go anywhere.");
    co_yield Paragraph(R"("I asked him why once, and he didn't know. Ages after, he came and found me and said he'd worked it out. If he couldn't choose, he couldn't choose wrong. It stopped him being scared.")");
    co_yield Paragraph(R"("I never feel scared.")");
    co_yield Line(R"("Exactly.")");
    // Both routes to the worm pass through here, so this makes good the point Insist took: a bond
    // of 1 goes to 0 there and back to 1 here. A reader who played it safe comes out one ahead.
    vars.bond += 1;
    co_yield lineBreak();
    co_yield Paragraph("The word goes on ringing in you. It is not in your nature to choose. Yet ever since you woke, you have been handed futures in pairs, each a little different from the other. Whatever you were before, you think it was only ever reading out its lines.");
    co_yield Words("The building is close now. You are looking for somewhere to get off when the worm, under your will, ",
                   Link("feels something on its back."));
}

}  // namespace stories::clockwork
