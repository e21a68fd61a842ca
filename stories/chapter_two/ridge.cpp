/*
 * Carries the player from the climb to the decision about the town, as nodes joined by the titles
 * in their replies. The path splits and rejoins several times: the talk about the view meets again
 * at "Viewing Rifle", both scope nodes lead to "Kid", and three tellings of the shooting meet at
 * "MrA killing RHT 2". From there the routes pass through "Christina take break" and "SID CONCERN"
 * to "Christina return". That node reads RTLocation, which "Ridge Entry" raised earlier, to offer
 * either more searching or the walk to town. Town and Kid are set on the way, whichever scope
 * reply was picked.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// From the ridge she sees the size of the world, a town, a kid, and a killing.
Scene Ridge() {
    // In "Christina return" the tests RTLocation<3 and RTLocation>2 split the whole numbers
    // between them: at 2 the two "Stay and look" replies show, at 3 the two "Push her" replies do.
    // Move both limits together, or a value could offer both pairs or neither. The title "Viewing
    // Rifle 2 (Kid=1)(Town=1)" is matched with its brackets; the flags are set by lines inside it,
    // and 2B sets the same ones. FearTrack starts in each of the three tellings of the shooting,
    // and MainTrack comes back in "SID CONCERN", which all of them reach, so a shortcut around
    // that node would leave the fear music playing.
    return {
        {14, "Walk Ridge 1st Visit", {
            Line("Christina: The ridge. Okay, I can do a ridge."),
            Directive("@set(Steps=1)@"),
            Line("Christina: And part of me is actually excited. Until today the farthest I'd ever seen was the end of the Hydro-Farm."),
            Line("Christina: Off I go. Uphill, obviously. Everything out here is uphill."),
            Reply("Keep back from the edge. You have had no practice with edges.", "Ridge Entry"),
            Reply("Then climb, and lose no more time admiring it in advance.", "Ridge Entry"),
        }},

        {79, "Ridge Entry", {
            Line("Christina: It's not far. Give me a few minutes, the rocks are slippery."),
            Directive("@wait(3min)##notification(I'm here.)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: I'm here. Oh, Sam. Oh, it's beautiful.@set(RTLocation+1)@"),
            Line("Christina: I don't know where to put my eyes. There's too much of it."),
            Line("Christina: It's raining AND the sun's out. At the same time! All the drops are lit up. Is it allowed to do that?"),
            Directive("@wait(3Sec)@"),
            Line("Christina: It just keeps going. Hills, and behind them bluer hills, and behind those, more."),
            Line("Christina: I always figured if I ever saw something like this, I'd feel finished. Like the missing piece would click in."),
            Directive("@wait(5Sec)@"),
            Line("Christina: And it's the prettiest thing I've ever seen, and mostly I feel tiny."),
            Directive("@set(Steps=1)@"),
            Line("Christina: Tinier than usual, I mean."),
            Line("Christina: In the bunker I could walk to the edge of the world and be back for lunch. Everything had a number and a place. Even me."),
            Directive("@wait(4Sec)@"),
            Directive("@set(Steps=0)@ "),
            Line("Christina: Do you ever get that? Like the world's enormous and it has no idea you're in it?"),
            Reply("I know the numbered life. My home, Utopia, has a place for everything.", "Utopia Compare", "@if(AlienSam=1)then(Show)@"),
            Reply("Does the land truly go on forever?", "Goes on forever", "@if(ElysiumSam=1)then(Show)@"),
            Reply("Tell me what you can see from up there.", "Viewing Rifle"),
        }},

        {81, "Utopia Compare", {
            Line("Christina: With a name like that, I bet it's tidy. I used to think that was the worst thing about home."),
            Line("Christina: But at least somebody would notice a gap. Out here you could walk into those trees and just stop existing."),
            Reply("Your mother has not. Does anything show where she went?", "Viewing Rifle"),
            Reply("Can you see anything among those trees?", "Viewing Rifle"),
        }},

        {82, "Goes on forever", {
            Line("Christina: Sam. Buddy. It's a ball."),
            Line("Christina: The Earth is a ball. What were they DOING in that school of yours?"),
            Directive("@set(Steps=1)@"),
            Line("Christina: It does feel like forever, though. Even knowing that if I walked long enough I'd end up back on this rock.@wait(5sec)@ "),
            Directive("@set(Steps=0)@"),
            Line("Christina: And it's not even a big planet. Billions of people, and whales, and beetles, and it all fit. It all fit on here."),
            Line("Christina: Sorry, I'm rambling. I've never had a view before, I don't know my limit."),
            Reply("Ramble all you like. But is there any hint of where your mother went?", "Viewing Rifle"),
            Reply("Can you see anything on this part of the ball?", "Viewing Rifle"),
        }},

        {80, "Viewing Rifle", {
            Line("Christina: Let me try the scope on the rifle. Finger nowhere near the trigger."),
            Directive("@wait(10Sec)@"),
            Line("Christina: Trees."),
            Line("Christina: Trees, trees, a mountain."),
            Line("Christina: Some additional trees."),
            Line("Christina: SAM!"),
            Reply("Do you see something?", "Viewing Rifle 2 (Kid=1)(Town=1)"),
            Reply("Let me guess. More trees.", "Viewing Rifle 2B"),
        }},

        // She may not have heard the broadcast yet, so the wanted man goes unnamed on the ridge, and the tribe
        // is named only where she has heard it.
        {83, "Viewing Rifle 2 (Kid=1)(Town=1)", {
            Line("Christina: Yes! More trees! Sorry. I couldn't resist."),
            Line("Christina: There is a gray shape way out there, though. Could be another piece of mountain."),
            Line("Christina: Or I'm imagining it. I've been staring so hard my eye's watering."),
            Line("Christina: Wait. No. That's a corner. Mountains don't have CORNERS."),
            Line("Christina: It's a town! Right down at the foot of the mountain! Roofs and streets and everything!@set(Town=1)@"),
            Directive("@wait(4Sec)@"),
            Line("Christina: Oh. The roofs have trees growing through them."),
            Line("Christina: It's all vines. The streets are green. Nobody's lived there in a long, long time."),
            Directive("@wait(4Sec)@"),
            Line("Christina: Something just moved down there."),
            Directive("@wait(6Sec)@"),
            Line("Christina: It's walking. On two legs. It's a person, Sam, a small one. It's a kid."),
            Line("Christina: A kid! Alive! Outside! Just walking around like that's a thing you can do!@set(Kid=1)@"),
            Line("Christina: Not a mutant, not a monster, not even a grown man. Just a kid.@set(Ragerbounty=1)then(Show)@"),
            Directive("@wait(4Sec)@"),
            Line("Christina: He's a bit younger than me, I think. But close! Somebody close to my AGE!"),
            Reply("Another human? Living out there?", "Kid"),
            Reply("It is very far. Could you be mistaken?", "Kid"),
        }},

        {91, "Viewing Rifle 2B", {
            Line("Christina: It WAS more trees! Look at you, you're learning."),
            Line("Christina: There is a gray shape way out there, though. Could be another piece of mountain."),
            Line("Christina: Or I'm imagining it. I've been staring so hard my eye's watering."),
            Line("Christina: Wait. No. That's a corner. Mountains don't have CORNERS."),
            Line("Christina: It's a town! Right down at the foot of the mountain! Roofs and streets and everything!@set(Town=1)@"),
            Directive("@wait(4Sec)@"),
            Line("Christina: Oh. The roofs have trees growing through them."),
            Line("Christina: It's all vines. The streets are green. Nobody's lived there in a long, long time."),
            Directive("@wait(4Sec)@"),
            Line("Christina: Wait, Sam. Something just moved down there."),
            Directive("@wait(6Sec)@"),
            Line("Christina: It's walking. On two legs. It's a person, Sam, a small one. It's a kid."),
            Line("Christina: A kid! Alive! Outside! Just walking around like that's a thing you can do!@set(Kid=1)@"),
            Line("Christina: Not a mutant, not a monster, not even a grown man. Just a kid.@set(Ragerbounty=1)then(Show)@"),
            Directive("@wait(4Sec)@"),
            Line("Christina: He's almost my age. A bit younger, maybe. I can't believe there's somebody almost my AGE."),
            Reply("Another human? Living out there?", "Kid"),
            Reply("It is very far. Could you be mistaken?", "Kid"),
        }},

        // Her guess at his tribe goes by what she has met: the name on the radio, the painted horse, or only
        // the bashed-in door she saw on arriving.
        {84, "Kid", {
            Line("Christina: He's human, I'm positive. Skinny as a pipe, with a cracked gas mask over his face.@set(Steps=1)@"),
            Line("Christina: What if he's seen Mom? What if he's GOT Mom, shut up in one of those houses?"),
            Line("Christina: A kid wouldn't last alone out here. He must have a tribe. Red Horse, I bet. The ones from the radio.@if(RHT=1)##set(Ragerbounty=1)then(Show)@"),
            Line("Christina: A kid wouldn't last alone out here. He must have a tribe. I bet they're the ones who painted that horse.@if(PathContains=Blood)##if(RHT<1)##set(Ragerbounty=1)then(Show)@"),
            Line("Christina: A kid wouldn't last alone out here. He must have a tribe. Maybe they're the ones who kicked in that door at the tower.@set(Ragerbounty=1)then(Show)##if(PathContains=Blood)then(Hide)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: He's so thin, though. There can't be much food. Oh god, what if he ate her?"),
            Line("Christina: I feel sick. I was about to wave at him."),
            Line("Christina: Hold on. There's somebody with him."),
            Reply("Do the people out there eat their own kind?", "Trying to leave KID"),
            Blank(),
            Reply("Who is with him?", "MrA killing RHT 1B"),
            Reply("You told me that nobody lived on the surface.", "MrA killing RHT 1A"),
        }},

        {85, "Trying to leave KID", {
            Line("Christina: Not the civilized ones! But he lives in a ruin and wears a gas mask, so forgive me for wondering."),
            Line("Christina: The other one's a man. A really, really big man. He has to duck under the street signs."),
            Directive("@wait(3Sec)@"),
            Line("Christina: There's a third person, down on the ground in front of them. I think they're talking."),
            Directive("@wait(2Sec)@ "),
            Line("Christina: no no no SAM@music(FearTrack)@"),
            Line("Christina: He shot him. He just shot him."),
            Reply("Who? Who shot whom?", "MrA killing RHT 2"),
            Reply("The man on the ground fired?", "MrA killing RHT 2"),
        }},

        {333, "MrA killing RHT 1A", {
            Line("Christina: I know what I told you. It's what every book in the bunker told me. I'd like a word with the books."),
            Line("Christina: Mom taught me out of those books. I bet she got this exact same shock, a week ago."),
            Line("Christina: The other one's a man, and he's enormous. The kid barely comes up to his ribs."),
            Directive("@wait(3Sec)@"),
            Line("Christina: There's a third one. Lying in the road. He's got his hands up, like he's explaining something."),
            Directive("@wait(2Sec)@"),
            Line("Christina: Sam--oh my god, SAM@music(FearTrack)@"),
            Line("Christina: He shot him. I saw it, and then the sound got here."),
            Reply("Who fired?", "MrA killing RHT 2"),
            Reply("Was it the one on the ground who fired?", "MrA killing RHT 2"),
        }},

        {334, "MrA killing RHT 1B", {
            Line("Christina: A man. I don't have a lot to compare him to, but he's HUGE. He's like a door with a head."),
            Directive("@wait(3Sec)@"),
            Line("Christina: They're both looking down at something. It's another person. He's lying in the road, he's moving."),
            Directive("@wait(2Sec)@"),
            Line("Christina: Wait, don't--DON'T--Sam!@music(FearTrack)@"),
            Line("Christina: He shot him. I saw it, and then the sound got here."),
            Reply("Who fired?", "MrA killing RHT 2"),
            Reply("Was it the one on the ground who fired?", "MrA killing RHT 2"),
        }},

        {332, "MrA killing RHT 2", {
            Line("Christina: The big one. The big one shot the man on the ground."),
            Directive("@set(Steps=1)@"),
            Line("Christina: He wasn't fighting. He was just lying there, and the big one pointed down at his head and executed him."),
            Line("Christina: And the kid watched. He didn't even flinch, Sam. He scratched his arm."),
            Directive("@set(Steps=0)@"),
            Line("Christina: They have her. That's why she never came back. Those people have my mom."),
            Line("Christina: I can't do this. I can't breathe. I shouldn't have come up here."),
            Line("Christina: She told me to stay put. I could go back to the bunker and wait, like she said. I don't have to go down there."),
            Directive("@set(Steps=1)@"),
            Reply("Breathe, Christina. You must calm down.", "MrA killing RHT 3A"),
            Reply("You cannot know that they have her. He may have had a reason.", "MrA killing RHT 3B"),
            Reply("You do have to go down there.", "Christina take break"),
        }},

        {335, "MrA killing RHT 3A", {
            Line("Christina: Calm down? There was a person, and ten seconds later there wasn't, and I had it MAGNIFIED."),
            Line("Christina: This is the correct amount of upset!"),
            Reply("It is. But they are your best lead. Focus, and think of your mother.", "Christina take break"),
            Reply("Do not let it unsettle your Frequency. Think of your mother.", "Christina take break"),
        }},

        {336, "MrA killing RHT 3B", {
            Line("Christina: A reason? What reason could there possibly be for shooting someone who's already on the ground?"),
            Reply("This world is new to you. You must find out, for your mother's sake.", "Christina take break"),
            Reply("You cannot know what passed between them until you talk to them. Think of your mother.", "Christina take break"),
        }},

        {337, "Christina take break", {
            Line("Christina: Stop. Just stop talking for a second. I need a break, I can't think in a straight line.@set(Steps=0)@"),
            Line("Christina: I'm going to sit behind this rock where I can't see it. I'll write soon, I promise."),
            Reply("Rest. But sooner or later you will have to go down.", "SID CONCERN"),
            Reply("The obvious step is to ask them whether they have seen your mother.", "SID CONCERN"),
        }},

        {340, "SID CONCERN", {
            Line("SID: Sam, a word while she is away. I have been compiling what we know of her species.@music(MainTrack)@"),
            Line("SID: They burned their world, and the few who remain are shooting each other. Nature =Selfish. Outlook =Extinction.@music(MainTrack)@"),
            Line("SID: You have spent hours in contact with one of them. I am concerned that it may corrupt your Frequency."),
            Reply("Her Frequency is nothing like theirs. She wept at the trees. Tell me when she is back.", "Christina return"),
            Reply("Do not slight my Frequency, SID. Her kind are savages, but she is no threat. Back to your work.", "Christina return"),
        }},

        // She may have shot at the killbot by now. A place entered twice takes RTLocation past 3.
        {341, "Christina return", {
            Line("SID: As you wish, Sam."),
            Line("SID: Notification On Her Return =Set."),
            Directive("@wait(15Min)##notification(Sam, you there?)@"),
            Line("Christina: Sam, you there? Sorry I cut you off like that."),
            Line("Christina: I've been thinking, and you're right. Those two are the best lead I have on Mom."),
            Line("Christina: But walking up to them is insane. \"Hi, loved the murder, have you seen this woman?\""),
            Line("Christina: And that's only the two I saw. There could be fifty more in those houses."),
            Line("Christina: I've got a rifle and a pistol and I feel about as dangerous as a sock."),
            Line("Christina: I've never fired a gun at anything alive. I don't think I could."),
            Reply("Then do not go yet. Look around the tower some more first.", "Stay and look A", "@if(RTLocation<3)then(Show)@"),
            Reply("By all means, wander about up there and waste your time.", "Stay and look B", "@if(RTLocation<3)then(Show)@"),
            Reply("It is frightening. If they have your mother, think how frightened she is.", "Push her to Town visited all locations A", "@if(RTLocation>2)then(Show)@"),
            Reply("Go down there. We will work something out.", "Push her to Town visited all locations B", "@if(RTLocation>2)then(Show)@"),
        }},

        {344, "Stay and look A", {
            Line("Christina: Yes. Thank you. Maybe I'll find something I can use against them, or a sign that Mom went somewhere safer."),
            Line("Christina: Where should I look?"),
            Reply("The building. Go through every corner of it.", "First Building Visit", "@if(PathContains=Blood)then(Hide)@"),
            Reply("The wreck. Something left it in that state.", "First Wreck Visit", "@if(PathContains=First Wreck Visit)then(Hide)@"),
        }},

        {339, "Stay and look B", {
            Line("Christina: It's not a waste of time to know what I'm walking into. It's called not dying."),
            Line("Christina: I'll go down. I know I have to, eventually. Just not before I've had one more look around up here."),
            Line("Christina: So are you going to sulk, or are you going to tell me where to look?"),
            Reply("The building. Go through every corner of it.", "First Building Visit", "@if(PathContains=Blood)then(Hide)@"),
            Reply("The wreck. Something left it in that state.", "First Wreck Visit", "@if(PathContains=First Wreck Visit)then(Hide)@"),
        }},

        {342, "Push her to Town visited all locations A", {
            Line("Christina: That is a really cold thing to be right about."),
            Line("Christina: Fine. I'm going to the town.@set(Steps=1)@"),
            Line("Christina: I'll write when I get there. It's a long walk, I might even like you again by then."),
            Reply("May every step of the way be safe.", "SID Keep Track"),
            Reply("Then hurry, while there is light.", "SID Keep Track B"),
        }},

        {343, "Push her to Town visited all locations B", {
            Line("Christina: \"Work something out.\" I hate you. If I die down there, my blood is on your hands."),
            Line("Christina: Or whatever you people have instead of blood. Space goo. Picture my space goo, all over your hands.@if(AlienSam=1)then(Show)@"),
            Line("Christina: You didn't see it. He wasn't even angry. He shot that man like he was switching off a light."),
            Line("Christina: Isn't there some other way? Any other way?"),
            Reply("You have to go down, or there was no point in coming out at all.", "Leave Area Agreed"),
            Reply("If fear is to make your decisions, you may as well go back to the bunker.", "Leave Area Agreed"),
        }},

        {90, "Leave Area Agreed", {
            Line("Christina: I really, truly hate you. I'm walking. Hear that? That's me walking and hating you.@set(Steps=1)@"),
            Reply("Why do you hate me? I only said what is true.", "Leave Area A"),
            Reply("You will be fine. I promise it.", "Leave Area A"),
        }},

        {338, "Leave Area A", {
            Line("Christina: I'll write when I get there. It's a long walk, I might even like you again by then."),
            Reply("May every step of the way be safe.", "SID Keep Track"),
            Reply("Then hurry, while there is light.", "SID Keep Track B"),
        }},
    };
}

}  // namespace stories::chapter_two
