// Two more drillworms, and what is made of them.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {

/// "Move on"
StoryThread Clockwork::MoveOn() {
    // Only the words in the hook become clickable; the full stop is a separate piece and stays
    // plain text. The hook has to be on the page before the Click below can find it.
    co_yield Line("You have gone five paces when the ground erupts. Mowgli cries out and hits the floor. Something tears in through your chest and out through your back, hangs for a moment in the air behind you, and doubles back to ",
                  Hook("a", "hit you in the head"), ".");
    co_yield Click("a", &Clockwork::HitInTheHead);
}

StoryThread Clockwork::HitInTheHead() {
    // With one eye the hit blinds you until SeeAgain; with any other count you lose a camera and
    // keep your sight. Both branches are threads yielded in place, so their text continues this
    // passage, and both end in a link to "Pick up Drillworms".
    if (vars.eyes == 1) {
        co_yield LoseOnlyEye();
    } else {
        co_yield LoseOneEye();
    }
}

StoryThread Clockwork::LoseOnlyEye() {
    co_yield lineBreak();
    // Yielded ahead of the text about blindness, and undone by the kRestoreSight in SeeAgain.
    // vars.eyes is not touched: the broken camera is replaced, so the count is 1 before and after,
    // and what the reader gains is the zoom.
    co_yield Line(Hidden(kBlind));
    co_yield Paragraph("You are blind. You grope for the worm sticking out of your face and ",
                       vars.strong ? "crush its neck." : "wrestle with it for a moment before managing to snap its spine.", " ",
                       "It feels smaller than the one you faced before.");
    co_yield Paragraph("Mowgli is screaming. There is a whipping sound, a crack, and then only heavy breathing. Something lifeless lands near your feet.");
    co_yield Paragraph(R"("Tryr? Are you all right?" Its voice breaks in the middle.)");
    co_yield Paragraph(R"("I can't see.")");
    co_yield Words("Rummaging. Something is pressed into your hand: a camera, with a zoom lens. ",
                   Hook("b", "You bond it to your head"), " ");
    // Comes while the paragraph is still open, after the Words that hold hook "b"; EndParagraph
    // then closes it. This click is the way out of the blind scene, as the link onward is not
    // yielded until SeeAgain plays.
    co_yield Click("b", &Clockwork::SeeAgain);
    co_yield EndParagraph();
}

StoryThread Clockwork::SeeAgain() {
    co_yield Line("You can see again, and there is Mowgli, close up, and in tears.", Hidden(kRestoreSight));
    vars.zoom = true;
    co_yield lineBreak();
    co_yield Line(Link("You pick up the drillworm at your feet.", "Pick up Drillworms"));
}

StoryThread Clockwork::LoseOneEye() {
    co_yield lineBreak();
    co_yield Line("A drillworm has gone straight through the lens of the first camera you ever owned. You take it in both hands and ",
                  vars.strong ? "crush it." : "snap its spine.", " ",
                  "This one is smaller than the one you faced before.");
    // Assigned rather than reduced by one, so the result is 1 whatever count led here. For a
    // reader with two cameras that means 2 becomes 1, and zoom is left as it was.
    vars.eyes = 1;
    co_yield lineBreak();
    co_yield Words("Mowgli's screams take your mind off your own face for now. ");
    const bool mowgliArmed = vars.rifle == "hers";
    if (mowgliArmed) {
        co_yield Words("It fires into the floor, again and again, and stops.");
    } else {
        co_yield Words("It is skipping away from the spot where another drillworm has surfaced. You fire a single shot, and the worm's head comes clean off.");
    }
    // The article follows from the branch above. When Mowgli fires into the floor no kill has been
    // mentioned, so the corpse is "another"; when you shoot, the reader has just seen that worm
    // die, so it is "the".
    co_yield Paragraph(" ", "The human stoops and picks up ", mowgliArmed ? "another" : "the", " ",
                       "dead drillworm, which it throws at your feet.");
    co_yield Paragraph(Link("You pick up the drillworm.", "Pick up Drillworms"));
}

/// "wait"
StoryThread Clockwork::WaitForMore() {
    co_yield Paragraph(R"("Wait," you say. "There may be more.")");
    // Waiting costs no camera: neither ambush changes eyes or zoom, unlike the hit taken in
    // MoveOn. Both lead to "Pick up Drillworms".
    if (vars.shield) {
        co_yield AmbushWithShield();
    } else {
        co_yield AmbushWithoutShield();
    }
}

StoryThread Clockwork::AmbushWithShield() {
    // This scene gives Mowgli the rifle without testing vars.rifle. It relies on Heard, which
    // offers "Take rifle" only to a reader with no shield. A route that allowed both would need a
    // second version of this text.
    co_yield Paragraph("You detach your shield and throw it at Mowgli's feet. Mowgli steps onto it. A moment later something thunks against the underside. The human readies its rifle and points it at the floor.");
    co_yield Words("A drillworm shoots out of the junk beneath you, and finds you expecting it. It is much smaller than the last one. ");
    if (vars.quick) {
        co_yield Paragraph("You take it neatly out of the air by the neck, and snap its spine across your knee.");
    } else {
        co_yield Paragraph("Half of it slips through your fingers before you can close them. You crush the other half. It goes limp.");
    }
    co_yield Paragraph("The other worm surfaces beside the shield. Mowgli fires just past its own toes and takes the head clean off.");
    co_yield Paragraph("The human holds up its trophy for you to admire, then throws it at your feet, and the shield after it. You put the shield back on.");
    co_yield Link("Then you pick up the other drillworm.", "Pick up Drillworms");
}

StoryThread Clockwork::AmbushWithoutShield() {
    // Without a shield the rifle may be in either pair of hands, so it is checked here and used
    // twice: for how Mowgli waits, and for who shoots the second worm.
    const bool mowgliArmed = vars.rifle == "hers";
    co_yield Words("The ground below stirs. ");
    if (mowgliArmed) {
        co_yield Words("Mowgli readies its rifle and points it down at the floor");
    } else {
        co_yield Words("Mowgli stands as still as a living thing can, giving the worms nothing to hear");
    }
    // Opens with the full stop that both sentences above leave off.
    co_yield Words(". The junk erupts beneath you and a drillworm, smaller than the first, tears upwards at your chest. You have been looking forward to it. ");
    if (vars.strong) {
        co_yield Paragraph("Your hand closes on its spine and crushes. It goes limp.");
    } else {
        co_yield Paragraph("You lean aside, catch it in both hands as it goes by, and break it over your knee.");
    }
    co_yield Words("Mowgli screams. A second worm is bursting out at its feet. ");
    if (mowgliArmed) {
        co_yield Paragraph("It fires several shots, and one of them takes the worm's head clean off.");
    } else {
        co_yield Paragraph("You fire once, and take the worm's head clean off.");
        co_yield Paragraph(R"("Thanks," Mowgli pants.)");
    }
    co_yield Paragraph("The human stoops, slowly, to make sure of the corpse. Satisfied, it straightens and throws it at your feet.");
    co_yield Link("You pick up the other drillworm.", "Pick up Drillworms");
}

/// "Pick up Drillworms"
StoryThread Clockwork::PickUpDrillworms() {
    // Zero means the first worm was never absorbed, so the absorption scene is played now. Its
    // passage raises vars.body itself, which is why this branch adds nothing: 0 becomes 1 here,
    // while a reader who already had 1 goes to 2 in the other branch.
    if (vars.body == 0) {
        co_yield Paragraph("Its blood touches you after all, and bonds at once with strands of your True self. ",
                           passage("Absorb Drillworm"));
        co_yield Paragraph("You harvest the remaining drillworm as well.");
    } else {
        co_yield Words("You harvest both of the small worms. Their blood makes you stronger.");
        vars.body += 1;
        co_yield EndParagraph();
    }
    // Only a reader who still has the rifle can give it back. The other branch offers the same way
    // on, "suggest you move on", under a longer label.
    if (vars.rifle != "hers") {
        co_yield Paragraph("The human is hugging itself again, around a rifle-shaped hole. With your new strength you could easily unbond the rifle and give it back.");
        co_yield Words(Either(Link("Give the rifle back"), Link("suggest you move on")), "?");
    } else {
        co_yield Paragraph("The human hugs its rifle to its chest and lets out a long breath.");
        co_yield Link("You suggest you move on.", "suggest you move on");
    }
}

/// "Absorb Drillworm"
StoryThread Clockwork::AbsorbDrillworm() {
    // Embedded by PickUpTheDrillworm and PickUpDrillworms, so it offers no link of its own; the
    // passage around it supplies the next step. A link added here would appear in the middle of
    // both.
    co_yield Paragraph("Now the worm is simply more arm. You move its tail to the left, then to the right.");
    co_yield Paragraph(R"("Is that you doing that?" asks Mowgli.)");
    co_yield Paragraph("The parts were never the drillworm. The blood was: its True form, and dead now. With no will left to direct it, it is only something to use.");
    co_yield Paragraph(R"("Yes. Its blood is dead," you say, "so I can consume it.")");
    const bool gunArm = vars.rifle == "mine";
    co_yield Words("You draw the worm into yourself, take it to pieces, and fix its head to the end of your ",
                   gunArm ? "arm without the rifle" : "arm",
                   ". You give the drill an experimental spin. Mowgli edges away. ");
    vars.body += 1;
}

/// "Give the rifle back"
StoryThread Clockwork::GiveTheRifleBack() {
    co_yield Paragraph("You detach most of your rifle arm. Your True self has more reach than it did, and soon grows you another out of worm parts and nearby junk. You hold out the old one to Mowgli, who takes it by the elbow.");
    co_yield Paragraph(R"("Can you change it back?" it asks.)");
    co_yield Paragraph(R"("No," you say, truthfully.)");
    co_yield Paragraph("Mowgli looks down at what has become of its rifle. It sniffs, and wipes its eyes on its sleeve. It tries holding the thing one way and then another, finds the trigger behind a knuckle, and takes aim at a distant refrigerator.");
    co_yield Paragraph("The recoil knocks Mowgli off its feet.");
    co_yield Paragraph(R"(For five seconds it stares at the crater. Then it whoops. "What did you do to it? Did you make it better?")");
    co_yield Paragraph(R"("I saw room for improvement.")");
    co_yield Paragraph("Mowgli hefts the thing in its arms and looks up at you.");
    co_yield Paragraph(R"("Thank you. I'd still rather have the old one. It was... well. I would. And I'm sorry I shot at you.")");
    co_yield Line(R"("I am sorry I ate your rifle," you say.)");
    // A third value, neither "hers" nor "mine". Mowgli is armed again, yet a test such as rifle ==
    // "hers" is false from here on, so later checks have to name "hers+" if they mean to include
    // it.
    vars.rifle = "hers+";
    // The largest change to the bond in these scenes. A reader at -1 after harvesting the rifle
    // ends at 1, level with one who gave it back at once.
    vars.bond += 2;
    co_yield lineBreak();
    co_yield Link("You suggest you move on.", "suggest you move on");
}

/// "suggest you move on"
StoryThread Clockwork::SomethingLarger() {
    // Reached with the rifle kept, returned or never taken, so the text mentions no weapon.
    co_yield Paragraph(R"("Is it safe?" Mowgli asks.)");
    co_yield Paragraph("The drillworms' senses are yours now. You listen through your feet. No more of their kind are near. But something is coming, and it is very much larger.");
    co_yield Paragraph(R"("From drillworms, yes. But the ones I ate can hear something else. We should head for higher ground.")");
    co_yield Paragraph("Mowgli goes through its pockets, one by one, to be sure of what is still in them. You use the time to grow into your new mass, taking a hinge here and a length of pipe there, and stop when you are slightly bigger than the human.");
    // The label ends in a full stop because the passage name does, so no further piece closes the
    // sentence.
    co_yield Words("You both climb the nearest hill of junk to ", Link("get a better view."));
}

}  // namespace stories::clockwork
