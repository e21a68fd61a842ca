// The red struct catches up, and the struct of the building comes out.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {
namespace {

// Shared by DiveWorm and WaitWorm, the two endings on the greatworm, where Mowgli's leg is hurt.
// It closes on the figure from the building, which the "Another struct." link then picks up.
constexpr const char* kWalkingStick = "Mowgli pulls a metal rod out of the junk, leans on it, and gets upright at the second attempt. As you stand you see a figure running down from the building, straight for the smoking hulk of the red struct.";

// Joins the four ways through the explosion. The label is close to the name of another passage,
// "another struct", which WakeTheDrillworms links to and where there is no heart to collect.
OutputPtr AnotherStruct() {
    return Link("Another struct.", "Collecting the heart");
}

}  // namespace

/// "feels something on its back."
StoryThread Clockwork::SomethingOnItsBack() {
    // Counted before it is tested, so a first meeting makes 0 into 1 and gets the full
    // description, while a second makes 2 and gets the short one.
    vars.carny += 1;
    // Both flags belong to the last meeting with the red struct. A heart left true would make
    // HostApproaches offer one that was not dug out this time, and a limp left true would let Tryr
    // catch an unhurt Mowgli.
    vars.limp = false;
    vars.heart = false;
    if (vars.carny > 1) {
        co_yield Words("You did not lose it. The red struct has mounted the greatworm's tail.");
    } else {
        co_yield Words("At the far end of the tail stands a struct on four legs. It is red, and wet, and much too large to fight.");
        if (vars.zoom) {
            co_yield Words(" ",
                           "You zoom in, and see skin and hair stretched over raw flesh and metal. It is a struct made of meat.");
        }
    }
    co_yield EndParagraph();
    co_yield Paragraph("It races towards you along the spine. You might win a fire fight, if a shot found the right spot. You might get off and run for the building. Or there is what the human asked about: all those worms, asleep under its feet.");
    // Either takes two, so three ways are made by nesting it. The result reads "Do you disembark
    // or stand and fight or wake up the drillworms?"
    co_yield Paragraph("Do you ",
                       Either(Either(Link("disembark"), Link("stand and fight")), Link("wake up the drillworms")),
                       "?");
    co_yield Reveal("h00003", "You could also...", &Clockwork::WasteOfTime);
}

StoryThread Clockwork::WasteOfTime() {
    co_yield Words("No. That would be a waste of time.");
}

/// "disembark"
StoryThread Clockwork::Disembark() {
    // No variable records the jump. SpiderMine asks Visited("disembark") instead, so this passage
    // cannot be renamed without changing that test.
    co_yield Paragraph("You roll the worm and let go. You and Mowgli slide down its side onto a rise that leads up to the building. As the link breaks the greatworm stops dead; you have left a hole where its will used to be. The red struct does not stop. It loses its footing and tumbles into the wake, and by the time it has climbed out you hold the high ground.");
    co_yield Link("The red struct charges towards you", "stand and fight");
}

