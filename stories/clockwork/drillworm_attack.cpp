// The first drillworm, from the sprint to the corpse.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {
namespace {

// Shared by the three outcomes in which the worm lies bleeding out of reach. GrabTheDrillworm
// leaves it out, since there the worm is already in your hands.
constexpr const char* kFamiliarBlood = "That blood is strangely familiar. It looks like your True self.";

// No question mark is added, because the second label, which is also its passage name, ends in
// one. MoveOnOrWait has to add its own.
StoryThread PickUpOrLeave() {
    return Either(Link("Pick up the drillworm"), Link("leave it alone?"));
}

StoryThread MoveOnOrWait() {
    return Words(Either(Link("Move on"), Link("wait")), "?");
}

}  // namespace

/// "Mowgli whimpers and breaks into a sprint."
StoryThread Clockwork::Sprint() {
    if (vars.quick) {
        co_yield Words("You keep pace with the human easily, your slim feet skipping over the junk.");
    } else if (vars.strong) {
        co_yield Words("You lumber after the human, and only just keep up with it.");
    }
    // Read once so that the two texts below agree. When it is false they take the rifle to be
    // bonded to your arm, so Mowgli makes you do the shooting.
    const bool mowgliArmed = vars.rifle == "hers";
    co_yield Paragraph(" ", "Mowgli ",
                       mowgliArmed ? "loads its rifle" : "looks at the rifle bonded to your arm", " ",
                       "as it runs.");
    if (mowgliArmed) {
        co_yield Paragraph(R"("We can't outrun it. I'll have to shoot it." It skids to a stop, turns, and aims at the drillworm.)");
    } else {
        co_yield Paragraph(R"(It grabs your gun arm. "You wanted it, you'll have to shoot it!" It drags you to a stop, facing the drillworm.)");
    }
    co_yield Words("The worm comes winding towards you over the junk. ");
    // The zoom test comes first, so a reader with both a zoom lens and two eyes gets the more
    // exact warning. All three texts lead up to the two further worms that strike after this one.
    if (vars.zoom) {
        co_yield Paragraph("You zoom in. Behind it, two more tails are just disappearing into the floor.");
    } else if (vars.eyes == 2) {
        co_yield Paragraph("Some way behind it the floor is moving too, though you cannot make out what moves it.");
    } else {
        co_yield Paragraph("It seems to be alone. At this range, so would anything.");
    }
    // The order sets the priority: having the rifle counts before having the shield, and the last
    // case is reached with neither. Grabbing the worm is offered in all three, under two different
    // labels that lead to the same passage, "try to grab it."
    if (vars.rifle == "mine") {
        co_yield Line(Either(Link("Shoot at the drillworm"), Link("try to grab it", "try to grab it.")), "?");
    } else if (vars.shield) {
        co_yield Line(Either(Link("Raise your shield"), Link("try to grab the drillworm", "try to grab it.")),
                      "?");
    } else {
        co_yield Line(Either(Link("Wait for Mowgli to shoot"), Link("try to grab the drillworm", "try to grab it.")),
                      "?");
    }
}

/// "Shoot at the drillworm"
StoryThread Clockwork::TakeAim() {
    co_yield Paragraph("You train your rifle arm on the drillworm.");
    // Hooks "a" and "b" are nested in "c" so that each half of the question can be clicked alone
    // while either answer replaces the whole of it. Without the outer hook, the option not taken
    // would stay on the page. The hooks are yielded first because the Click calls below look them
    // up by name.
    co_yield Paragraph(Hook("c", Either(Hook("a", "Do you shoot it in the head"), Hook("b", "shoot its body?"))), " ");
    co_yield Click("a", &Clockwork::ChooseHead);
    co_yield lineBreak();
    co_yield Click("b", &Clockwork::ChooseBody);
}

// Plays when hook "a" is clicked. It prints nothing itself, and serves to pass control from the
// small hook to the outer one.
StoryThread Clockwork::ChooseHead() {
    co_yield Replace("c", &Clockwork::Ricochet);
}

StoryThread Clockwork::Ricochet() {
    co_yield Line("You put several shots into its head, which is a spinning cone of steel. They all come off again. One passes close enough to part Mowgli's hair.");
    // The head shot costs one point and a detour: a bond of -1 becomes -2, and the link below then
    // leads to the same CleanShot that ChooseBody plays at once.
    vars.bond -= 1;
    co_yield lineBreak();
    co_yield Paragraph(R"("The neck!" it yells. "Aim for the neck!")");
    co_yield Paragraph("The drillworm rears up and coils itself to leap at you.");
    co_yield Reveal("h00002", "You shoot.", &Clockwork::CleanShot);
}

StoryThread Clockwork::ChooseBody() {
    co_yield Replace("c", &Clockwork::CleanShot);
}

StoryThread Clockwork::CleanShot() {
    // Embeds the passage inside hook "c", so TakeAim's opening line stays above the result.
    co_yield passage("I shot the drillworm");
}

/// "I shot the drillworm"
StoryThread Clockwork::ShotTheDrillworm() {
    co_yield Paragraph("You fire once.");
    co_yield Paragraph("The shot goes in at the neck, and plating bursts away from the wound. The worm topples onto its side and lies there writhing, leaking an oily black blood down into the junk.");
    co_yield Paragraph(kFamiliarBlood);
    co_yield PickUpOrLeave();
}

/// "try to grab it."
StoryThread Clockwork::GrabTheDrillworm() {
    // Granted for the attempt itself, whichever build you have and whoever holds the rifle.
    vars.bond += 1;
    const bool mowgliArmed = vars.rifle == "hers";
    if (vars.strong) {
        if (mowgliArmed) {
            co_yield Words("You raise a hand, and Mowgli holds its fire. ");
        }
        co_yield Paragraph("The worm lunges. You put out your hand and let it arrive, then close your fingers behind the drill until they meet. The rest of it goes on moving, but only in jerks and spasms.");
        co_yield Paragraph(R"("Whoa," says the human.)");
        co_yield Link("You examine the drillworm.", "Pick up the drillworm");
    } else if (vars.quick) {
        co_yield Words(mowgliArmed ? "Before Mowgli can do anything, you dart at the worm." : "You dart straight at the worm.");
        co_yield Paragraph(" ",
                           "It is not used to this, and rears back. You catch it by the neck. It is much stronger than you are, and it is all you can do to hang on while it wriggles.");
        // Decides who makes the kill. An armed Mowgli shoots the worm while you hold it up;
        // otherwise the shot comes from the rifle on your arm.
        if (mowgliArmed) {
            co_yield Paragraph(R"("Hold it up!" Mowgli calls.)");
            co_yield Paragraph("You hoist the writhing thing over your head. A shot cracks, and plating flies from a spot very close to your hands. After that the worm does nothing but twitch.");
            co_yield Paragraph(R"("Now that's teamwork, tin man," it says.)");
        } else {
            co_yield Paragraph(R"("In the neck!" Mowgli calls. "Shoot its neck!")");
            co_yield Paragraph("You pin the worm to the floor with a knee, set your muzzle against its neck and remove a chunk of it. It loses interest in the fight.");
            co_yield Paragraph(R"("Nice work," says the human.)");
        }
        co_yield Link("You examine the thing in your hands", "Pick up the drillworm");
    }
}

/// "Raise your shield"
StoryThread Clockwork::RaiseShield() {
    co_yield Paragraph("You brace behind the pot lid and wait for the impact. The human fires several shots. You go on waiting. The human's shoulders come down.");
    co_yield Paragraph(R"("My hero," it says. "You can look now. I got it.")");
    co_yield Paragraph("You peer over the rim. The worm is writhing helplessly on its side, leaking an oily black blood down into the junk.");
    co_yield Paragraph(kFamiliarBlood);
    co_yield PickUpOrLeave();
}

/// "Wait for Mowgli to shoot"
StoryThread Clockwork::LetMowgliShoot() {
    co_yield Paragraph("Mowgli fires, and keeps firing. Several shots glance off the spinning head and go singing away over the dunes. One finds the spine. The worm writhes on, as busy as ever but no longer about anything, leaking an oily black blood down into the junk.");
    co_yield Paragraph(kFamiliarBlood);
    co_yield PickUpOrLeave();
}

/// "Pick up the drillworm"
StoryThread Clockwork::PickUpTheDrillworm() {
    co_yield Hidden(kRestoreSight);
    // The embedded passage adds 1 to vars.body. PickUpDrillworms later tests that variable for 0
    // to learn whether a worm has been absorbed yet, so the count must go up on this route.
    co_yield Paragraph("The worm's blood runs over your hand, meets the strands of your True self, and bonds at once. ",
                       passage("Absorb Drillworm"));
    co_yield MoveOnOrWait();
}

/// "leave it alone?"
StoryThread Clockwork::LeaveItAlone() {
    // Nothing is absorbed here and vars.body stays as it was. A reader at 0 gets the absorption
    // scene later, in PickUpDrillworms.
    co_yield Paragraph("Familiar is not the same as safe. You keep your distance. The blood runs for a few seconds more, and then the whole body drops into loose parts, as if all its strings had been cut at once.");
    co_yield Line(R"(Mowgli breathes out. "Let's go. They hardly ever hunt on their own.")");
    co_yield Line(Hidden(kRestoreSight));
    co_yield MoveOnOrWait();
}

}  // namespace stories::clockwork
