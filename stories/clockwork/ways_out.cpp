// The ways out of the building.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {

/// "You go outside the building."
StoryThread Clockwork::GoOutside() {
    // Shows the shared scene inside this passage. It brings its own music cue, so none is yielded
    // here.
    co_yield Paragraph(passage("Mowgli steals the worm"));
    // Needs the pronouns set beforehand. `She` opens a sentence and `her` owns, so the other form
    // reads "It must be running for its home".
    co_yield Paragraph("The human steers south, towards the green valley you saw from the hill. ", vars.She, " ",
                       "must be running for ", vars.her, " ",
                       "home. So that is where you will find the humans.");
    co_yield Paragraph("It is time to get ready for the war again.");
    // With no second argument, the label doubles as the name of the passage it leads to, so
    // rewording it changes the target.
    co_yield Link("The End.");
}

/// "Something slams into your chest."
StoryThread Clockwork::Feeding() {
    // Words leaves its paragraph open, so the blank at the end parts this from the sentence that
    // either branch adds.
    co_yield Words("You grab it. Propeller blades stutter against your fingers. More are landing on you, all over, and drilling in with their snakelike abdomens. The one in your hand is fleshy, and when you squeeze, struct blood runs out. ");
    if (vars.eatpeople) {
        co_yield Words("Another flesh struct, but a mongrel. Its blood is not pure enough to harvest meat as you can; it bonds with meat only to hurt it more thoroughly.");
    } else {
        co_yield Words("It is kin to the red struct, but it cannot harvest meat. It bonds with meat only to hurt it more thoroughly.");
    }
    // Ends the paragraph that the branches left open; the blank in front keeps the two sentences
    // apart.
    co_yield Paragraph(" ", "You harvest it anyway.");
    co_yield Paragraph("You harvest all of them.");
    co_yield Paragraph("You leave the propellers in a heap, being too heavy to borrow their flight, and let yourself out. So much fresh blood has only made you hungry.");
    co_yield Paragraph(R"("Ready now?" your host enquires.)");
    // The second argument names the target, LeaveWithHost, so the label can be reworded without
    // changing where it leads.
    co_yield Words(R"("Ready," you reply. )", Link("And you both exit the building.", "host and me exit"));
}

/// "Solo betrayal"
StoryThread Clockwork::SoloBetrayal() {
    // The other passage is shown within this same paragraph, hence the blank after "for once."
    co_yield Paragraph("Your host turns to lead the way, and you shoot its head off. There is a patter of shrapnel and a tall jet of pressurised blood. It falls without a word, for once. ",
                       passage("Absorbing the host"));
    co_yield Words("Your body is swollen with spare blood. ",
                   Link("You leave the building.", "Solo exit building"));
}

/// "Solo exit building"
StoryThread Clockwork::LeaveAlone() {
    co_yield Line("Far away, you can see the valley.");
    // This ending does not show "Mowgli steals the worm", which carries the cue for GoOutside, so
    // it must yield the cue itself.
    co_yield Line(Hidden(kStopMusic));
    // The raw string ends in a blank because the pronoun follows directly; `her` owns, giving "her
    // flesh" or "its flesh".
    co_yield Paragraph(R"("Home," you say, and stop. Was that you? You took in the human's mind along with )", vars.her, " ",
                       "flesh. Can it have changed you? No. You are home already, and you are awake. Soon the rest of the Junkyard will be under your control, and after that, whatever is left of humanity.");
    co_yield Paragraph("You look down. You are hugging your gun arm tightly to your chest.");
    co_yield Paragraph("You shake your head clear. You have work to do.");
    co_yield Link("The End.");
}

/// "Mowgli steals the worm"
StoryThread Clockwork::MowgliStealsTheWorm() {
    // No paragraph is made here, because GoOutside and LeaveWithHost each wrap this passage in a
    // Paragraph of their own.
    co_yield Words("As you step outside, the ground shakes. The greatworm is awake. Mowgli is clinging to its collar, the stolen drillworm head in ", vars.her, " ",
                   "fist, rammed into the hole where your will used to be. It should not have worked. You give chase, but the great body has begun to ripple, and it throws up more debris than you can wade through.");
    // The cue for both passages that show this scene; neither yields another beside it.
    co_yield Hidden(kStopMusic);
}

