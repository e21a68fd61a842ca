/*
 * Builds a night-time conversation as a list of passages, each with a number, a title, and its
 * lines, directives and replies. A reply's second argument is the title of the passage it leads
 * to, so titles, not numbers or list order, carry the player through. The first passage splits on
 * Mistake, the two branches meet again further on, and the talk closes in one of three
 * good-nights, which all hand over to "SID Stresses lying" outside this scene. No reply leads back
 * to an earlier passage, so the scene cannot loop. Mistake is only read here, while Trust is both
 * tested and raised.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// Christina presses the survivor of Bunker Elysium on a story that does not add up.
Scene ElysiumNight() {
    // In "PreChristina Suspicious of ElysiumSam" each condition tests Mistake=2, once with Show
    // and once with Hide, so one line and two replies appear whatever the value. With Mistake at 2
    // she breaks off at "you mentioned a..." and both replies go to the Hierarch passage. With 0,
    // 1 or 3 she is only uneasy, and both go to "Christina Suspicious of ElysiumSam", which never
    // speaks the word Hierarch. "Christina. Finish the thought." therefore stands twice with
    // different targets. The two copies need opposite conditions, or the player would see the same
    // reply twice or be sent down the wrong branch.
    return {
        // Mistake is 2 when Sam has let the word Hierarch slip during the hunt.
        {315, "PreChristina Suspicious of ElysiumSam", {
            Line("Christina: It's just that earlier, when that thing was after me, you mentioned a...@if(Mistake=2)then(Show)@"),
            Line("Christina: I'm allowed to ask. Something's off, that's all. Something's been off all day.@if(Mistake=2)then(Hide)@"),
            Directive("@wait(5sec)@"),
            Reply("Off in what way? What do you mean?", "Christina Suspicious of ElysiumSam", "@if(Mistake=2)then(Hide)@"),
            Reply("Christina. Finish the thought.", "Christina Suspicious of ElysiumSam", "@if(Mistake=2)then(Hide)@"),
            Reply("What did I mention?", "Christina Suspicious of ElysiumSam Hierarch", "@if(Mistake=2)then(Show)@"),
            Reply("Christina. Finish the thought.", "Christina Suspicious of ElysiumSam Hierarch", "@if(Mistake=2)then(Show)@"),
            Breaks(2),
        }},

        {116, "Christina Suspicious of ElysiumSam", {
            Line("Christina: You talk like a manual with a religion. And you never miss anybody. Everyone from a bunker misses somebody."),
            Line("Christina: Or maybe I'm paranoid. That's on the list of things I get, at night."),
            Line("Christina: Would you lie to me, though? Why would you bother? I don't have anything. I own a tent."),
            Directive("@wait(5Sec)@"),
            Line("Christina: You've spent a whole day on a stranger's mom. Nobody does that."),
            Directive("@wait(3Sec)@"),
            Line("Christina: So what do you get out of this? Out of me?"),
            Line("Christina: What do you want us to be, Sam?"),
            Reply(" This is not like you. Are you all right?", "Confess or  Cont. Lie"),
            Reply("Does it matter, so long as I am helping?", "Camping Does it matter"),
        }},

        {316, "Christina Suspicious of ElysiumSam Hierarch", {
            Line("Christina: A Hierarch. You said a Hierarch interrupted you. I was busy not dying, but I heard it."),
            Line("Christina: Bunkers have commanders. They have councils and section chiefs. I've read every manual there is, and there's no such thing as a Hierarch."),
            Line("Christina: And you're supposed to be all alone down there. So who's interrupting you?"),
            Reply("Hierarch is only my name for the bunker's computer. It is very demanding.", "Confess or  Cont. Lie B"),
            Reply("Does it matter who it was? I came back.", "Camping Does it matter"),
        }},

        {317, "Confess or  Cont. Lie B", {
            Line("Christina: You named your computer Hierarch. Okay. I guess I've called ours worse."),
            Line("Christina: Maybe I'm just paranoid. I get that way at night, I start pulling on threads."),
            Line("Christina: You wouldn't lie to me, would you? There'd be no point. I don't have anything. I own a tent."),
            Line("Christina: You've spent a whole day on a stranger's mom. Nobody does that."),
            Line("Christina: So what do you get out of this? Out of me?"),
            Line("Christina: What do you want us to be, Sam?"),
            Reply(" This is not like you. Are you all right?", "Confess or  Cont. Lie"),
            Reply("Why does it matter so much to you?", "Camping Does it matter"),
        }},

        // Only a Sam she trusts may stand by the lie.
        {118, "Confess or  Cont. Lie", {
            Line("Christina: No. Yes. The Calmerin's all gone out of me, and when that happens my head starts running and I sort of get dragged along behind."),
            Line("Christina: And it keeps going, what if Sam's not real, what if Sam's somebody awful, what if Sam's in the next cave."),
            Line("Christina: So just tell me the truth. Which bunker are you really from? Is there even a bunker?"),
            Line("Christina: I won't leave, whatever it is. I promise. I know what that's like and I wouldn't do it to you."),
            Line("SID: She keeps returning to this question. Importance =High."),
            Line("SID: If you repeat the lie now and she learns the truth later, the consequences may be severe."),
            Line("Christina: Sam? Please."),
            Reply("I am from Bunker Elysium, Christina, just as I told you.", "Believe Bunker Good Night", "@if(Trust>6)then(show)@"),
            Reply("Does it matter where I am, if I answer when you call?", "Camping Does it matter"),
            Reply("You should not let a thing like this matter so much.", "Camping Does it matter"),
        }},

        {119, "Camping Does it matter", {
            Line("Christina: Maybe it doesn't matter. Forget I asked."),
            Directive("@wait(6sec)@"),
            Line("Christina: Actually, no, don't forget it. It does matter. You say go left and I go left, Sam. I could die of that."),
            Line("Christina: I need to know who I'm talking to. I need to know if I can trust you."),
            Reply("You can know someone all your life and be unable to trust them. I learned that firsthand, and not long ago.", "Trust and knowing someone Good night"),
            Reply("It is better to know someone than to trust them. Watch what I do.", "Know vs Trust Good Night"),
        }},

        {120, "Believe Bunker Good Night", {
            Line("Christina: Okay. Elysium. I believe you. I'm deciding to, and that's that.@set(Trust+1)@"),
            Line("Christina: Just please don't be lying. I don't think I've got another one of those in me."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Sorry about today. It was a lot of running around and yelling, and then I went and cross-examined you."),
            Directive("@wait(2Sec)@"),
            Line("Christina: If we don't find Mom first thing, maybe we can talk tomorrow. Just regular talk. I'd like that."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Good night, Sam from Elysium."),
            Reply("Good night, Christina. Sleep warm.", "SID Stresses lying"),
            Reply("Good night.", "SID Stresses lying"),
        }},

        {140, "Trust and knowing someone Good night", {
            Line("Christina: That's really sad, and I'm sorry, whoever it was. But I think they go hand in hand. You can't really have one without the other."),
            Line("Christina: And it goes both ways. I've told you stuff I never told anyone, and you won't trust me with your address."),
            Directive("@wait(3Sec)@"),
            Line("Christina: So there's something, and you can't say it yet. Okay."),
            Line("Christina: Maybe when you've known me longer. I'm told I grow on people. By Mom, but still."),
            Directive("@wait(3Sec)@"),
            Line("Christina: I'm sorry today was such a circus."),
            Line("Christina: If we don't find her right away, I hope we get to talk tomorrow. About nothing, even."),
            Line("Christina: I'm going to shut my eyes before I think of anything else."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Good night, Sam."),
            Reply("Good night, Christina. I will think on what you said.", "SID Stresses lying"),
            Reply("Until morning.", "SID Stresses lying"),
        }},

        {141, "Know vs Trust Good Night", {
            Line("Christina: That sounds a lot like \"keep your enemies closer.\""),
            Line("Christina: Which makes one of us the enemy, and I'm pretty sure I'm just a girl in a bag."),
            Line("Christina: Fine. You're not going to tell me the truth yet. I can't exactly come over there and make you."),
            Line("Christina: But you could've said there's nothing to tell, and you didn't. I noticed that."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Anyway. Sorry for dragging you through such a crazy day."),
            Line("Christina: If Mom doesn't turn up first, I hope we can talk tomorrow."),
            Line("Christina: I do mean that. I'm annoyed, and I mean it."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Good night, Sam. If that's your name."),
            Reply("It is my name. Good night, Christina.", "SID Stresses lying"),
            Reply("Good night.", "SID Stresses lying"),
        }},
    };
}

}  // namespace stories::chapter_two
