// The heart, and the choice between the host and the human.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {
namespace {

// The closing choice of MowgliEscapes, HarvestTheHuman, LetMowgliGo and KillMowgli, kept in one
// place so that they all end on the same two ways on. The labels differ from the passages they
// open: "Harvest your host" goes to "Betray host", "follow it" to "Follow host". It ends without a
// line break; a caller that wants one adds it, as MowgliEscapes does.
StoryThread BetrayOrFollow() {
    return Words(Either(Link("Harvest your host", "Betray host"), Link("follow it", "Follow host")), "?");
}

}  // namespace

/// "Harvest Heart"
StoryThread Clockwork::HarvestHeart() {
    co_yield Paragraph("You dig your fingers into the device and let your True self in after them. A strange strain of struct blood is living there. It fights. You hold it down, and take what it knows.");
    co_yield Paragraph("Now you can harvest meat.");
    co_yield Line("There can be no other breed like it: generations of mutation, and natural selection all but done with it. It follows from your first purpose like a proof. You were the Destroyer. Now you are the Devourer too.");
    // HostApproaches cleared this before it offered the heart, so a reader who discards the heart
    // keeps false and one who harvests it leaves with true. The assignment runs when the thread is
    // resumed after the line above, not when the passage is entered.
    vars.eatpeople = true;
    co_yield lineBreak();
    // The pronouns are variables because AtTheDoor, and then FollowInside, decide how Mowgli is
    // called. Each is a piece of its own, so the spaces around it must be written out, as separate
    // pieces or inside the neighbouring texts.
    co_yield Paragraph("You can feel Mowgli, all ", vars.her, " ", "warm flesh. ", vars.She, " ",
                       "sees the change in you and stumbles back.");
    co_yield Words("Do you ", Either(Link("harvest the human"), Link("spare her life")), "?");
}

