/*
 * Builds the encounter with the wreck, from her first look to the choice of what to do about it.
 * Two introductions lead either straight to "Suggestions" or through "KillBot" to
 * "SaferWar2Suggestions IFTRUST", and both of those offer the same kinds of advice. Trust, built
 * up before this point, decides which advice she accepts, while ElysiumSam and AlienSam choose the
 * wording of paired lines. From there the story moves on to the rock, the shot, the hatch or a
 * retreat. Only confirming the order in "Hatch GO" reaches the game over, which returns to "Ch 2
 * Begin" in Surface().
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// The wreck turns out to be a killbot; opening its hatch now is the chapter's one game over.
Scene Wreck() {
    // Replies with the same text but different targets are one choice split by Trust, so their
    // conditions must stay complementary or the player sees both or neither. With whole numbers,
    // Trust 5 offers the rock, "Shoot it" and "Hatch GO"; Trust 3 offers the rock, "Refuse to
    // shoot it" and "No Hatch"; Trust 2 loses the rock as well. Show and Hide on the same
    // PathContains test pair lines likewise, as with "No Gas Generator" in the two retreat
    // passages. Those tests quote names such as "Walk Ridge 1st Visit", also a reply target, so
    // renaming one means changing the conditions too.
    return {
        // Lines in pairs: one for the Sam she takes for a survivor, one for the Sam she knows as an alien.
        {13, "First Wreck Visit", {
            Line("Christina: Heading for the big pile of sharp metal. If I get tetanus, we're splitting the blame.@set(RTLocation+1)@"),
            Directive("@set(Steps=1)@"),
            Directive("@wait(2min)##notification(Here.)@"),
            Directive("@set(Steps=0)@ "),
            Line("Christina: Here. Um. I don't really know how to describe this. I thought it'd be a truck."),
            Line("Christina: It has legs. Eight of them. It's a spider, Sam. A metal spider the size of our whole mess hall."),
            Directive("@set(Steps=1)@"),
            Line("Christina: I'm circling it, and there are guns on every side. It doesn't have a back. It's all front."),
            Line("Christina: You know spiders, right? From the nature videos?@if(ElysiumSam=1)then(Show)@"),
            Line("Christina: Wait. Do you even know what a spider is? Do you have animals like that?@if(AlienSam=1)then(Show)@"),
            Reply("I know spiders. I have never cared for them.", "Wreck Intro"),
            Reply("Not really. It sounds like a great many legs.", "Wreck Intro B"),
        }},

        {45, "Wreck Intro", {
            Line("Christina: Of course you do. Dumb question. We probably sat through the same videos.@if(ElysiumSam=1)then(Show)@"),
            Line("Christina: Seriously? A whole other planet and you still got spiders? That's the best thing I've heard all day.@if(AlienSam=1)then(Show)@"),
            Line("Christina: Well, this one looks like it could kill everybody I've ever met without turning around. That's one person, but still."),
            Line("Christina: Somebody fought it, though. The ground's all torn up."),
            Directive("@set(Steps=0)@"),
            Line("Christina: Three legs are snapped and the armor's caved in. But there's a motor still going in there. Tick, tick, tick."),
            Line("Christina: Oh. Oh, I know what this is. It's a killbot."),
            Line("Christina: Only it's way fancier than the ones in my history lessons. Like someone kept improving them after the end."),
            Directive("@set(Steps=1)@"),
            Line("Christina: Mom would've stayed far away from it. She's careful. She makes me wear goggles to change a fuse."),
            Reply("What do you plan to do?", "Suggestions"),
            Reply("What is a killbot?", "KillBot"),
        }},

        {46, "Wreck Intro B", {
            Line("Christina: How? They're in half the nature videos, under Things We Don't Miss. Did Elysium just let you skip school?@if(ElysiumSam=1)then(Show)@"),
            Line("Christina: Right. Different planet. I keep forgetting, you're so good at being annoying in my language.@if(AlienSam=1)then(Show)@"),
            Line("Christina: Never mind the spider part. The important part is that it's HUGE. One foot is bigger than my bed."),
            Line("Christina: It's been shot to pieces and it isn't moving. But I can hear a motor clicking somewhere inside.@set(Steps=0)@ "),
            Line("Christina: Mom wouldn't have gone near it, not even with the big gun. She's smarter than that. She is."),
            Directive("@wait(3Sec)@ "),
            Line("Christina: Sam, I think it's a killbot. One of these could empty a city block in about a minute."),
            Directive("@set(Steps=1)@"),
            Line("Christina: I had a whole lesson on them, with diagrams. This one looks a lot more advanced than the diagrams."),
            Reply("How do you mean to deal with it?", "Suggestions"),
            Reply("A killbot? What is that?", "KillBot"),
        }},

        {47, "Suggestions", {
            Line("Christina: Still working on that. I keep thinking how these were LEGAL. Countries sat down and agreed on rules for war."),
            Directive("@set(Steps=1)@"),
            Line("Christina: Robots yes, poison no, everybody sign here. And then when nobody won, the leaders got out the nukes."),
            Line("Christina: \"A fresh start.\" That's really what they called it. It's in the textbook."),
            Directive("@wait(2Sec)@"),
            Line("Christina: And look at this thing. Even the broken parts are beautiful. People this smart, and THAT was their best idea?"),
            Line("Christina: Anyway, I have no plan. Got any ideas?"),
            Directive("@set(Steps=0)@"),
            Line("Christina: There's a hatch on its belly. But I'd have to stand right under the guns, and I don't love that."),
            Line("Christina: Then again, if there's gas for that generator anywhere, it's behind that hatch.@if(PathContains=No Gas Generator)then(Show)@"),
            Reply("Throw a rock at it and see what it does.", "Throw rock", "@if(Trust>2)then(Show)@"),
            Reply("Try shooting at it.", "Shoot it", "@if(Trust>4)then(Show)@"),
            Reply("Try shooting it.", "Refuse to shoot it", "@if(Trust<5)then(Show)@ "),
            Reply("You could try the hatch.", "Hatch GO", "@if(Trust>4)then(Show)@"),
            Reply("You could try the hatch.", "No Hatch", "@if(Trust<5)then(Show)@"),
            Reply("It is still ticking. Keep well away from it.", "Options 2 Leave (NoKillbot=1)"),
        }},

        {48, "KillBot", {
            Line("Christina: Okay, NOW I'm worried about your school. They're half the reason we HAVE bunkers.@if(ElysiumSam=1)then(Show)@"),
            Directive("@set(Steps=0)@ "),
            Line("Christina: It's a machine left over from the war. A robot that kills. They didn't spend long on the name."),
            Reply("Why would anyone build such a thing?", "SaferWar2Suggestions IFTRUST"),
        }},

        // As in "Suggestions", Trust decides whether she follows the advice to shoot or to open the hatch.
        {78, "SaferWar2Suggestions IFTRUST", {
            Line("Christina: To make war safer, if you can believe it. Send in the robots and no soldiers have to die."),
            Line("Christina: Great for the soldiers. Not so great for whoever happened to live where the robots got sent."),
            Directive("@set(Steps=1)@"),
            Line("Christina: They had rules, you know. All the countries agreed on the polite ways to kill each other."),
            Line("Christina: And they stuck to them right up until somebody started losing. Then, nukes."),
            Directive("@set(Steps=0)@"),
            Line("Christina: So that's history. You're all caught up. There isn't any more."),
            Line("Christina: And none of it covered what to do when you're standing in front of one."),
            Directive("@set(Steps=1)@"),
            Line("Christina: There's a hatch underneath, between the legs. Just looking at it makes my neck prickle."),
            Line("Christina: What would you do?"),
            Directive("@set(Steps=0)@ "),
            Reply("I would test it with a rock, from a distance.", "Throw rock", "@if(Trust>2)then(Show)@"),
            Reply("You have a gun. Shoot at it.", "Shoot it", "@if(Trust>4)then(Show)@"),
            Reply("You have a gun. Shoot it.", "Refuse to shoot it", "@if(Trust<5)then(Show)@ "),
            Reply("Open the hatch.", "Hatch GO", "@if(Trust>4)then(Show)@"),
            Reply("Open the hatch.", "No Hatch", "@if(Trust<5)then(Show)@"),
            Reply("I would leave it to its sleep. Stay away from it.", "Options 2 Leave (NoKillbot=1)"),
            Breaks(2),
        }},

        {49, "Shoot it", {
            Line("Christina: Shoot the thing that's made of guns. You're sure?"),
            Directive("@set(Steps=1)@"),
            Line("Christina: Well, if it's awake, I guess I'd rather find out from far away."),
            Line("Christina: There's a boulder at the edge of the clearing. I'm getting behind it."),
            Line("Christina: Give me a second to figure out which part is the safety."),
            Reply("Keep your head down once you have fired.", "Shot Back"),
            Reply("This is courage, Christina. Fire when you are ready.", "Shot Back"),
        }},

        {50, "Refuse to shoot it", {
            Line("Christina: No. I've got exactly as many bullets as I'm ever going to have, and I'm not spending one on scrap."),
            Directive("@set(Steps=0)@"),
            Line("Christina: They're for when something's actually coming at me."),
            Directive("@wait(3Sec)@"),
            Line("Christina: What else have you got?"),
            Reply("Rocks cost nothing. Throw one at it.", "Throw rock", "@if(Trust>2)then(Show)@"),
            Reply("Then go and open the hatch.", "Hatch GO", "@if(Trust>4)then(Show)@"),
            Reply("Then go and open the hatch.", "No Hatch", "@if(Trust<5)then(Show)@"),
        }},

        {51, "Throw rock", {
            Line("Christina: The deadliest weapon ever built, and you want me to bonk it. Is that smart?"),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3Sec)@"),
            Line("Christina: I guess it'd tell us if anyone's home. Let me get behind this fallen tree first."),
            Directive("@wait(4Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: Got a good one. Fair warning, I've never thrown anything bigger than a tantrum. Here goes."),
            Reply("Duck the moment it leaves your hand.", "Threw rock"),
            Reply("An excellent choice of rock, I am sure. Throw.", "Threw rock"),
        }},

        {52, "Hatch GO", {
            Line("Christina: Every part of me says that's how people die. But you haven't steered me wrong yet, so... okay."),
            Directive("@set(Steps=1)@"),
            Line("Christina: Stay right there. I'm going to tiptoe."),
            Directive("@wait(15Sec)@ "),
            Directive("@set(Steps=0)@ "),
            Line("Christina: Sam. It moved."),
            Line("Christina: I put one finger on the handle and the clicking sped up. One of the barrels twitched."),
            Line("Christina: I'm right underneath it. If you say open it, I'll open it. Are you sure? Like, really sure?"),
            Reply("I am sure. Open it.", "Game Over Hatch"),
            Reply("No. Take your hand off it and back away.", "Options 2 Leave (NoKillbot=1)"),
        }},

        {76, "Game Over Hatch", {
            Line("SID: Implant LC-37A-0219 =No Signal. The link to Christina is lost.@set(Steps=0)@ "),
            Line("SID: I am sorry, Sam. I tried every channel before I told you."),
            Line("SID: The machine fired when the hatch moved. It killed her. She did not have time to take a step."),
            Line("SID: I can begin a new scan. There may be another signal somewhere, in time."),
            Line("SID: Or we can stop looking. I would understand that."),
            Reply("Another signal? She was not a signal, SID. Her safety should have come first.", "Ch 2 Begin", "@GameOver()@"),
        }},

        // NoKillbot records that she has given the machine up for good. Only after the dead generator does she
        // know that there is something in it she needs.
        {53, "No Hatch", {
            Line("Christina: Absolutely not. It's still ticking, Sam. Dead things don't tick.@set(NoKillbot=1)##sfx(KeySFX)@"),
            Line("Christina: Let's do literally anything else.@if(PathContains=No Gas Generator)then(Hide)@"),
            Line("Christina: The generator can stay dead. Let's do literally anything else.@if(PathContains=No Gas Generator)then(Show)@"),
            Reply("Then the ridge. Nothing up there ticks.", "Walk Ridge 1st Visit", "@if(Town=1)then(Hide)##set(Steps=1)@"),
            Reply("Search the building instead.", "First Building Visit", "@if(PathContains=Blood)then(Hide)@set(Steps=1)@"),
            Reply("Then make for the town.", "Leave Area", "@if(Town=1)then(Show)##set(Steps=1)@"),
        }},

        {77, "Options 2 Leave (NoKillbot=1)", {
            Line("Christina: Yeah. Backing away. \"Don't poke the war machine\" feels like a rule I can live by.@set(NoKillbot=1)##sfx(KeySFX)@"),
            Line("Christina: Whatever's in there can stay in there. What's next?@if(PathContains=No Gas Generator)then(Hide)@"),
            Line("Christina: So much for the generator's gas. It stays in there with the guns. What's next?@if(PathContains=No Gas Generator)then(Show)@"),
            Reply("The ridge. Nothing up there is armed.", "Walk Ridge 1st Visit", "@if(PathContains=Walk Ridge 1st Visit)then(Hide)@"),
            Reply("The building. Give the machine a wide berth.", "First Building Visit", "@if(PathContains=Blood)then(Hide)@"),
            Reply("It is time you went down to the town.", "Leave Area", "@if(Town=1)then(Show)@"),
        }},
    };
}

}  // namespace stories::chapter_two
