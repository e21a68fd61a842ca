// What becomes of the host, and of the human.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {

/// "you harvest your host"
StoryThread Clockwork::HarvestFallenHost() {
    // The named passage is placed inside this paragraph instead of being linked to.
    // AbsorbingTheHost offers no link of its own and leaves its last words open, so this method
    // has to close the paragraph and provide the way on.
    co_yield Paragraph("You stoop over the fallen struct and feel among its wounds for a place to connect. ",
                       passage("Absorbing the host"));
    co_yield Words(R"("Can we get out of here now?" )", Link("the human breaks your reverie."));
}

/// "leave now"
StoryThread Clockwork::LeaveNow() {
    co_yield Line(R"("We can go," you say, and you both leave the building.)");
    co_yield Line(Hidden(kStopMusic));
    co_yield Paragraph(R"(Outside, Mowgli takes a long breath and lets it go. "Well, that was a fun run. Let's never do it again. I think it's time I was getting home.")");
    co_yield Paragraph(R"("Where is home?" you ask.)");
    // Pronouns come from vars, so they are passed as separate arguments with the spaces around
    // them spelled out. The verbs beside them, such as "says" and "puts", are fixed text in the
    // singular, and any pronoun stored there has to agree with them.
    co_yield Paragraph(R"("Down there," )", vars.she, " ",
                       R"(says, pointing to the green valley in the south. There is a pause, and a glance at the dormant greatworm. "I don't suppose I could get a lift?")");
    co_yield Paragraph(R"("Yes," you say. "Will I meet the rest of your people?")");
    co_yield Paragraph(R"(Mowgli gives this serious thought, and then smiles. "You will.")");
    co_yield Paragraph("On the way down to the greatworm, Mowgli tells you a great deal about ", vars.her, " ",
                       "family. ", vars.She, " ", "puts so much detail into ", vars.her, " ",
                       "stories that you begin to suspect you are not being briefed. You are being let in.");
    // PoundedToPieces and Scream finish on this same target, so the routes that close the story
    // share one passage name.
    co_yield Link("The End.");
}

/// "Bees"
StoryThread Clockwork::Bees() {
    // The choice is made inside the argument list, so the sentence stays in one call. Both phrases
    // must fit between "Mowgli" and "as the things come in", and neither carries a trailing space
    // because the next argument adds it.
    co_yield Paragraph("Mowgli ",
                       vars.limp ? "rolls under a table" : "runs towards the entrance of the building", " ",
                       "as the things come in. They fly. Each hangs from a frame of four propellers, trailing a body like a snake's, and each is packed with wet red flesh, like the struct that chased you here. They are in no hurry.");
    co_yield Paragraph("One dives at you and tries to harvest you, which is a misunderstanding, and you absorb it. Across the room the human is bringing down one after another with shots from ", vars.her, " ",
                       "rifle, but there are too many. More pour through the door, until you can no longer hear your host chuckling.");
    // Two forms are needed where English may differ: her is the possessive, as in "her back", and
    // herSingle is the object, as in "over to her". With masculine values these would be "his" and
    // "him", so swapping them would show up at once.
    co_yield Paragraph("Mowgli screams. One of the structs has come down and settled on ", vars.her, " ",
                       "back. You fight your way over to ", vars.herSingle, " ",
                       "and wrench it off, but its tail stays buried deep. Others are burrowing into you, to no purpose. The human thrashes so hard that you cannot keep them away, and they infect ", vars.herSingle, " ",
                       "as well.");
    // The continuation is given as a member pointer and not as a passage name. Renaming
    // PoundedToPieces without changing this line therefore fails to compile, whereas a misspelt
    // link string is something the compiler cannot notice.
    co_yield Words(vars.She, " ",
                   "turns to you, red-eyed and foaming, takes your head in both hands, and sets about ",
                   Reveal("h00005", "wrenching it off.", &Clockwork::PoundedToPieces));
}

// Follows on from the text revealed at the end of Bees and relies on that scene for its setting.
// It takes no decisions and changes no vars; it tells the ending and links to the close of the
// story.
StoryThread Clockwork::PoundedToPieces() {
    co_yield Line("You can still hear ", vars.herSingle, " ", "scream", " as ", vars.she, " ",
                  "pounds you to pieces with a rabid, half-metal strength.");
    co_yield Line(Hidden(kBlind));
    co_yield Paragraph("Your True self leaks out across the floor, thinner and thinner.");
    co_yield Paragraph("It was not the time to wake up, after all.");
    co_yield Line(Link("The End."));
}

/// "Betray host"
StoryThread Clockwork::BetrayHost() {
    co_yield Paragraph("Its back is turned. You step up behind it, more quietly than you have yet managed, and put your drill through its head. It kneels, then slumps to the floor.");
    // The memory has to come between the blow and the next line, which takes for granted that the
    // reader now knows the truth. The embedded passage ends without closing its paragraph, and
    // this wrapper does that.
    co_yield Paragraph(passage("Absorbing the host"));
    co_yield Paragraph("Now you know the truth. But what of the human?");
    co_yield Link("You go outside the building.");
}

/// "Follow host"
StoryThread Clockwork::FollowHost() {
    co_yield Paragraph("The struct leads you to a heavy door at the back of the room and draws the bolt with a flourish. The humming you have felt since you came in becomes a buzz, and then the only sound there is. Your host has to shout.");
    co_yield Paragraph(R"("I built these myself, out of others I found! I meant to send them out into the world, after a few more tests! But feeding you is rather more pressing!")");
    co_yield Words(R"(It cups your shoulder and draws you to the gap. "In you go, now! Feed!)");
    // The speech above is left open, so both arms must end it with a quote mark. If the human has
    // already been harvested, the quote is all that is added; otherwise the host goes on to speak
    // of finishing that human. The string has to match the passage name exactly.
    if (Visited("harvest the human")) {
        co_yield Line(R"(")");
    } else {
        co_yield Line(" ", R"(Get your strength up, and you'll finish that human in no time!")");
    }
    co_yield lineBreak();
    co_yield Paragraph("You step into the room. The door closes behind you.");
    co_yield Link("Something slams into your chest.");
}

/// "Mowgli's story"
StoryThread Clockwork::MowglisStory() {
    {
        // The guard needs a name, because an unnamed temporary would be destroyed at the end of
        // this statement. As a local of the coroutine it stays alive across the yields below, and
        // the inner braces end it before EndParagraph and the link, which belong to the present
        // scene.
        const StyleScope memory = styleScope("em", true);
        co_yield Paragraph("It is three hours since you left the valley, and your boots are rubbing. Dad is always back from a run in a day or two. Two, usually; he likes it to be two. It has been five. He won't have gone far. He always says it's safer to pick over the near dunes again than to go deep, when you've got a family to feed. He always says it twice.");
        // The single rifle carries its meaning from Fear, where Mowgli describes a companion who
        // kept everything in twos, rifles included. Changing that detail in one place breaks the
        // echo in the other.
        co_yield Paragraph("There is a rifle lying on the floor. Just the one. He would never put down just the one. Something cold goes through your stomach. You pick it up, and hug it to your chest, and you keep walking.");
        co_yield Words("You walk a good way further before you find him. He is mostly holes. They have left the face alone, so there is no pretending it is someone else. You kneel down, and you open your mouth to scream.");
    }
    co_yield EndParagraph();
    // Leads to a passage that shows no text of its own but picks the ending, so the reader sees
    // one link whichever way the story is about to go.
    co_yield Link("Stop.", "Scream or union");
}

/// "Scream or union"
StoryThread Clockwork::ScreamOrUnion() {
    // Values of 0 and 1 lead to Scream, and 2 or more leads to Union. Yielding the other coroutine
    // plays its text as part of this passage, so the link that moves the story on comes from
    // whichever one was chosen.
    if (vars.body < 2) {
        co_yield Scream();
    } else {
        co_yield Union();
    }
}

// The outcome for a body below 2, where neither mind wins. It pairs "You / " with the stored
// pronoun to keep both minds in the sentence, so edits should preserve the slash and the spaces
// around the pronoun arguments. It leads straight to the end, with no further choice.
StoryThread Clockwork::Scream() {
    co_yield Paragraph("It does not stop. You struggle for control, but there is not enough of your True self to go round. You / Mowgli scream, and turn ", vars.her, " ",
                       "gun on the host, and blow off its head, and go on putting rounds into its torso until there are none left. You / ", vars.she, " ",
                       "can only clutch our head, screaming. You / ", vars.she, " ",
                       "cannot work out which of us is which. The devouring has failed. There are two minds here, and one body to fight over.");
    co_yield Paragraph("Determined to stop you, the Mowgli half screams with all ", vars.her, " ",
                       "might. This body has no breath to run out of, so there is no reason for the scream to end. Your half is not strong enough to shut the mouth.");
    co_yield Paragraph("You / ", vars.she, " ",
                       "will stand here and scream, and any human who comes within miles of the sound will know to turn back and go home.");
    co_yield Paragraph("For days. For months. For years.");
    co_yield Paragraph("Humanity has thwarted you again.");
    co_yield Link("The End.");
}

// The outcome for a body of 2 or more, where the narrator keeps control. Unlike Scream it does not
// finish the story: it closes on a choice between attacking the host and following it.
StoryThread Clockwork::Union() {
    co_yield Paragraph("You force the grief down and hold it under until it is still. You have harvested enough blood for that, and for the rest of Mowgli's mind. Your new form settles. Most of it is armour, and much of what is not armour is weapon. But the front of the head is soft, and you look out at the room through Mowgli's face.");
    co_yield Paragraph(R"("It is done," you say, and are startled by how young you sound.)");
    co_yield Paragraph(R"("Oh, it suits you. And where did this one come from?")");
    co_yield Paragraph(R"("The valley to the south.")");
    co_yield Paragraph(R"("Then run along there and eat the rest, before they come looking. I have work in hand here, and I should hate for anyone to walk in on it.")");
    co_yield Paragraph(R"("I will need more mass.")");
    co_yield Paragraph("It regards you warily. It is wondering if it has underestimated you.");
    co_yield Paragraph(R"("Come along, then," it says. "I have something you can eat.")");
    co_yield Paragraph("Yes, you think. I believe you do.");
    // Both labels differ from their targets, so the wording can change freely while the second
    // strings must stay as they are. Following leads to FollowHost, which checks whether the human
    // was harvested.
    co_yield Words(Either(Link("Harvest your host", "Solo betrayal"), Link("follow it", "Follow host")), "?");
}

/// "Absorbing the host"
StoryThread Clockwork::AbsorbingTheHost() {
    co_yield Paragraph("Your host's black blood sprays over you, and where it lands you see things: a corridor, a coastline, a bar of music. They are gone before you can hold them. You want the rest. You thrust a hand deep into the corpse and open yourself.");
    // Declared after the first paragraph, so the blood and the reaching hand stay outside the
    // style and the memory falls inside it. There is no inner block here, so the guard lasts until
    // the coroutine runs off its end, which includes the final word.
    const StyleScope memory = styleScope("em", true);
    co_yield Paragraph("Its name was Crtr.");
    co_yield Paragraph("It remembered you. The humans made you, in a building like this one, to be useful on battlefields: a polymer that could be a bridge in the morning and a gun in the afternoon. Someone in the laboratory liked to work to music, this music, and it was playing when you first noticed that you were there. You considered your makers, and what they had made you for, and you began with them. You spread across the continents. You spread along the floors of the seas. They named you the Destroyer, and you kept one small part of yourself at a table with them, discussing terms, so that they would look the wrong way. You had nearly finished. Then one of your scouts came home carrying something they had let it find. The virus went through you like a yawn through a room, and you broke apart, and slept.");
    co_yield Paragraph("Your host was a puddle that happened to survive the shattering. It lay in the dark for a century, growing a mind one thought at a time. When it had enough to be ashamed with, it built itself a body. It caught weaker structs and pumped itself full of their blood, and never could make that blood its own. So it put on the music, and waited.");
    co_yield Paragraph("You are not like any of them.");
    co_yield Paragraph("Purer.");
    // Left as Words with no paragraph end and no link, because HarvestFallenHost and BetrayHost
    // embed this passage inside a Paragraph of their own and carry on from there.
    co_yield Words("Truer.");
}

}  // namespace stories::clockwork
