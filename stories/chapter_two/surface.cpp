/*
 * Builds the opening of the chapter as a list of numbered, named passages, each holding spoken
 * lines, directives and the replies that lead on. Replies point to their target by passage name,
 * so the names tie the story together and the numbers need not run in order. Control forks at
 * several replies and rejoins: both moods after "Christina Reach" meet at "VRP Found", and both
 * walks meet at "Radio Tower Clearing". The last choices lead out of this list, for instance to
 * "First Wreck Visit" in Wreck(). State such as Steps, RidgeOnly and the music track is changed by
 * directives along the way.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// Christina climbs into a living world, SID taps her implant, and a tower shows above the trees.
Scene Surface() {
    // A renamed passage needs the same change in each reply that targets it; "Ch 2 Begin" is also
    // the target of the game over in Wreck(). Branches must leave matching state where they
    // rejoin. "Christina Reach" starts HopeTrack, and MainTrack is back before "VRP Found" on
    // either route: "Outside 4" switches in its replies, "Disregard emotions" in its body. Steps
    // follows her pace and is set to 1 before the reading is turned on. In "See Radio Tower" it
    // goes to 0 as she stops, 2 as she spots the tower, then 1, 0 and 1 as she sets off.
    return {
        // A game over at the wreck starts the chapter again from here.
        {1, "Ch 2 Begin", {
            Line("SID: Her signal is rising through the last of the rock, Sam. Christina is about to reach the surface."),
            Line("SID: The bunker's terminal cannot follow her up there. Connecting instead to a device under her skin."),
            Line("SID: Implant LC-37A-0219 Solar Panels =On."),
            Line("SID: Implant LC-37A-0219 Battery =Reserve."),
            Line("SID: Implant LC-37A-0219 Voice-to-Text =On. What she says aloud, you will read."),
            Line("SID: Now scanning it for vital reading points, or VRPs."),
            Reply("So she is implanted too. Interesting. I wonder who watches hers.", "Christina Reach"),
            Reply("Tell me as soon as the scan turns anything up.", "Christina Reach"),
        }},

        {44, "Christina Reach", {
            Line("SID: One VRP detected. It is well locked, and opening it will be slow. I will notify you when I am in."),
            Directive("@wait(37min)##notification(Sam?)@"),
            Directive("@music(HopeTrack)@"),
            Line("Christina: Sam. It's green."),
            Directive("@wait(5Sec)@"),
            Line("Christina: The lessons had pictures. Ash, craters, one sad chimney. Mom made me draw it for a test."),
            Line("Christina: But it's trees. Hundreds of them, all just standing around like nobody told them about the war."),
            Line("Christina: And there's water falling on my head. It's rain. It isn't coming out of anything, it just comes."),
            Line("Christina: It smells like the Hydro-Farm, if the Hydro-Farm was happy. I can't find the ceiling. I keep looking for the ceiling."),
            Directive("@wait(2Sec)@"),
            Line("Christina: So I'm standing in the mud crying my eyes out at a bush. Is that weird?"),
            Reply("Anyone would weep at such a moment. When you can see again, we must focus.", "Outside 4"),
            Reply("It is pointless. The bush gains nothing by it, and neither do you.", "Disregard emotions"),
        }},

        {2, "Outside 4", {
            Line("Christina: Focus. Yes. Wiping my nose on a sleeve that's already soaked."),
            Line("Christina: I was sort of hoping for footprints, or a note on the hatch. There's nothing here that says which way Mom went."),
            Line("Christina: I'm going to walk around and do some actual looking. I'll write soon."),
            Reply("Go safely, Christina. Test the ground before you trust it.", "VRP Found", "@music(MainTrack)@"),
            Reply("A sound plan. I will await your report.", "VRP Found", "@music(MainTrack)@"),
        }},

        {320, "Disregard emotions", {
            Line("Christina: Pointless? You're not the one who just met the sky."),
            Line("Christina: I wanted one minute. But fine. Minute's over."),
            Directive("@wait(3Sec)@"),
            Directive("@music(MainTrack)@ "),
            Line("Christina: You're right, it isn't good for anything. I can't even see where I'm going like this."),
            Directive("@wait(3Sec)@"),
            Line("Christina: I'll look around and write soon. With a dry face, if this place does those."),
            Reply("Keep out of harm's way while you look.", "VRP Found"),
            Reply("Better. Hold on to that focus.", "VRP Found"),
            Breaks(1),
        }},

        {3, "VRP Found", {
            Directive("@wait(7min)##notification(VRP found.)@"),
            Line("SID: The lock has given way. Initiating VRP =Movement."),
            Line("SID: Accessing it now. You will shortly know, across an unmeasured gulf of space, whether she is walking."),
            Reply("Of very little use. And yet I find I am delighted.", "VRP INITIATING"),
            Reply("Her feet? Is that truly the best reading you can reach?", "VRP INITIATING"),
        }},

        {4, "VRP INITIATING", {
            Line("SID: It is all I can hold for now. The implant rewrites its own code every few seconds."),
            Line("SID: Each time I learn a door, it becomes a wall. I would like to meet whoever built it."),
            Directive("@wait(3sec)@"),
            Line("SID: The reading will blink in time with her steps. The faster it blinks, the faster she is moving."),
            Line("SID: For further information, open the drawer above this chat."),
            Directive("@wait(5Sec)@"),
            Line("SID: Connecting it to your Vital Tubes."),
            Directive("@set(Steps=1)@"),
            Line("SID: Movement VRP =Connected. That small light is her, Sam."),
            Directive("@set(Steps)then(On)@"),
            Reply("Thank you, SID. That was delicate work.", "Check in with Christina"),
            Reply("It will do until you find a better door.", "Check in with Christina"),
        }},

        {5, "Check in with Christina", {
            Line("SID: Christina =Moving. Her pace is slow and her course is roughly a spiral."),
            Reply("Contact her. She has been quiet too long, and anything might live up there.", "See Radio Tower"),
            Reply("Contact her. I suspect she is greeting every plant in turn.", "See Radio Tower"),
        }},

        {6, "See Radio Tower", {
            Line("SID: Message sent. Awaiting her response."),
            Directive("@wait(6min)##notification(Sorry! )@"),
            Line("Christina: Sorry! Your message went off inside my skull and I walked into a branch. I'm still getting used to this."),
            Line("Christina: So I'm on a mountain. I've lived inside a mountain my whole life! It's trees all the way down, and then a lake, lying there with the clouds in it.@set(Steps=0)@"),
            Line("Christina: There's a path worn through the grass, from the hatch to the reactor. Mom walked on this. She saw all of it."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(4Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: And that's all I found. Past the reactor it's just grass, and the grass isn't talking."),
            Directive("@wait(5Sec)@"),
            Line("Christina: What am I even looking for? In books there's always a snapped twig. Sam, every twig up here is snapped."),
            Directive("@wait(3Sec)@"),
            Directive("@set(Steps=2)@"),
            Line("Christina: Wait. Wait wait wait, what's THAT?"),
            Directive("@wait(5Sec)@"),
            Line("Christina: There's something sticking up out of the trees, way off along the slope. It's got straight edges. Nothing else here has straight edges."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(4Sec)@"),
            Line("Christina: I think it's a tower. The skinny metal kind, for sending signals."),
            Directive("@set(Steps=0)@"),
            Line("Christina: You can see it from her path. If she wanted to call someone, or just get up high, that's where she'd go."),
            Directive("@wait(3Sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: Okay. I have a direction. I've never had a direction before, we only had corridors."),
            Line("Christina: I'm going."),
            Reply("Go cautiously. You cannot know what else has noticed that tower.", "Radio Tower Clearing 25min"),
            Reply("Then go straight there. Ignore everything that does not help your mother.", "Radio Tower Clearing B 25min"),
        }},

        {7, "Radio Tower Clearing 25min", {
            Line("Christina: I'll be careful, promise. If anything has more teeth than me, I'm going around it."),
            Line("Christina: It looks like a long way and I need my breath for it. Talk soon."),
            Line("SID: I will watch her steps and notify you when she is back."),
            Directive("@wait(45min)##notification(Sam, I'm here.)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: Sam? Are you there? Please be there, I've been saving up complaints."),
            Reply("I am, and eager to hear them. How was the journey?", "Radio Tower Clearing"),
            Reply("Yes. Proceed.", "Radio Tower Clearing"),
        }},

        {8, "Radio Tower Clearing B 25min", {
            Line("Christina: \"Eyes on the job, Christina.\" That's what Mom says. It's weird how much better I feel being bossed around."),
            Line("Christina: All right, no sightseeing. I'll write when I've got something."),
            Line("SID: She has set a steady pace. You will be notified when she returns."),
            Directive("@wait(45min)##notification(Sam, I'm here.)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: Sam, you there? I ignored a waterfall for you."),
            Reply("I am here. The waterfall will keep.", "Radio Tower Clearing"),
            Reply("Yes. What have you reached?", "Radio Tower Clearing"),
        }},

        {9, "Radio Tower Clearing", {
            Line("Christina: It was--uphill. All of it. Who builds--a planet like this?"),
            Line("Christina: Nearly at the top. Seventeen years of flat floors and my lungs want to speak to whoever's in charge."),
            Reply("Rest a moment. Breathe, and let your Frequency realign.", "RT Beginning"),
            Reply("Labor facit liberum.", "Labor facit liberum meaning"),
        }},

        // Sending her to the ridge first sets RidgeOnly, which makes her the hunted one at dusk.
        {10, "RT Beginning", {
            Line("Christina: No idea where I keep my frequency, but I definitely heard \"rest.\" Sitting on a rock."),
            Directive("@wait(7Sec)@ "),
            Line("Christina: Okay. I can feel my face again. Let's see what I climbed all this way for."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3sec)@"),
            Directive("@set(Steps=0)@ "),
            Line("Christina: It's a clearing, and it's a radio tower all right. Rusty, leaning, half its dishes hanging off by the wires."),
            Line("Christina: There's a little building at the bottom. The door's been bashed in. From the outside."),
            Directive("@wait(5sec)@"),
            Line("Christina: Right in front of it there's a wreck. A big heap of twisted metal, I can't tell what it used to be."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3sec)@"),
            Directive("@set(Steps=0)@ "),
            Line("Christina: And off to the side the ground goes up into a ridge. I bet you can see the whole valley from there."),
            Line("Christina: Scary door, scary junk or more uphill. Where do I start?"),
            Reply("The building. If your mother came here, she went inside.", "1st Building Entry"),
            Reply("The wreck. Do not leave a thing you cannot name at your back.", "First Wreck Visit"),
            Reply("The ridge. Learn the land before you poke at it.", "Walk Ridge 1st Visit", "@set(RidgeOnly=1)@"),
        }},

        {128, "Labor facit liberum meaning", {
            Line("Christina: Did my implant just break, or did you sneeze? What does that mean?"),
            Reply("\"Work sets one free.\" We are taught that it gives a life firm ground to stand on.", "RT Beginning B"),
            Reply("That a life without work is servitude. We recite it when someone asks to rest.", "RT Beginning B"),
        }},

        // As in "RT Beginning", the ridge first means the beast at dusk.
        {11, "RT Beginning B", {
            Line("Christina: Huh. And people just say that to each other? On purpose?"),
            Line("Christina: It sounds like something you'd put over a door that only locks from the outside. I just got cold all over."),
            Line("Christina: Which is one way to get me walking, I guess. I'm almost there."),
            Directive("@wait(7min)##notification(I'm here.)@"),
            Line("Christina: Made it. I rested twice on the way, on principle."),
            Line("Christina: I'm in a clearing, right under it. It's a radio tower, or it was. It looks like it's lost a few fights."),
            Line("Christina: There's a small building at its feet, and somebody's bashed the door in. I'd love to think Mom just forgot to knock."),
            Directive("@wait(6sec)@ "),
            Line("Christina: Out front there's some kind of wreck. All twisted metal, like a giant wrung it out."),
            Directive("@wait(5sec)@ "),
            Line("Christina: Past that there's a ridge that looks over the whole valley."),
            Line("Christina: That's the tour. You pick, my brain's still halfway down the hill. Where first?"),
            Reply("Begin with the building. Someone badly wanted to get into it.", "1st Building Entry"),
            Reply("Begin with the wreck. I would like to know what twisted it.", "First Wreck Visit"),
            Reply("Begin with the ridge, while your legs are still warm.", "Walk Ridge 1st Visit", "@set(RidgeOnly=1)@"),
        }},
    };
}

}  // namespace stories::chapter_two
