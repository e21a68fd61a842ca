/*
 * Builds the passages that lead from a find in a tub, through fuelling a generator, to a radio
 * message and the decision where to go next. Two alternative openings offer the same choices,
 * sorted by what happened at the wreck, and their branches rejoin later at "Go to Ridge", "Revisit
 * Wreck" or "Leave Area". Inside this table the terminal is reached only through "Revisit Wreck",
 * which is offered only on the branch where GasTank is 1. Flags carry state between passages: Town
 * decides whether the ridge or the town is offered, while Siphon, RHT, Ragerbounty and Trust
 * record what the player did or heard.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// The siphon in the side room, the broadcast on the terminal, and the ways down from the tower.
Scene SiphonAndTerminal() {
    // The openings read GasTank and NoKillbot but nothing here sets them, so they must be settled
    // earlier. After "First Wreck Visit" the first pair of replies hides, and exactly one flag
    // must be 1: with neither no reply remains, with both two pairs show. Siphon becomes 1 when
    // she takes it and 2 when it is left before the wreck visit; the NoKillbot passages leave it
    // unchanged. Refusing it with GasTank=1 only costs Trust, as both replies then lead to taking
    // it: -2 there and +1 for asking how she feels nets -1. Both broadcast intros set RHT, so
    // either route reaches "RHT Intro 2" with it set.
    return {
        // One pair of replies for each state of the wreck: unseen, tank found, killbot given up.
        {42, "Ask about Siphon IFPATH", {
            Line("Christina: Barely. It's pitch black and my visor keeps fogging."),
            Directive("@set(Steps=0)@"),
            Line("Christina: There's one tiny window, and it's still shut. All these years and nobody thought to air the place out."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3Sec)@"),
            Line("Christina: Wait, the light just bounced off something in the tub."),
            Line("Christina: It's metal. Sticking up out of the muck."),
            Directive("@set(Steps=0)@"),
            Line("Christina: A hand pump with a hose on each end. It's a siphon! For moving liquid from one thing to another.@set(Steps=0)@"),
            Line("Christina: One room over from an empty generator. If I read that in a book I'd throw the book."),
            Reply("Do not question good fortune. Take it.", "Grabbing Siphon NoWreck", "@if(PathContains=First Wreck Visit)then(Hide)@ "),
            Reply("It is filthy. Do not bother with it.", "Try to leave Siphon NoWreck", "@if(PathContains=First Wreck Visit)then(Hide)@ "),
            Reply("Now you can fuel the generator from the killbot's tank.", "Grabbing Siphon Hatch", "@if(GasTank=1)then(Show)@"),
            Reply("That terminal is not worth the trouble. Leave the siphon.", "Try to leave Siphon Hatch", "@if(GasTank=1)then(Show)@"),
            Reply("Drain the killbot with it, and the terminal can run.", "Grabbing Siphon NoKillbot", "@if(NoKillbot=1)then(Show)@ "),
            Reply("You have nothing to siphon. Leave it.", "Leave Siphon NoKillbot", "@if(NoKillbot=1)then(Show)@ "),
        }},

        {43, "Ask about Siphon B IFPATH", {
            Line("Christina: Excuse me? Coming in here was YOUR idea. I'm wearing a bag because of you."),
            Line("Christina: And I don't know if it's empty yet. It's too dark."),
            Directive("@set(Steps=0)@"),
            Line("Christina: There's a little window up by the ceiling."),
            Line("Christina: Still shut, naturally. Wouldn't want any of this getting out."),
            Directive("@wait(3Sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: Oh, hello. What are you?"),
            Directive("@set(Steps=0)@"),
            Line("Christina: There's something metal lying in the tub."),
            Line("Christina: It's a pump with hoses. A siphon, like the one we drain the Hydro-Farm with. So much for empty."),
            Line("Christina: I could get the gas out of the killbot's tank with this!@if(GasTank=1)then(Show)@"),
            Line("Christina: A dry generator, and a siphon right next door. That's so lucky it's almost insulting."),
            Reply("I stand corrected. Take it, in case it helps.", "Grabbing Siphon NoWreck", "@if(PathContains=First Wreck Visit)then(Hide)@ "),
            Reply("It is one more thing to carry. Do not bother.", "Try to leave Siphon NoWreck", "@if(PathContains=First Wreck Visit)then(Hide)@ "),
            Reply("Then you have all you need to fuel the generator.", "Grabbing Siphon Hatch", "@if(GasTank=1)then(Show)@"),
            Reply("Forget the siphon, and the terminal with it.", "Try to leave Siphon Hatch", "@if(GasTank=1)then(Show)@"),
            Reply("Take it back to the killbot and drain the thing.", "Grabbing Siphon NoKillbot", "@if(NoKillbot=1)then(Show)@ "),
            Reply("Without fuel it is only a hose. Leave it.", "Leave Siphon NoKillbot", "@if(NoKillbot=1)then(Show)@ "),
        }},

        {92, "Grabbing Siphon NoWreck", {
            Line("Christina: Taking it. If that wreck outside has any gas left, this gets it into the generator."),
            Line("Christina: I just have to empty it first. It's full of... bathroom."),
            Directive("@wait(2Sec)@"),
            Directive("@set(Siphon=1)##sfx(KeySFX)@"),
            Line("Christina: Oh, it came out in one long piece. Why did it come out in one piece?"),
            Directive("@wait(3Sec)@"),
            Line("Christina: Done. We will never speak of it."),
            Line("Christina: I'm peeling off this suit and getting out of the building."),
            Directive("@set(Steps=0)@"),
            Directive("@wait(15Sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: Rain! I love you, rain. So where next? I'm thinking the wreck."),
            Line("Christina: Or I could stop putting it off and go down to the town.@if(Town=1)then(Show)@ "),
            Reply("The wreck. Let us see if it has fuel.", "First Wreck Visit"),
            Reply("I would rather you tried the ridge.", "Go to Ridge", "@if(Town=1)then(Hide)"),
            Reply("Stop putting it off. The town.", "Leave Area", "@if(Town=1)then(Show)@"),
        }},

        {93, "Try to leave Siphon NoWreck", {
            Line("Christina: I have a feeling we'll want it. But I also don't want to touch it, so fine. It stays in the tub.@set(Siphon=2)##sfx(KeySFX)@"),
            Line("Christina: Glad I got dressed up for this. Where am I going next?"),
            Line("Christina: There's always the town. I can't avoid it forever.@if(Town=1)then(Show)@ "),
            Reply("The wreck. It cannot smell worse.", "First Wreck Visit"),
            Reply("Climb the ridge and air yourself out.", "Go to Ridge", "@if(Town=1)then(Hide)"),
            Reply("No, you cannot. Go to the town.", "Leave Area", "@if(Town=1)then(Show)@"),
        }},

        {95, "Grabbing Siphon Hatch", {
            Line("Christina: I know! And if Mom touched that terminal, she'd have left a note. She leaves notes on everything."),
            Line("Christina: Just let me pump the sludge out of this first."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(2Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: Ugh, it BURPED. It burped on my visor."),
            Directive("@set(Siphon=1)##sfx(KeySFX)@"),
            Directive("@wait(3Sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: That's as clean as it's getting."),
            Line("Christina: Now to get out of this suit without touching the outside of it, and then out of this building."),
            Directive("@wait(10Sec)@"),
            Line("Christina: Free. Okay, navigator, where to?"),
            Line("Christina: Back to the hatch for the gas, or the ridge first?@if(Town=1)then(Hide)@"),
            Reply("To the hatch. Fetch the fuel.", "Revisit Wreck"),
            Reply("The ridge first.", "Go to Ridge", "@if(Town=1)then(Hide)@"),
            Reply("You have dawdled here long enough. Head for the town.", "Leave Area", "@if(Town=1)then(Show)@"),
        }},

        {94, "Try to leave Siphon Hatch", {
            Line("Christina: What? Are you even paying attention?"),
            Line("Christina: I got SHOT AT for that gas. It's sitting in the wreck, it'll run the generator, and you want to quit now?@set(Trust-2)@ "),
            Line("Christina: Sorry, but no. I'm taking it."),
            Line("Christina: If there's one word about Mom on that terminal, I need to read it."),
            Reply("You are right. I spoke without thinking.", "Grabbing Siphon HatchB"),
            Reply("Take it, then, since you will anyway.", "Grabbing Siphon HatchB"),
        }},

        {98, "Grabbing Siphon HatchB", {
            Line("Christina: Thank you. It might be nothing. But it might say where she is, and I'd always wonder."),
            Line("Christina: Now for my prize. I get to empty it."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(2Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: Oh, that's vile. Something in there had roots. Okay, it's clear, I've got it."),
            Directive("@set(Siphon=1)##sfx(KeySFX)@"),
            Directive("@wait(3Sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: Wading out. Goodbye forever, bathroom."),
            Directive("@set(Steps=0)@"),
            Line("Christina: Give me a second to fight my way out of this suit."),
            Directive("@wait(15Sec)@"),
            Line("Christina: I won. So, where am I headed?"),
            Directive("@set(Steps=1)@"),
            Line("Christina: Do I go get the gas from the hatch, or check the ridge first?@if(Town=1)then(Hide)@"),
            Reply("Go to the hatch and put your prize to use.", "Revisit Wreck"),
            Reply("The fuel has waited decades. Check the ridge.", "Go to Ridge", "@if(Town=1)then(Hide)@"),
            Reply("We are wasting time. Go to the town.", "Leave Area Intro", "@if(Town=1)then(Show)@"),
        }},

        {101, "Leave Area Intro", {
            Line("Christina: The town? Now? I'm standing here holding the siphon. Why are you in such a hurry to send me down there?"),
            Line("Christina: What if the terminal says who those people are? Wouldn't you want to know before you knocked?"),
            Reply("That is sound reasoning. Get the fuel.", "Revisit Wreck"),
            Reply("Finding your mother comes first, and the town is our best hope.", "Leave Area", "@if(Town=1)then(Show)@"),
            Reply("For once, listen to me. Go to the town.", "Leave Area", "@if(Town=1)then(Show)@"),
        }},

        {96, "Grabbing Siphon NoKillbot", {
            Line("Christina: Drain the killbot. Just stroll up and stick a hose in it."),
            Line("Christina: No. I don't care if it's full of gas. I don't care if it's full of Golden Puffs. I'm not touching that thing."),
            Line("Christina: I'm getting out of this suit, and you're coming up with a plan I survive."),
            Reply("The ridge, then. You should survive a view.", "Walk Ridge 1st Visit", "@if(Town=1)then(Hide)@"),
            Reply("The only other plan is the town.", "Leave Area", "@if(Town=1)then(Show)@"),
        }},

        {97, "Leave Siphon NoKillbot", {
            Line("Christina: Agreed. It looks happy where it is."),
            Line("Christina: Like I said, the only thing around here to stick it in is the killbot, and I'm not going near that again."),
            Line("Christina: So the terminal keeps its secrets. Let me ditch this suit and we'll try something else."),
            Line("Christina: I guess that means heading down to the town.@if(Town=1)then(Show)@"),
            Reply("Go and see what the ridge has to show.", "Walk Ridge 1st Visit", "@if(Town=1)then(Hide)@"),
            Reply("I am afraid it does.", "Leave Area", "@if(Town=1)then(Show)@"),
        }},

        // Reached with or without the siphon, and before or after the wreck.
        {65, "Go to Ridge", {
            Line("Christina: The ridge first? Huh. I was leaning the other way. It's a view, Sam. It'll still be there in an hour."),
            Line("Christina: Mom was in that building. Getting the generator going seems like a better way to find her than sightseeing."),
            Reply("From up there you may see where she went. The ridge.", "Walk Ridge 1st Visit"),
            Reply("You have persuaded me. Go to the wreck for fuel.", "First Wreck Visit", "@if(PathContains=First Wreck Visit)then(Hide)@"),
        }},

        {99, "Revisit Wreck", {
            Line("Christina: One gas run, coming up. Back to my old friend the killbot."),
            Line("Christina: I'll need both hands for the pump, so I'm going quiet for a bit."),
            Directive("@wait(30Sec)@"),
            Directive("@set(Steps=0)@"),
            Directive("@wait(1min)##notification(You there?)@"),
            Line("Christina: You there? It worked! I found a canister in the hatch and filled it right up."),
            Line("Christina: Which was dumb, because now I have to carry it."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(7Sec)@"),
            Line("Christina: how is--a liquid--this HEAVY"),
            Directive("@wait(7Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: Resting. Don't say anything. I lived in a hallway."),
            Directive("@wait(5Sec)@"),
            Directive("@set(Steps=1)@"),
            Directive("@wait(10Sec)@"),
            Line("Christina: Made it. Hi again, dead guy. Don't get up."),
            Line("Christina: Filling the generator. Glug, glug, please don't explode."),
            Directive("@wait(10Sec)@"),
            Line("Christina: IT'S RUNNING!"),
            Line("Christina: IT'S REALLY LOUD! CAN YOU TELL I'M YELLING?"),
            Reply("I can tell. Well done.", "Terminal On"),
            Reply("Then hurry and check the terminal before it stops.", "Terminal On"),
        }},

        {61, "Terminal On", {
            Directive("@wait(3Sec)@"),
            Directive("@set(Steps=0)@ "),
            Line("Christina: Okay, wake up. It's got power, but I'm hitting keys and the screen's just sitting there. How do you start this antique?"),
            Reply("There should be a power switch. Look for an on button.", "RHT Intro"),
            Reply("You defeated a killbot, and this is what stops you?", "RHT Intro B"),
        }},

        {102, "RHT Intro", {
            Line("Christina: A power switch. I looked, okay? I looked everywhere a sane person would put one."),
            Line("Christina: ...It was around the back. Shut up.@wait(2Sec)@"),
            Line("Christina: It's on! No files, no menu. It's just tuned to something.@wait(6Sec)@"),
            Line("Christina: It's a radio broadcast. There's a voice, but it's like listening through a bag of gravel."),
            Line("Christina: \"Red... Horse... Tribe.\" He said it twice. Red Horse Tribe.@set(RHT=1)@"),
            Line("Christina: Sam, the painting on the front of the building. That's their mark. This place is theirs."),
            Reply("What else can you hear?", "RHT Intro 2"),
            Reply("A name is not much. Is there anything more useful?", "RHT Intro 2"),
        }},

        {62, "RHT Intro B", {
            Line("Christina: The killbot was more user-friendly. Give me a minute."),
            Directive("@wait(10Sec)@"),
            Line("Christina: Got it! I kicked it. That counts as a repair."),
            Line("Christina: There's sound coming out. It's a radio broadcast, about nine parts static to one part guy."),
            Line("Christina: Something something \"Red Horse Tribe.\"@set(RHT=1)@"),
            Line("Christina: Red horse! Like on the wall out front. It's an emblem. They signed the building."),
            Reply("What else does he say?", "RHT Intro 2"),
            Reply("Keep listening. We need more than their taste in animals.", "RHT Intro 2"),
        }},

        // What she makes of the broadcast depends on whether she has been to the ridge.
        {63, "RHT Intro 2", {
            Line("Christina: There's a man called Rager. And the word \"bounty.\" Somebody wants him badly enough to pay. Then it loops.@set(Ragerbounty+1)##sfx(KeySFX)@"),
            Line("Christina: And that's it. I got shot at and waded through sewage for two names and some hissing.@if(Town=1)then(Hide)@  "),
            Line("Christina: Do you think it's about that town I saw? Maybe that's where the tribe lives.@if(Town=1)then(Show)@ "),
            Line("Christina: Although the place was a ruin. It didn't look like anyone there could run a radio station.@if(Town=1)then(Show)@"),
            Line("Christina: For all I know this was recorded fifty years ago, and Rager died of old age.@if(Town=1)then(Show)@"),
            Line("Christina: I wonder if the kid's one of them. A Red Horse. Well, a foal.@if(Kid=1)then(Show)@"),
            Line("Christina: Either way, the answers aren't in here. I think the town has to be next.@if(Town=1)then(Show)@"),
            Directive("@wait(5Sec)@"),
            Line("Christina: Hey, have you ever heard of them? The Red Horse Tribe?@if(ElysiumSam=1)then(Show)@ "),
            Reply("How would I have heard of them?", "RHT Sam", "@if(ElysiumSam=1)then(Show)@"),
            Reply("Go up to the ridge and look for signs of this tribe.", "Walk Ridge 1st Visit", "@if(Town=1)then(Hide)@"),
            Reply("You hoped for more than this. How do you feel?", "Feel", "@set(Trust+1)@ "),
            Reply("I agree about the town. It is time.", "Leave Area", "@if(Town=1)then(Show)@"),
            Breaks(2),
        }},

        {73, "RHT Sam", {
            Line("Christina: I don't know, you're the one with the fancy signal gear. I thought Elysium might have picked them up."),
            Reply("I have never heard that name before today. I am sorry.", "RHT Sam 2"),
            Reply("No.", "RHT Sam 2"),
        }},

        {75, "RHT Sam 2", {
            Line("Christina: Huh. You found one girl typing in a basement, but you missed a whole tribe with a radio tower. That's odd."),
            Line("Christina: Whatever. What do we do now?"),
            Reply("Get to high ground. Try the ridge.", "Walk Ridge 1st Visit", "@if(Town=1)then(Hide)@"),
            Reply("We seek our answers in the town.", "Leave Area", "@if(Town=1)then(Show)@"),
        }},

        {72, "Feel", {
            Line("Christina: How do I feel? Huh. Of all the things I expected you to ask."),
            Line("Christina: I'm fine. I just had this dumb idea the screen would light up and say \"Christina, I'm okay, go left.\""),
            Reply("You found pieces of her suit. You know she came this way.", "Feel Exit"),
            Reply("Harden yourself. Learn from the failure and move on.", "Feel Exit B"),
        }},

        {74, "Feel Exit", {
            Line("Christina: That's true. This morning she could've been anywhere in the world, and now I've stood where she stood."),
            Line("Christina: I kept the cuff. It's gross, but it helps."),
            Directive("@wait(3Sec)@"),
            Line("Christina: All right, I'm good. What's our next move?"),
            Reply("Look for the rest of her trail from the ridge.", "Walk Ridge 1st Visit", "@if(Town=1)then(Hide)@"),
            Reply("Follow her trail down to the town.", "Leave Area", "@if(Town=1)then(Show)@"),
        }},

        {136, "Feel Exit B", {
            Line("Christina: Oh my god, you sound exactly like Mom. All that's missing is the sigh."),
            Line("Christina: It's weirdly satisfying. I think I've missed being told off."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Okay. Hardened. What's next?"),
            Reply("Take your new hardness up to the ridge.", "Walk Ridge 1st Visit", "@if(Town=1)then(Hide)@"),
            Reply("The town. You will need the hardness there.", "Leave Area", "@if(Town=1)then(Show)@"),
        }},

        // Every reply that leads here needs Town, so she has always seen the shooting.
        {70, "Leave Area", {
            Line("Christina: Okay. For the record, I'm terrified. I watched those people kill a man."),
            Directive("@set(Steps=1)@"),
            Line("Christina: But I'm going. It's all the way at the bottom of the mountain, about an hour, if I don't fall down any of it."),
            Directive("@set(Steps=0)@"),
            Line("Christina: I need to watch my feet for a while. I'll message you the second I'm there."),
            Directive("@set(Steps=1)@"),
            Reply("Go safely, Christina. I will be thinking of you.", "SID Keep Track"),
            Reply("Walk quickly. The light will not last.", "SID Keep Track B"),
        }},

        {134, "SID Keep Track", {
            Line("Christina: Thanks, Sam. Today would've been a lot worse with nobody to scream at. Talk soon."),
            Line("SID: I will count her steps all the way down. I have grown used to that small light."),
            Reply("Thank you, SID. I must go to Sunset Worship.", "Clem check in End of Day"),
            Reply("And I must go and bow to a sunset, for all the good it does.", "Clem check in End of Day"),
        }},

        {135, "SID Keep Track B", {
            Line("Christina: Yep. Hurrying. Bye."),
            Line("SID: I will count her steps all the way down. I have grown used to that small light."),
            Reply("Thank you, SID. I am off to Sunset Worship. Message me if anything happens.", "Clem check in End of Day"),
            Reply("I will be at Sunset Worship. Message me whether anything happens or not.", "Clem check in End of Day"),
        }},
    };
}

}  // namespace stories::chapter_two
