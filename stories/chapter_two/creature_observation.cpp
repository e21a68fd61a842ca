/*
 * Builds the approach to the creature, from a noise in the trees to Christina's first sight of it.
 * The scene is a ladder of three paired passages, each pair telling the same moment in different
 * words. Both members of a pair offer the same two replies, so any choice leads to the next pair,
 * and the last pair joins in C You there. No story value other than Steps is set, so the player's
 * answers shape what is said but not what happens. Both final replies leave for the same target.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// Something large moves in the dusk, and Christina finds a safe hill from which to look for it.
Scene CreatureObservation() {
    // Three choices of two give eight ways through, and each of them visits five passages:
    // Creature Observe, one from each pair, and C You there. For example, guessing at the kid,
    // then asking how it walks, then asking about a machine gives C Something Big, C It has to be
    // and C A sound. Since either member of a pair can follow either member of the one before, a
    // line must not refer to something said in only one of them. Facts the story needs later
    // belong in both, as with the clicking noise.
    return {
        // The evening of a player who did not send her to the ridge first.
        {162, "Creature Observe", {
            Line("Christina: I only ask because I can hear something moving around in the trees. I can't see it, and it's not far off."),
            Reply("Could it be that kid you saw from the ridge?", "C Something Big"),
            Reply("If the trees survived, then so might some creature that lives among them.", "C Something Big 2"),
        }},

        {163, "C Something Big", {
            Line("Christina: Not unless the kid's put on about a ton. This is way bigger than a person. It's breaking branches I couldn't reach."),
            Directive("@set(Steps=0)@"),
            Line("Christina: And it walks wrong. I don't know how else to say it. I've stopped so I can listen."),
            Directive("@wait(3sec)@"),
            Line("Christina: I did a unit once on what the radiation did to animals. The ones it didn't kill, it rearranged."),
            Directive("@wait(4sec)@"),
            Line("Christina: Dogs with two spines. Birds with no eyes. And hybrids, things that grew together that shouldn't have. There was a slide of a pig with bark."),
            Reply("What do you mean, it walks wrong?", "C It has to be"),
            Reply("Might this be one of those hybrids?", "C It has to be B"),
        }},

        {164, "C Something Big 2", {
            Line("Christina: Yeah. I guess it's an animal. I was really hoping you'd say wind."),
            Directive("@set(Steps=0)@"),
            Line("Christina: Only it doesn't walk like anything in the nature videos. There's something wrong with the beat."),
            Directive("@wait(2Sec)@"),
            Line("Christina: I did a unit once on what the radiation did to animals. The ones it didn't kill, it rearranged."),
            Directive("@wait(2sec)@"),
            Line("Christina: Dogs with two spines. Birds with no eyes. And hybrids, things that grew together that shouldn't have. There was a slide of a pig with bark."),
            Reply("What do you mean, it walks wrong?", "C It has to be"),
            Reply("Might this be one of those hybrids?", "C It has to be B"),
        }},

        {165, "C It has to be", {
            Line("Christina: It goes thud, thud-thud, and then a long drag, like it's got more legs than it knows what to do with. I can feel it through my boots."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3Sec)@"),
            Line("Christina: I'm scared, Sam. I thought I'd used it all up today, but apparently I make more."),
            Directive("@set(Steps=0)@"),
            Line("Christina: If I could just see it, I think I'd calm down. Nothing's ever as bad as what I come up with."),
            Reply("Could it be a machine? A killbot left over from the war?", "C A sound"),
            Reply("Can you make out anything at all from where you are?", "C A sound B"),
        }},

        {166, "C It has to be B", {
            Line("Christina: It has to be a mutant. I go left, right, left, right. This goes left, left, right, something else, left."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3Sec)@"),
            Line("Christina: And it's so heavy. Every step lands like a dropped crate, and then part of it drags along after."),
            Directive("@wait(4Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: If I could just see it, I think I'd calm down. Nothing's ever as bad as what I come up with."),
            Reply("Could it be a machine? A killbot left over from the war?", "C A sound"),
            Reply("Can you make out anything at all from where you are?", "C A sound B"),
        }},

        {167, "C A sound", {
            Line("Christina: I can't tell, it's too dark under the trees. It's just black with more black moving in it."),
            Line("Christina: But a robot would keep time. This speeds up, and stops, and thinks about it. It's alive."),
            Directive("@wait(5Sec)@"),
            Line("Christina: SAM."),
            Directive("@wait(5sec)@"),
            Line("Christina: It just made a noise. Out of nowhere, so loud the birds all left."),
            Directive("@wait(2Sec)@"),
            Line("Christina: It's clicks. Hundreds of them, really high and fast, like a drill going in behind my eyes."),
            Directive("@wait(3sec)@"),
            Line("Christina: There it goes again. Oh, I hate that. My teeth are ringing."),
            Reply("Where are you, exactly? How close is it?", "C You there"),
            Reply("Tell me you have taken cover.", "C You there"),
        }},

        {168, "C A sound B", {
            Line("Christina: No. The sun's gone and everything's turned into the same shape."),
            Line("Christina: It could be any of them. It could be one that never even made it onto the slides."),
            Directive("@wait(4sec)@ "),
            Line("Christina: SAM."),
            Line("Christina: It just made a noise. Out of nowhere, so loud the birds all left."),
            Directive("@wait(2Sec)@"),
            Line("Christina: It's clicks. Hundreds of them, really high and fast, like a drill going in behind my eyes."),
            Directive("@wait(3sec)@"),
            Line("Christina: There it goes again. Oh, I hate that. My teeth are ringing."),
            Reply("Where are you, exactly? How close is it?", "C You there"),
            Reply("Tell me you have taken cover.", "C You there"),
        }},

        {169, "C You there", {
            Line("Christina: I'm on top of a hill, above the treetops, keeping low. There's a gap up ahead where I can look over."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(5Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: Okay. I can see down into the forest from here. I'm facing right where the noise came from."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Oh my god. What is THAT?"),
            Reply("What happened?", "What do you c"),
            Reply("What is what?", "What do you c"),
        }},
    };
}

}  // namespace stories::chapter_two