/// "Discard Heart"
StoryThread Clockwork::DiscardHeart() {
    co_yield Paragraph("You do not trust it. You set it down on a table. Your host looks bewildered.");
    co_yield Paragraph(R"("Which humans?" asks Mowgli.)");
    co_yield Paragraph(R"("Hm? All of them. They're all a threat, they all have to be finished," the struct mutters. It has already turned away, and is making for a door at the back of the room, no longer troubling to glide.)");
    co_yield Paragraph(R"("I might have known you'd be like the rest. No purpose, no memory. All that music, and I get another snake with legs." The humming you sensed when you came in is strongest behind that door.)");
    co_yield Paragraph("The human looks at you, raising ", vars.her, " ", "rifle, awaiting assent.");
    // Label and passage name are one string here, so rewording a choice would also change where it
    // leads. To change the wording alone, pass the passage name as a second argument, as
    // StandAside does.
    co_yield Words("Do ", Either(Link("you nod"), Link("defend your host")), "?");
}

/// "defend your host"
StoryThread Clockwork::DefendHost() {
    co_yield Paragraph("You step in front of Mowgli's rifle. ", vars.She, " ",
                       "moves to one side, and you follow ", vars.herSingle, ".");
    co_yield Paragraph(R"("Tryr," )", vars.she, " ", "pleads.");
    co_yield Paragraph(R"("You and I are not the same.")");
    co_yield Paragraph("The human looks at you in horror. ", vars.Her, " ", "mouth draws to a thin line.");
    // Left without a break, since both branches below open with the word "rifle" and finish this
    // sentence.
    co_yield Words("Mowgli fires ", vars.her, " ");
    if (vars.quick) {
        co_yield Paragraph("rifle, but you are already elsewhere. ", vars.She, " ",
                           "fires again and again. You can read ", vars.her, " ",
                           "intentions too well, and step round each one. ", vars.She, " ",
                           "dashes behind a table, heaves it over at you, exhibits and all, and tries to escape.");
    } else {
        // These pieces make one sentence. With a shield it reads "rifle. You raise your shield,
        // but the blast still knocks you to the floor."; without one, "rifle. The blast knocks you
        // to the floor." The shield changes only the words here: vars.body is not touched either
        // way.
        co_yield Words("rifle. ", vars.shield ? "You raise your shield, but the" : "The", " ", "blast");
        if (vars.shield) {
            co_yield Words(" still");
        }
        co_yield Paragraph(" ", "knocks you to the floor. ", vars.She, " ",
                           "fires again, at your host, and misses. Seeing you get back up, ", vars.she, " ",
                           "tries to escape.");
    }
    // Mowgli can be caught if the race is uneven: Mowgli limps, or Tryr was built quick. A strong
    // Tryr facing an unhurt Mowgli gets MowgliEscapes. Both are yielded as threads, so their text
    // runs on inside this passage. HarvestTheHuman applies the same test, and a change to one
    // would make the two scenes disagree.
    if (vars.limp || vars.quick) {
        co_yield CatchMowgli();
    } else {
        co_yield MowgliEscapes();
    }
}

// Expects limp or quick to hold, which DefendHost has checked. The second text takes a quick build
// for granted, so calling this for a strong Tryr and an unhurt Mowgli would tell the wrong story.
// The limp is tested first, so a quick Tryr chasing a limping Mowgli reads the limping version.
StoryThread Clockwork::CatchMowgli() {
    if (vars.limp) {
        co_yield Words("Limping badly, the human makes ", vars.her, " ", "way, table by table, to the entrance.", " ");
    } else {
        co_yield Words("The human sprints for the entrance, but you were built for this, and overtake ", vars.herSingle, " ",
                       "easily.", " ");
    }
    co_yield Paragraph("You take hold, and ", vars.she, " ",
                       "screams, twisting round to shoot at you once more.");
    // Mercy is offered only when there is some bond, raised for instance by WakeTheDrillworms or
    // NotADog. At 0 or below, the single link leads straight to "Kill it".
    if (vars.bond > 0) {
        // A link takes one label, so the pronoun has to be joined into it instead of standing as a
        // separate piece. The label varies with the pronoun, but the passage names "Let it go" and
        // "Kill it" stay fixed, because the passages are found by them.
        const std::string release = "Let " + vars.herSingle + " " + "go";
        const std::string kill = "kill " + vars.herSingle;
        co_yield Paragraph(Either(Link(release, "Let it go"), Link(kill, "Kill it")), "?");
    } else {
        const std::string throttle = "Your hand closes around " + vars.her + " " + "neck.";
        co_yield Paragraph(Link(throttle, "Kill it"));
    }
}

StoryThread Clockwork::MowgliEscapes() {
    co_yield Paragraph("The human sprints towards the entrance. At the last table ", vars.she, " ",
                       "snatches up the head of the dissected drillworm.");
    co_yield Paragraph(R"("Stop that thing!" your host cries.)");
    // Contains matches both "mine" and "hersandmine", the values that give Tryr a gun to fire.
    // "hers+" does not match, and leads to the chase on foot.
    if (vars.rifle.Contains("mine")) {
        co_yield Words("You fire several shots, but the human has ducked below the tables. You next see ", vars.herSingle, " ",
                       "darting out of the entrance, too late to get a lock on ", vars.herSingle, ".", " ");
    } else {
        co_yield Words("You lumber along after ", vars.herSingle, " ", "but the human is faster than you. ", vars.She, " ",
                       "is out of the entrance before you have managed half a dozen paces.", " ");
    }
    co_yield Paragraph("Once or twice you glimpse a head among the dunes outside, making for the parked greatworm.");
    co_yield Paragraph(R"("No matter," says the struct. "It won't get far. Let's get you something to eat.")");
    co_yield Paragraph("It must have another struct for you to consume, one that will help you catch the human. You pause over its words.");
    co_yield Line(BetrayOrFollow());
}

/// "not interfere"
StoryThread Clockwork::StandAside() {
    co_yield Paragraph("The struct looks to you for support, and finds you standing there like one of its exhibits. It darts for a door at the rear of the room. The humming you sensed when you came in is strongest behind that door.");
    co_yield Paragraph("Mowgli looks to you for assent.");
    co_yield Link("You nod.", "you nod");
}

/// "you nod"
StoryThread Clockwork::Nod() {
    co_yield Paragraph("Mowgli puts several shots into your host's torso, and each one drives it further into the wall. The drillworms only leaked; this blood is under pressure, and sprays. The struct drops to its hands and knees. It is not finished. It begins to crawl.");
    // Whoever holds a gun decides the ending. With "mine" or "hersandmine" Tryr finishes the host
    // before it reaches the door; with "hers+" the latch comes free and "Bees" is the only way on.
    // A reader who entered SpareMowgli with "mine" has "hersandmine" by now, which still passes.
    if (vars.rifle.Contains("mine")) {
        co_yield Paragraph("You level your gun arm at its head and fire. Blood and shrapnel spatter the wall. It slumps a metre short of the door, one hand flung out, in a very good pose.");
        co_yield Paragraph(R"("Was that close?" Mowgli asks, lowering )", vars.her, " ", "rifle.");
        co_yield Paragraph(R"("Yes. There is something dangerous behind that door.")");
        co_yield Paragraph(R"("Should we get out of here?")");
        co_yield Paragraph("You should. But first you turn and consider the struct's corpse.");
        co_yield Paragraph("Do ", Either(Link("you harvest your host"), Link("leave now")), "?");
    } else {
        co_yield Paragraph("You race to stop it, and are too late. It reaches up, hangs its whole weight on the heavy latch that bolts the door, and slides down the wall as the bolt comes free.");
        co_yield Paragraph(R"("I didn't make the ones on the tables," it says. "But I did refine one. I thought I had better have something ready, in case you were a fool." The door swings slowly open by itself.)");
        co_yield Paragraph(Link("The room is filled with a buzzing noise.", "Bees"));
    }
    // Runs after both branches and has to stay last: the hidden block is not closed, so on a web
    // page any text or link put out after it would be hidden as well.
    co_yield HiddenAndLeftOpen(kRestoreSight);
}

/// "harvest the human"
StoryThread Clockwork::HarvestTheHuman() {
    co_yield Words("You reach out, ");
    // Success ends the passage early, with the link inside its last sentence. Otherwise "You reach
    // out, " is carried on by "but the human is too fast" below, so neither way may begin with a
    // break.
    if (vars.limp || vars.quick) {
        co_yield Words("and have Mowgli's neck. ", vars.She, " ",
                       "screams as the bond begins. Tendrils of your True self, finer than hair, find their way up into ", vars.her, " ",
                       "head. The human goes limp, and you catch ", vars.herSingle, " ",
                       "with your other arm. You open your body and close it, like a suit, around ", vars.herSingle, " ",
                       "until your blood coats all the flesh it can reach. Inside the hard casing of ", vars.her, " ",
                       "head there is a computer made of meat. It is a delicate conquest. Fold by fold, ",
                       Link("you uncover knowledge.", "Mowgli's story"));
        co_return;
    }
    co_yield Paragraph("but the human is too fast. ", vars.She, " ",
                       "rolls under a table and out of sight. You listen through your feet. Things are being pulled off the table and sent skittering across the floor in all directions, and every one of them spoils your lock on ", vars.herSingle,
                       ". Of course. Here is a creature that has spent most of ", vars.her, " ",
                       "life hiding from drillworms.");
    co_yield Paragraph("Something scrapes near the entrance. The head of the dissected drillworm is gone from its pins. You wade over through the tables, and are in time to see the human slip out into the daylight.");
    co_yield Paragraph(R"("Oh, leave it," calls your host. "You need building up. Let's get you something to eat.")");
    co_yield Paragraph("It must mean to give you another struct to consume. You pause to consider this.");
    co_yield BetrayOrFollow();
}

/// "spare her life"
StoryThread Clockwork::SpareMowgli() {
    co_yield Paragraph(R"("Well?" says the struct. "Why are you waiting?")");
    co_yield Paragraph(R"("Until now I have harvested only the dead. I think that is my nature. I will keep it.")");
    co_yield Paragraph(R"("Tryr?" says Mowgli. "What's going on?")");
    co_yield Paragraph(R"("It has made me able to eat you, because you are a threat to it.")");
    co_yield Words(R"("Too right I am." )");
    // Equality, not Contains: with "hersandmine" Mowgli already has a gun, and the find must not
    // be told twice. "mine" can still stand here because HostApproaches returns on the heart route
    // before its own handover. The new value keeps "mine" in it, so Nod still lets Tryr fire.
    if (vars.rifle == "mine") {
        co_yield Words("The gun you saw on the table has found its way to Mowgli. ");
        vars.rifle = "hersandmine";
    }
    co_yield Paragraph("The human raises ", vars.her, " ", "rifle.");
    co_yield Paragraph("Your host turns and runs for a door at the back of the room. At last your drillworm senses can place the humming. It is coming from the other side of that door.");
    co_yield Paragraph("Mowgli looks to you for assent.");
    co_yield Link("You nod.", "you nod");
}

/// "Let it go"
StoryThread Clockwork::LetMowgliGo() {
    // Both verbs are needed because a catch comes about by limp or by speed: a limping Mowgli
    // "limps" away, and one overtaken by a quick Tryr "sprints".
    co_yield Paragraph("Mowgli stumbles back into a table, then ", vars.limp ? "limps" : "sprints", " ",
                       "towards the entrance of the building. ", vars.She, " ",
                       "does not look at you, but grabs the dissected drillworm's head as ", vars.she, " ",
                       "leaves.");
    co_yield Paragraph(R"("What are you doing?" your host cries.)");
    co_yield Paragraph(R"(")", vars.She, " ", R"(is not a threat," you reply.)");
    co_yield Paragraph(R"("They are all threats! We were one mind, once, and look what they left of us: a landful of helpless fools." It turns away, and beckons over its shoulder. "Come and eat. You'll think more clearly. And then you will catch that human.")");
    co_yield Paragraph("It must be leading you to another struct to consume. You give this some thought.");
    co_yield BetrayOrFollow();
}

/// "Kill it"
StoryThread Clockwork::KillMowgli() {
    // Despite the passage name, nobody dies here. Mowgli slips away, no variable changes, and the
    // reader meets the same choice as after an escape.
    co_yield Paragraph("Mowgli's eyes fill up as you wring ", vars.her, " ", "neck. You feel ", vars.her, " ",
                       "rifle loose two shots into your torso, which would mean something to a struct that bled. Then the human goes limp in your hands, weighing very little. Is that all?");
    co_yield Paragraph("You let go, and ", vars.she, " ", "drops to the floor.");
    co_yield Paragraph(R"("Is it done?" your host asks.)");
    // No space piece follows the pronoun, as the next text begins with "'s" and has to join it:
    // "she" gives "she's gone".
    co_yield Paragraph("You are not sure. You look back down, and ", vars.she,
                       "'s gone. There is no sign of Mowgli anywhere. You listen through your feet, but all at once there are things skittering across the floor in every direction, bolts, bottles, pins, and each of them spoils your lock on ", vars.herSingle,
                       ". This one knows drillworms, and ", vars.she, " ",
                       "knows how to hide from them. Something scrapes near the entrance. The dissected drillworm has lost its head.");
    co_yield Paragraph(R"("I have lost it," you admit.)");
    co_yield Paragraph(R"("You fool! They're so easy to kill! They do it by accident!")");
    co_yield Paragraph("You see the human ", vars.limp ? "limp" : "dart", " ",
                       "out of the entrance, a shape against the light and then nothing, heading for the parked greatworm. You start to give chase.");
    co_yield Paragraph(R"("No matter," sighs your host. "Clearly you need more strength. Let's get you something to eat.")");
    co_yield Paragraph("It must be fetching you another struct to consume. You stop, and think it over.");
    co_yield BetrayOrFollow();
}

}  // namespace stories::clockwork
