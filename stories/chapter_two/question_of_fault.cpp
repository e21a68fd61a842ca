/*
 * Plays the escape and the argument that follows it as a small graph of nodes joined by reply
 * titles. "Exit" and "Exit2" are parallel ways in, with the same long pause and the same closing
 * question, and both lead to "faultless" or "fault". The first leaves the scene at once, while the
 * second goes on through "The way" or "Changes". Those two lead either to "where2", the last long
 * speech here, or out of the scene by "where". Trust and Steps are changed along the way, and the
 * ElysiumSam and AlienSam flags decide which replies are offered.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// The stick sends the beast after the deer; Christina escapes and asks whose fault that was.
Scene QuestionOfFault() {
    return {
        {260, "Exit", {
            Line("Christina: I'm going."),
            Directive("@wait(6Sec)@"),
            Directive("@set(Steps=1)@"),
            Directive("@wait(2Sec)@"),
            Directive("@set(Steps=3)@"),
            Line("Christina: gotta--run--talk--soon--"),
            Directive("@wait(6min)##notification(I think I'm safe.)@"),
            Directive("@music(MainTrack)@"),
            Directive("@set(Steps=2)@"),
            Directive("@wait(3sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: Need--some--air."),
            Directive("@wait(5sec)@"),
            Line("Christina: Okay. I've come out at a cliff. I saw a cave a bit farther on, I'll go camp there."),
            Line("Christina: I hope nothing already lives in it."),
            Directive("@wait(3sec)@"),
            Line("Christina: Sam, I killed that deer."),
            Reply("You were just trying to survive, and it happened to be in the wrong place at the wrong time.", "faultless"),
            Reply("It was unfortunate timing for the Deer. You could have shot it, but you didn't.", "faultless"),
            Reply("You should have just shot it. I guess you saved a bullet, though.", "fault", "@set(Trust-1)@"),
        }},

        {261, "Exit2", {
            Line("Christina: Crawling out."),
            Directive("@wait(6Sec)@"),
            Directive("@set(Steps=1)@"),
            Directive("@wait(2Sec)@"),
            Directive("@set(Steps=3)@"),
            Line("Christina: gotta--run--talk--soon--"),
            Directive("@wait(6min)##notification(Ok, I think I'm good.)@"),
            Directive("@music(MainTrack)@"),
            Directive("@set(Steps=2)@"),
            Directive("@wait(3sec)@"),
            Line("Christina: Hang on--lungs..."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3sec)@"),
            Line("Christina: Okay. I've come out at a cliff. There's a cave, I'm heading there to camp."),
            Directive("@wait(3sec)@"),
            Line("Christina: And don't tell me the deer doesn't matter. It does to me. It had eyelashes."),
            Directive("@wait(3sec)@"),
            Line("Christina: I might as well have killed it myself, Sam."),
            Reply("You didn't kill it. You were trying to survive, and it just happened to be in the wrong place at the wrong time.", "faultless"),
            Reply("It's not your fault. It was unfortunate timing for the Deer. You could have shot it, but you didn't.", "faultless"),
            Reply("Essentially, yes; you should have just shot it. I guess you saved a bullet.", "fault", "@set(Trust-1)@"),
        }},

        {273, "faultless", {
            Line("Christina: You think so?"),
            Directive("@wait(3sec)@"),
            Directive("@set(Steps=0)@\u00A0"),
            Line("Christina: I guess that's true. I had the gun right there, and I was trying so hard not to get it killed."),
            Reply("You were ready to sacrifice yourself for it.", "right"),
            Reply("I do not understand why, but it seemed like it.", "right"),
        }},

        {274, "fault", {
            Line("Christina: I hate it out here. It's all so pretty, and the only rule is kill or get killed."),
            Directive("@set(Steps=0)@\u00A0"),
            Reply("Sometimes sacrifices have to be made for the greater good.", "The way"),
            Reply("People don't have a choice anymore. It's the only way we can survive.", "Changes", "@if(ElysiumSam=1)then(Show)@"),
            Reply("It sounds like your kind doesn't have a choice; it's the only way you can survive.", "Changes", "@if(AlienSam=1)then(Show)@"),
        }},

        {275, "The way", {
            Line("Christina: Don't call it that. A sacrifice is when you give up something of your own, because you want to. That deer never offered me anything. Only one of us could get away, and I picked me, and now it's dead."),
            Directive("@wait(5Sec)@"),
            Line("Christina: That was just killing."),
            Reply("You could have directly injured it to escape. You tried not to hurt it. It was just bad timing. Most importantly, you're safe", "where2"),
            Reply("It doesn't matter; did you escape?", "where"),
        }},

        {276, "Changes", {
            Line("Christina: There has to be a choice. I really need there to be."),
            Line("Christina: If nobody even tries to do it differently, then none of us are any better than the people who burned the world down. Or whoever made that thing what it is."),
            Directive("@wait(3sec)@"),
            Line("Christina: \"We had no choice.\" I bet that's just what they said, right before the bombs."),
            Line("Christina: It isn't right."),
            Reply("It doesn't matter. Did you get away?", "where"),
            Reply("You tried not to kill it. Were you able to get away?", "where2"),
            Reply("Christina, you have to focus. Are you safe yet?", "where2"),
        }},

        {277, "where2", {
            Line("Christina: Yeah, I got away. And I'm glad I didn't shoot. I don't want to be like the people who did all of this. Not even slightly."),
            Directive("@set(Steps=1)@\u00A0"),
            Directive("@wait(2sec)@"),
            Line("Christina: Kill or be killed, everybody said, and look at what they got for it. Bunkers, fallout and more dead people than there was anybody left to count."),
            Line("Christina: Every lesson I had said it was the only way. People had all of this, the trees and the rain and everything, and they threw it out like garbage."),
            Directive("@wait(2sec)@"),
            Line("Christina: Okay, that's the end of the sermon. I'm going to that cave to pitch my tent."),
            Directive("@wait(3sec)@"),
            Line("Christina: My legs won't stop shaking. I've never been so terrified, but I also sort of want to cheer because I'm ALIVE. Is it normal to be both?"),
            Line("Christina: I just hope that thing never found Mom."),
            Line("Christina: Talk to you in a while, okay?"),
            Reply("Okay, hurry.", "SID Mutated Life B"),
            Reply("Okay, be safe.", "SID Mutated Life B"),
        }},
    };
}

}  // namespace stories::chapter_two
