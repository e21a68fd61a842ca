/*
 * Builds one branching stretch of script as a table of passages, each with a number, a title and a
 * list of lines, directives and replies, and returns it whole. A reply hands control to the
 * passage whose title it names. Creeping away can still turn into running, but once she runs or
 * hides, the two paths do not meet again in this table: running leaves it through "Cliff", hiding
 * through "Must", "Exit" or "Exit2". Links between these passages lead only to later entries, so
 * the scene has no loop of its own. Steps is state shared by the passages, raised and lowered as
 * she moves and stops.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// The stick buys Christina a moment: she runs for the cliff, or hides in a log and meets the deer.
Scene RunningAndHiding() {
    // Replies link by title, not number, so a renamed title must change in every reply that uses
    // it; "Sowly" is spelled that way at both ends. The numbers do not give the order of play: 319
    // is the other way into the log beside 252, and 258 comes before 257 and 256. Waits add up
    // along a path: "Start Hide" (4 + 6) then "Loud" (5 + 5) holds the player for 20 seconds,
    // "Start Hide B" (6) then "Loud2" (3 + 6 + 3) for 18. "Loud2" offers no crawling out, since
    // she has just tried moving. Only insisting on the deer's death lowers Mindset.
    return {
        {244, "Stick worked", {
            Line("Christina: I'm okay. It went for it! It dropped the car and went crashing off after a STICK."),
            Reply("Creep away. Slowly, and without a sound.", "Stick worked 2 Sowly"),
            Reply("Run, Christina! As fast as you can!", "Stick worked 2 Run"),
        }},

        {245, "Stick worked 2 Sowly", {
            Directive("@set(Steps=1)@"),
            Directive("@wait(3Sec)@"),
            Line("Christina: Damn it. Damn that useless stick, it had ONE job."),
            Directive("@set(Steps=0)@"),
            Line("Christina: The crashing stopped. It's figured out that I'm not made of wood."),
            Line("Christina: It's turning around. Sam, it's coming back for me."),
            Directive("@set(Steps=3)@"),
            Reply("Is there anywhere you can hide?", "Start Hide B"),
            Reply("Hide. Now.", "Start Hide"),
            Reply("Run, Christina! As fast as you can!", "Stick worked 2 Run"),
        }},

        // Running.
        {246, "Stick worked 2 Run", {
            Line("Christina: It's got three times as many legs as I do! I can't outrun that!"),
            Reply("Then use the terrain. What is around you?", "Surrounding"),
            Reply("You need not win a race. Just get away from there.", "Surrounding 2"),
        }},

        {247, "Surrounding", {
            Line("Christina: I don't know, Sam. I don't KNOW."),
            Directive("@set(Steps=1)@"),
            Line("Christina: Spores, that's what's around me. Spores to the left, spores to the right. It's like standing inside a pillow."),
            Directive("@set(Steps=0)@"),
            Reply("A wall of dust is still only dust. Push through it.", "Through"),
            Reply("Get clear of the fog first. We will decide the rest outside it.", "Through"),
        }},

        {248, "Surrounding 2", {
            Line("Christina: Away WHERE? If I just bolt, I'll run face first into a tree and it can pick me up at its leisure."),
            Directive("@set(Steps=1)@"),
            Line("Christina: The spores are everywhere. I'm holding my arm out and it ends at the elbow."),
            Directive("@set(Steps=0)@"),
            Reply("The cloud must end somewhere. Cover your mouth and go straight through.", "Through"),
            Reply("Get clear of the fog first. We will decide the rest outside it.", "Through"),
        }},

        {249, "Through", {
            Line("Christina: Fine. Into the monster dandruff. If I grow mushrooms, that's on you."),
            Directive("@set(Steps=3)@"),
            Directive("@wait(5sec)@"),
            Line("Christina: I'm out--it heard me--getting--closer--"),
            Line("Christina: ground just--stops--up ahead--cliff--"),
            Reply("A cliff? Is that what you see?", "Cliff start"),
            Reply("Christina, you do not mean to jump!", "Cliff start"),
        }},

        {250, "Cliff start", {
            Line("Christina: big one--not jumping--but maybe--if it--"),
            Reply("Use the cliff. Make it follow you, and let it fall.", "Cliff"),
            Reply("Not the cliff! You will be trapped there.", "Cliff2"),
        }},

        {251, "Cliff2", {
            Line("Christina: nothing else--just trees--it'll catch me--in the trees--cliff's all--I've got--"),
            Reply("I do not like it. But if there is nothing else, the cliff.", "Cliff"),
            Reply("Yes. Yes, you are right! The cliff! Go!", "Cliff"),
        }},

        // Hiding.
        {252, "Start Hide", {
            Line("Christina: Log. Big hollow log. That's where I live now."),
            Directive("@wait(4Sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: Give me a second. Going in headfirst."),
            Directive("@wait(6sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: ugh, it's tight, it's wet, the rifle's caught on something, come ON"),
            Line("Christina: oh no. sam. sam"),
            Reply("What was that? What happened?", "Outside"),
            Reply("You are inside. What now?", "Outside"),
        }},

        {319, "Start Hide B", {
            Line("Christina: Um. Maybe? I think so?"),
            Line("Christina: There's a fallen log, and it's hollow. It's about one me wide."),
            Directive("@set(Steps=1)@"),
            Line("Christina: Give me a second. Going in headfirst."),
            Directive("@wait(6sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: ugh, it's tight, it's wet, the rifle's caught on something, come ON"),
            Line("Christina: oh no. sam. sam"),
            Reply("What was that? What happened?", "Outside"),
            Reply("You are inside. What now?", "Outside"),
        }},

        {253, "Outside", {
            Line("Christina: I yanked the rifle loose and it banged on the wood. the whole log rang. it must have heard"),
            Line("Christina: all the cracks just went dark. that's its shadow. it's standing right over me"),
            Reply("Do not move. Not one finger.", "Loud"),
            Reply("Back out the way you came, quietly.", "Loud2"),
            Reply("Keep crawling. Make for the far end.", "Loud2"),
        }},

        {254, "Loud", {
            Line("Christina: ah--aah--my EARS"),
            Directive("@wait(5Sec)@"),
            Line("Christina: it's clicking straight down into the log. it's like being inside a bell. it's going to find me, it has to"),
            Directive("@wait(5Sec)@"),
            Line("Christina: wait. there's a deer. a real one, right in front of it, too scared to move. I can see its knees shaking"),
            Reply("Shoot the deer. The creature will go after the blood.", "Deer shoot"),
            Reply("Throw another stick, and slip out while it looks.", "Stick 2"),
            Reply("Try to crawl out while the deer has its attention.", "Bad Crawl"),
        }},

        {255, "Loud2", {
            Line("Christina: okay. moving. one inch at a time"),
            Line("Christina: no. bad idea. the wood creaked. why do I listen to you"),
            Directive("@wait(3Sec)@"),
            Line("Christina: it's clicking along the log, end to end, like someone tapping a pipe for the leak"),
            Directive("@wait(6Sec)@"),
            Line("Christina: so loud. it's in my teeth, it's behind my eyes, I can't think, make it STOP"),
            Directive("@wait(3Sec)@"),
            Line("Christina: wait. there's a deer. a real one, right in front of it, too scared to move. I can see its knees shaking. maybe if it..."),
            Reply("Shoot the deer. The creature will go after the blood.", "Deer shoot"),
            Reply("Throw another stick, and slip out while it looks.", "Stick 2"),
        }},

        {258, "Bad Crawl", {
            Line("Christina: no way. this log creaks when I blink. it'd hear me before I got one knee out"),
            Line("Christina: think of something else. please, Sam. I'm all out"),
            Reply("A stick fooled it once. Throw another.", "Stick 2"),
            Reply("Then give it something else to eat. Shoot the deer.", "Deer shoot"),
        }},

        {257, "Stick 2", {
            Line("Christina: from in here? I can only move my arm from the elbow down. it'd go about as far as a sneeze"),
            Reply("A bullet needs no room. Shoot the deer instead.", "Deer shoot"),
            Reply("It will have to be far enough. What other choice do you have?", "Stick throw"),
        }},

        {256, "Deer shoot", {
            Line("Christina: what? no. it's as scared as I am. it didn't do anything, Sam, I can't just kill it"),
            Reply("You have no choice. It's you or the Deer. Sacrifices have to be made.", "Must", "@set(Mindset-1)@"),
            Reply("Okay, do what you think is best. Maybe the stick will work.", "Stick throw"),
        }},

        {259, "Stick throw", {
            Line("Christina: my hand's shaking so hard I can barely hold anything"),
            Directive("@wait(4sec)@"),
            Line("Christina: the stick. I'm doing the stick. way off to the side, so we both get a chance"),
            Directive("@wait(3sec)@"),
            Line("Christina: no no no, it landed right by the deer. the deer bolted and that thing went straight after it"),
            Line("Christina: the poor thing's running blind in the spores. it's never going to make it"),
            Reply("You did what you could now get out of there!", "Exit"),
            Reply("The Deer doesn't matter, just run.", "Exit2"),
        }},
    };
}

}  // namespace stories::chapter_two
