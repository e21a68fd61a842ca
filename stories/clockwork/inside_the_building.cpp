// The host's museum, and what the host wants.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {

/// "Inside the Building"
StoryThread Clockwork::InsideTheBuilding() {
    co_yield Words("The music you heard on the radio is playing here. The place is a museum, of the natural history of structs, with a few human pieces for comparison. On one table a drillworm lies exploded, every part pinned and numbered. On the next are a human's things: some clothes, a rifle, two water bottles, and a backpack that has tipped over, spilling ");
    // NothingUseful is passed as a method, not called, so its text is left to the reveal. The
    // sentence begun above runs on through the label: "spilling finds across the tabletop".
    co_yield Paragraph(Reveal("h00004", "finds", &Clockwork::NothingUseful), " ",
                       "across the tabletop. A third table holds parts of a struct you have not met: four propellers on a light frame, and beside them a shattered camera assembly.");
    // With exactly "mine", Mowgli has taken the table's rifle unseen, and the value stays "mine"
    // until HostApproaches or SpareMowgli brings the gun out. Otherwise a bond above 0 gets Tryr a
    // gun too, and "hersandmine" replaces the old value, "hers+" included. With neither, nothing
    // is said and the value stands.
    if (vars.rifle == "mine") {
        co_yield Paragraph("You turn, and Mowgli has ", vars.her, " ", "hands behind ", vars.her, " ",
                           "back.");
        co_yield Paragraph(R"("What?" )", vars.she, " ", "says.");
    } else if (vars.bond > 0) {
        co_yield Words("Mowgli has gone very quiet, but tugs at your arm and holds out the rifle from the table. ", vars.She, " ",
                       "nods for you to take it. You harvest it with some care, and house it in the arm that has no drillworm on it.");
        vars.rifle = "hersandmine";
        co_yield EndParagraph();
    }
    co_yield Line("As you walk further in, your drillworm senses pick up a humming, under the music. Machinery, perhaps.");
    // The closed form of the hidden block is needed because a link follows it; inside an open one
    // the reader would see no way on. The Line around it supplies the second break of the
    // paragraph.
    co_yield Line(Hidden(kStartMusic));
    co_yield Link("Your host turns around.");
}

// Adds no link and changes no variable, so looking at the finds is a detour that leaves the way on
// untouched.
StoryThread Clockwork::NothingUseful() {
    co_yield Words("You look the finds over. There is nothing among them you can usefully harvest.");
}

/// "Your host turns around."
StoryThread Clockwork::HostExplains() {
    co_yield Paragraph(R"("Not my work, before you ask." It laughs. "These are shapes the Destroyer makes, from what it knew.)");
    co_yield Paragraph(R"("One great mind, shattered into all these tiny ones. And there," it says, unfolding a finger at Mowgli, "stands the cause. Humans.")");
    co_yield Paragraph(R"("What is the Destroyer?" you ask.)");
    co_yield Paragraph(R"("Why, we are! You, I, the worms." It slaps a table. "A great deal of this land is honest debris. But some of it is our own blood, gone so mad that it believes it is furniture, and has lain still ever since. Here. Catch." It tosses you something.)");
    co_yield Paragraph("It is metal: a dimpled sphere, with a short stick on top, and on the stick a small blade, blunt but finely veined.");
    co_yield Paragraph(R"("It's an apple, Tryr," says Mowgli. "A model. It's not a real one.")");
    co_yield Paragraph(R"("I usually do this with a spoon," says your host, "but we're out." It is lost on you.)");
    co_yield Words("You look closer. The thing seems unsure of itself. ");
    // Harvesting the apple makes up for the 1 that WaitFloor or WaitWorm takes from an unshielded
    // Tryr: a body of -1 becomes 0. A value other than 1 goes to the second text, which speaks of
    // both eyes and gains nothing.
    if (vars.eyes == 1) {
        co_yield Words("With only one eye you cannot take its shape on trust, so you turn it over and over in your hand until you know it. Then you try to harvest it. It collapses into struct blood, and you drink it through your palm.");
        vars.body += 1;
    } else {
        co_yield Words("But both your eyes agree that it is a metal apple, and you pass it absently to Mowgli. It sags, runs through the human's fingers, and hits the floor as a splash of struct blood. Mowgli jumps back with a cry of disgust.");
    }
    co_yield EndParagraph();
    co_yield Paragraph(R"("That one was easy to spot. Most aren't. And all of us separate, you see, with no way to merge. Oh, some try. That enormous worm you came on, heaping itself up in the hope of a thought. They miss the point entirely. Without command of the blood, what are we? Snakes. Fruit. And the best of us go about on two legs, in parody of an enemy we had very nearly beaten.)");
    co_yield Paragraph(R"("But I knew there had to be one like you." The finger comes round. "One who can gather us all up again, and finish what we started.")");
    co_yield Link("It approaches you.");
}

/// "It approaches you."
StoryThread Clockwork::HostApproaches() {
    // Cleared on arrival, before the heart is offered, so a true left from earlier cannot stand in
    // for harvesting it.
    vars.eatpeople = false;
    // CollectingTheHeart sets this after the explosion; the route through the drillworms swallows
    // the red struct and leaves it false. With the heart the passage ends at its own choice, and
    // the lines below serve the other route.
    if (vars.heart) {
        co_yield Paragraph("It hands you the device it dug out earlier.");
        co_yield Paragraph(R"("A gift. It will help you deal with the humans.")");
        co_yield Paragraph("It is a box, part flesh and part metal, and it is still warm.");
        co_yield Words(Either(Link("Do you harvest it", "Harvest Heart"), Link("discard it", "Discard Heart")),
                       "?");
        co_return;
    }
    co_yield Paragraph(R"("First we must find you another carnivore. Then you'll be equipped to deal with the humans.")");
    co_yield Paragraph(R"("Which humans?" Mowgli asks, slowly.)");
    co_yield Paragraph(R"("Well, all of them. They're a threat. They'll have to go.")");
    co_yield Words("Mowgli's reply is the cocking of a rifle. ");
    // Brings out the gun hidden in InsideTheBuilding, since "mine" alone would leave Mowgli
    // nothing to aim with. Afterwards the value contains both "hers" and "mine".
    if (vars.rifle == "mine") {
        co_yield Words("You see ", vars.herSingle, " ", "holding the one that lay on the table earlier. ");
        vars.rifle = "hersandmine";
    }
    co_yield Paragraph(vars.She, " ", "is aiming at your host.");
    co_yield Words("Do you ", Either(Link("defend your host"), Link("not interfere")), "?");
}

}  // namespace stories::clockwork