/// "wake up the drillworms"
StoryThread Clockwork::WakeTheDrillworms() {
    // This point already lifts a bond of 0 above the limit that InsideTheBuilding and CatchMowgli
    // test. The price is the heart: the red struct is swallowed, vars.heart stays false, and
    // HostApproaches takes its other route.
    vars.bond += 1;
    co_yield Paragraph(R"("I am going to wake the drillworms," you announce.)");
    co_yield Paragraph(R"("WHAT?!")");
    co_yield Paragraph(R"("It will be lost among them.")");
    co_yield Paragraph(R"("So will we! Can't you just wake a few? The ones right underneath it, so it gets swallowed up?")");
    co_yield Paragraph("This is a better idea than yours. You choose a patch of skin just ahead of the red struct and tell it that it is many. A tear opens. Drillworms boil up along its edges and fall writhing inwards, and the red struct, which cannot stop, goes in with them. You withdraw the command. The wound draws shut, and the writhing fades as each worm remembers that it would rather be one thing.");
    co_yield Paragraph("You bring the greatworm in beside a rise next to the building and have it lean over, like something kneeling. You break the link and slide down its flank with the human. Behind you the ripples slow, and stop, and it lies there with nothing on its mind at all.");
    co_yield Paragraph(R"("Oh, now, what did you do that for?" calls a voice from the building. "You were supposed to harvest that one!")");
    co_yield Words("You and Mowgli turn. In the building's entrance stands ", Link("another struct"), ".");
}

/// "stand and fight"
StoryThread Clockwork::StandAndFight() {
    // "hers+" and "hersandmine" both match, "mine" does not; when both are armed, Mowgli does the
    // shooting. The constant makes sure that the taking of aim and the "keeps shooting" further
    // down name the same one.
    const bool mowgliArmed = vars.rifle.Contains("hers");
    if (mowgliArmed) {
        co_yield Paragraph(R"("You will have to shoot it," you tell Mowgli.)");
        co_yield Words("The human raises its rifle and takes aim. ");
    } else {
        co_yield Paragraph("You raise your gun arm and take aim.");
    }
    co_yield Paragraph("The first shot goes wide. The second strikes it full in the chest, with a burst of gore. The struct halts for a beat, as if it had heard its name, and then runs on.");
    co_yield Paragraph(mowgliArmed ? "Mowgli keeps shooting." : "You keep shooting.", " ",
                       "Every hit takes something off it. None takes anything it needs, and now it is far too close.");
    co_yield Link("Suddenly");
}

/// "Suddenly"
StoryThread Clockwork::SpiderMine() {
    co_yield Paragraph("Something small and bright leaps up and clamps itself to the red struct's chest. It has a flat back and four sharp legs, dug in deep.");
    co_yield Paragraph(R"("Spider-mine!" Mowgli shouts.)");
    const bool friends = vars.bond > 0;
    co_yield Paragraph(friends ? "The human seizes you by the arm and dives for safety" : "The human dives for safety, alone",
                       ".");
    // Decides where the blast finds them. A reader who came to the fight by way of "disembark"
    // stands on the ground and gets the Floor passages; one who stayed is still on the greatworm
    // and gets the Worm passages, with the long fall.
    if (Visited("disembark")) {
        co_yield Words(Either(Link("Follow Mowgli", "Dive Floor"), Link("wait", "Wait Floor")), "?");
    } else {
        co_yield Words(Either(Link("Follow Mowgli", "Dive Worm"), Link("wait", "Wait Worm")), "?");
    }
}

/// "another struct"
StoryThread Clockwork::HostComplains() {
    co_yield Paragraph("It comes down the slope to meet you. It is humanoid, as you are, but built less for use than for making an entrance. A flat, bright thing scuttles about its feet until it is shooed off over a rise.");
    co_yield Paragraph(R"("Well, it can't be helped. We shall have to get you another.")");
    co_yield Paragraph("Mowgli's mouth is open. Nothing comes out of it.");
    co_yield Paragraph(R"("Come along," says the struct, and sweeps back up towards the building.)");
    co_yield Paragraph("The human looks at you. It is your move.");
    // Joins the route of CollectingTheHeart at the same passage. vars.heart is left alone, so
    // HostApproaches will speak of finding another carnivore.
    co_yield Link("You follow the struct.");
}

/// "Dive Floor"
StoryThread Clockwork::DiveFloor() {
    // Diving on the ground changes neither body nor limp, whatever the bond. Both texts stop
    // without a space, which the next paragraph supplies as its first piece.
    if (vars.bond > 0) {
        co_yield Words("You and Mowgli sail over a mound and roll down the far side, holding on to each other, as a shockwave passes overhead.");
    } else {
        co_yield Words("Mowgli goes over a mound and you go after it, with a shockwave just behind your heels.");
    }
    co_yield Paragraph(" ", "For some time it rains metal, and also meat.");
    co_yield Paragraph("As you pick yourselves up, you both see a figure running down the slope from the building.");
    co_yield AnotherStruct();
}

/// "Wait Floor"
StoryThread Clockwork::WaitFloor() {
    co_yield Line("You stand your ground. Mowgli disappears over a mound.");
    // The breaks are counted so that an empty line comes before the blast either way. Without a
    // bond, the Line above and the break below make two. With one, the break here completes the
    // first pair, and the cry's Line and the break below make another.
    if (vars.bond > 0) {
        co_yield lineBreak();
        co_yield Line(R"("Tryr!" the human screams.)");
    }
    co_yield lineBreak();
    // Nothing may be put out between this and the test of the shield, because the branches carry
    // on its last word: "you" and "r shield" give "your shield", while the other branch needs its
    // space piece before "just as".
    co_yield TakeTheBlast();
    if (vars.shield) {
        co_yield Paragraph("r shield, which rings. Flame curls past the rim, but flame is nothing to you.");
    } else {
        co_yield Line(" ",
                      "just as you turn your head away. It saves the head. The rest of you is badly torn, and travels some way through the air to land near Mowgli.");
        vars.body -= 1;
        co_yield lineBreak();
        co_yield Paragraph("The holes you can patch with junk. But some of your True self has burned, and that is gone.");
    }
    co_yield Paragraph("As you and the human get to your feet, you see a figure running down from the entrance of the building.");
    co_yield AnotherStruct();
}

/// Leaves its sentence open: behind a shield, the last word goes on to become "your".
StoryThread Clockwork::TakeTheBlast() {
    // A caller has to test vars.shield again and add the matching rest, as WaitFloor and WaitWorm
    // do. The value must not change in between, or the two halves of the sentence would not fit.
    if (vars.shield) {
        co_yield Words("You crouch behind your shield.", " ", "The bright thing explodes, and the shockwave slams into you");
    } else {
        co_yield Words("The bright thing explodes, ", "and the shockwave slams into you");
    }
}

/// "Dive Worm"
StoryThread Clockwork::DiveWorm() {
    if (vars.bond > 0) {
        co_yield Words("Arm in arm, you and Mowgli dive off the greatworm and tumble through the air.");
    } else {
        co_yield Words("You and Mowgli dive off the greatworm in different directions.");
    }
    co_yield Line(" ", "It is a long way down. The human lands badly, cries out, and clutches its left leg.");
    // Outlasts the scene: with it, DefendHost leads to CatchMowgli and HarvestTheHuman succeeds
    // even for a Tryr who was not built quick. SomethingOnItsBack clears it.
    vars.limp = true;
    co_yield lineBreak();
    co_yield Paragraph("Above you there is a flash and a thud. The red struct rises from the worm's back, turning over slowly, and comes down close by with a noise like a dropped kitchen. The greatworm has not noticed. With the link broken, it has stopped noticing anything.");
    co_yield Paragraph(kWalkingStick);
    co_yield AnotherStruct();
}

/// "Wait Worm"
StoryThread Clockwork::WaitWorm() {
    co_yield Paragraph("You stand your ground. Mowgli goes over the side without you.");
    co_yield TakeTheBlast();
    if (vars.shield) {
        co_yield Line("r shield, which takes it well. When you stand up you have the greatworm to yourself. The red struct has been blown off one side and lies smoking in the junk. Some way from it lies the human, holding its left leg and saying a word you do not know. You roll the worm until you are level with the ground, and step off beside Mowgli. As the link breaks, the great ripples slow and stop.");
    } else {
        co_yield Line(" ",
                      "just as you turn your head away. It saves the head. The rest of you is badly torn, and thrown clear of the worm. From where you land you have a good view of the charred wreck of the red struct, landing next to you.");
        // The shield is what saves this point, here as in WaitFloor: from a body of 0 the blast
        // leaves -1.
        vars.body -= 1;
        co_yield lineBreak();
        co_yield Line("You stuff the holes with whatever is to hand, but some of your True self has burned, and no junk will replace that. Mowgli is sitting not far off, holding its left leg and rocking. The greatworm lies where you left it. With the link broken, it has nowhere to be.");
    }
    co_yield lineBreak();
    co_yield Paragraph(kWalkingStick);
    co_yield AnotherStruct();
}

/// "Collecting the heart"
StoryThread Clockwork::CollectingTheHeart() {
    co_yield Paragraph(R"("Oh, what a shot! Did you see?" crows the newcomer, and busies itself with the corpse. It is humanoid, as you are, but far less practical. Some of it appears to be a cape.)");
    co_yield Line("It sinks an arm into the carnage, feels about, and draws out a device.");
    // HostApproaches reads this much later to decide whether there is a device to hand over, so it
    // has to survive the scenes at the door and in the museum.
    vars.heart = true;
    co_yield lineBreak();
    co_yield Paragraph(R"("There you are, my lovely." It beckons. "Come along. I didn't bring you here for nothing.")");
    co_yield Paragraph("Mowgli looks from one struct to the other, and waits to see what you will do.");
    co_yield Link("You follow the struct.");
}

/// "You follow the struct."
StoryThread Clockwork::AtTheDoor() {
    // The scenes out in the junk write "it" for Mowgli outright, but those in the building print
    // the pronouns from variables, so these must be set before any of them runs. NotADog keeps
    // this choice; FollowInside replaces it.
    vars.CallMowgliShe();
    co_yield Paragraph("The building was once something municipal. It has since been repaired, refitted and added to in the way a struct would, with whatever was nearest. The real entrance must lie several floors down in the junk; this one used to be a window. Over it hangs a sign with no words, only the emblem of a crumbling tower.");
    co_yield Paragraph(R"(Mowgli tugs at you and points back at the greatworm you came in on. "Why's it just sitting there like that?")");
    co_yield Paragraph(R"("Steering it left a hole in its mind," you say. "It is waiting for something to lead it again.")");
    co_yield Paragraph("When you turn back, the struct has arranged itself beside the entrance to usher you in.");
    co_yield Paragraph(R"("Do come in. And bring your dog along.")");
    const bool draggedBefore = vars.notadog > 0;
    co_yield Paragraph(draggedBefore ? R"("I AM NOT A DOG!")" : R"("I am not a dog!")", " ",
                       "says Mowgli, indignant.");
    co_yield Words("Say, ",
                   Either(Link(R"("It is not a dog.")", "She is not a dog"), Link("follow the struct inside")),
                   "?");
}

/// "She is not a dog"
StoryThread Clockwork::NotADog() {
    co_yield Line("Mowgli turns its rage on you.");
    // Takes effect at once: InsideTheBuilding comes next and tests for a bond above 0, so a reader
    // who arrives here with 0 is handed the rifle from the table there, unless vars.rifle is
    // "mine".
    vars.bond += 1;
    co_yield lineBreak();
    // Stops in the middle of Mowgli's speech, so that each way below can go on with "she adds" and
    // a gesture of its own.
    co_yield Words(R"(")", Em("She"), " ", R"(is not a dog", she says. "And )", Em("this"), R"(", )");
    // An exact match, so "hersandmine" does not come in here: with that value Mowgli has a rifle
    // to lift. This branch ends the passage, and the nod below is not reached.
    if (vars.rifle == "mine") {
        co_yield Paragraph(R"(she adds, grabbing your gun arm, shaking it, "is )", Em("HER"), " ",
                           R"(rifle.")");
        co_yield Words("Mowgli stalks off into the building. ", Link("You follow.", "Inside the Building"));
        co_return;
    }
    co_yield Paragraph(R"(she adds, lifting it to you, "is )", Em("her"), " ",
                       R"(rifle." She gathers it back in and hugs it to her chest.)");
    co_yield Line("You nod. You understand.");
    // Exact again: "hers+" alone earns the kiss. The break and the Line inside keep the count
    // even, so the closing link follows an empty line with or without it.
    if (vars.rifle == "hers+") {
        co_yield lineBreak();
        co_yield Line("She hooks a hand behind your neck, pulls your head down, and presses her lips to the side of it with a smacking noise. You check the place afterwards. There is no damage.");
    }
    co_yield lineBreak();
    co_yield Link("You both enter the building.", "Inside the Building");
}

/// "follow the struct inside"
StoryThread Clockwork::FollowInside() {
    // Replaces the pronouns set by AtTheDoor, so the museum and the scenes after it print the ones
    // chosen here. The bond is not lowered for passing over the protest; it just misses the point
    // that NotADog gives.
    vars.CallMowgliIt();
    co_yield Paragraph("At the threshold you turn to see what is keeping Mowgli. It is standing where you left it, hands on hips, waiting for you to say something. It opens its mouth to tell you what. Then it only sighs.");
    co_yield Paragraph("The human follows you, shaking its head.");
    co_yield Link("You enter the building.", "Inside the Building");
}

}  // namespace stories::clockwork