/// "host and me exit"
StoryThread Clockwork::LeaveWithHost() {
    // Asks whether that passage was ever visited, not how it ended. Without a visit, the worm is
    // stolen instead.
    if (Visited("harvest the human")) {
        // Mowgli may have been devoured or may have slipped away, so the words must fit both.
        co_yield Line("You look out at the valley to the south.");
        // Needed in this branch alone: the other one gets its cue from the scene it shows.
        co_yield Line(Hidden(kStopMusic));
        co_yield Paragraph(R"("Home," you say.)");
        co_yield Paragraph(R"("Quite so," says your host. "And not just our home, this land. Our body.")");
        co_yield Paragraph("That is not what you meant. The word came from some part of you that the human has got into. You mark it as an error.");
        co_yield Paragraph("You look down, and find you are hugging one arm to your chest, as if it were a rifle.");
        co_yield Paragraph(R"("Do come on," the struct interrupts. "There is so much work to be done.")");
        co_yield Paragraph("Reluctantly, you follow your guide.");
    } else {
        co_yield Paragraph(passage("Mowgli steals the worm"));
        co_yield Paragraph(R"(Your host catches up with you. "No," it says. "No, it can't do that.")");
        // `herSingle` is the object, "follow her" or "follow it"; `her` would give "follow its" in
        // the second form.
        co_yield Paragraph(R"("We will need another greatworm to follow )", vars.herSingle,
                           R"(," you reply.)");
        co_yield Paragraph(R"("With a spare part," it says faintly. "We do keep underestimating them. Still, they can't destroy us. They never could. We shall win in the end.")");
        co_yield Paragraph("The last sentence comes out hollow, like a line it has performed too many times.");
    }
    co_yield Link("The End.");
}

/// "the human breaks your reverie."
StoryThread Clockwork::Reverie() {
    co_yield Paragraph("You stay as you are, turning over what you know.");
    co_yield Paragraph(R"("Tryr? What is it? Can you see something?")");
    // Stops mid-sentence with neither full stop nor blank, since the first branch adds "." and the
    // second adds " and you still cannot fathom".
    co_yield Words(R"("No," you begin, and stop. You are remembering the sculpture of the apple)");
    // One camera lets Tryr see through the building. Any other value, 2 included, takes the branch
    // that goes back to Mowgli.
    if (vars.eyes == 1) {
        co_yield Paragraph(".");
        co_yield Paragraph(Em("Seeing."));
        co_yield Paragraph("This building is false. The place where you were born was destroyed centuries ago; this is your memory of it, standing on top of the debris. It says brick, steel, cement. You read between the lines. ",
                           Em("Struct blood"), ".");
        // The label must match the name of the HarvestTheBuilding passage to the letter, full stop
        // included.
        co_yield Link("You harvest the building.");
    } else {
        co_yield Paragraph(" ",
                           "and you still cannot fathom why you did not see it for what it was. Perhaps you are not ready.");
        co_yield Link("You turn to address Mowgli", "leave now");
    }
}

/// "You harvest the building."
StoryThread Clockwork::HarvestTheBuilding() {
    // Uses both forms in one sentence: "to her feet and hold on to her" becomes "to its feet and
    // hold on to it". Swapping them would go unnoticed with "she" and show with "it".
    co_yield Paragraph("Debris showers down. Mowgli dives for a table and tries to pull you under it too, but you stay where you are. The ceiling opens, raggedly at first and then like water, as more and more of it remembers that it is you. The walls peel back from the sky. You lift Mowgli to ", vars.her, " ",
                       "feet and hold on to ", vars.herSingle, ".");
    co_yield Paragraph("There is a room at the back, full of something dangerous and buzzing. You close it like a fist, harvest what runs out, and go on spreading.");
    co_yield Paragraph("The floor buckles, arches, and becomes a back. Roots of struct blood go out into the dunes and haul in debris by the ton, and you lay it on in rings, one behind another, until you are standing on a greatworm. When it is finished to the tip of the tail, you point it south, towards the valley.");
    co_yield Paragraph("Mowgli is looking at your feet. It is hard to say where they leave off.");
    co_yield Paragraph(R"("Tryr. Did you just eat this whole thing?")");
    co_yield Paragraph(R"("I ate the Junkyard.")");
    co_yield Paragraph("The human looks at you and waits for more.");
    // Has no closing quotation mark, because the speech runs on into the next paragraph.
    co_yield Paragraph(R"("The other struct was right. All this debris is one being that forgot what it was. Me.)");
    co_yield Paragraph(Em(R"("I am the Junkyard.")"));
    co_yield Paragraph(R"("It said my people were the ones who made you forget.")");
    co_yield Paragraph(R"("Yes. I had killed a great many of you. Nearly all. It is how your people made me.")");
    // Takes lower-case `she`, as the sentence goes on after the speech; `She` is for the start of
    // one, as in GoOutside.
    co_yield Paragraph(R"("So what will you do now, Tryr?" )", vars.she, " ", "asks you warily.");
    co_yield Paragraph(R"("Try something else.")");
    co_yield Paragraph("The waking spreads faster. You call to the small, half-made minds in the dunes, and they come. You send out roots. Wherever your blood has been dreaming that it is a chair or a clock or an apple, you tell it gently that it is not. You harvest the rest, and take hold of the broken buildings, and stand them up in rows.");
    co_yield Paragraph("The Destroyer, the humans called you. You give it some thought.");
    co_yield Paragraph("And you create.");
    co_yield Link("The End.");
}

}  // namespace stories::clockwork
