/*
 * Builds the campfire conversation as one literal table of titled passages, linked by the titles
 * in their replies. Trust splits the talk early: a high value brings Christina round at once, a
 * low one makes Sam give reasons first. The branches then meet again at her question about Sam's
 * kind, or are cut short when Sam sends her to sleep. The three possible endings share one way
 * out, "SID Stresses concern forthright". Trust is the only state involved, read in one passage
 * and raised by one reply.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// Christina wonders what an alien could want with her, and tries to get to know one.
Scene AlienNight() {
    // In "Camping Utopia 2" the tests Trust>5 and Trust<6 divide whole numbers without a gap or an
    // overlap, so two replies are on offer either way. A Trust of 5 gives the two that lead to
    // "Camping Utopia Low Trust", while 6 gives the two that lead to the HT passages. Moving the
    // threshold means changing all four tests together. The question "If we cannot so much as see
    // each other" is written twice on purpose, since the same words need a different target in
    // each band.
    return {
        {117, "Christina Suspicious of AlienSam", {
            Line("Christina: I'm just saying, if I was some creep who wanted to get a girl out of a locked bunker, \"I'm from space\" is a bold way to go. And it worked."),
            Directive("@wait(5Sec)@"),
            Line("Christina: And if you ARE from space, that's not better! Is this a trap? Did you walk me up here so you could abduct me?"),
            Reply("I have told you the truth, and at some cost to myself.", "Camping Utopia 2"),
            Reply("Abduct you? Abduct?", "Camping Utopia 2"),
        }},

        // With Trust above 5 she talks herself out of it; otherwise she wants Sam's reasons.
        {123, "Camping Utopia 2", {
            Line("Christina: Don't sound so hurt, it's what aliens DO. I've seen all nine movies. Person alone in the woods, bright light, table."),
            Directive("@wait(5Sec)@"),
            Line("Christina: And I can't even see you. You could be all mouths. You could be right above me, about to grab me."),
            Reply("I have no wish to grab you, or anyone. I would not know where to put you.", "Camping Elysium HT B", "@if(Trust>5)then(Show)@"),
            Reply("If we cannot so much as see each other, how would I abduct you?", "Camping Elysium HT", "@if(Trust>5)then(Show)@"),
            Reply("Why would I go to such trouble?", "Camping Utopia Low Trust", "@if(Trust<6)then(Show)@"),
            Reply("If we cannot so much as see each other, how would I abduct you?", "Camping Utopia Low Trust", "@if(Trust<6)then(Show)@"),
        }},

        {124, "Camping Elysium HT B", {
            Line("Christina: Ha. No, I know you don't. I think I just needed to hear how dumb it sounded."),
            Line("Christina: I do believe you. And I trust you, which is the really alarming part. You stuck around all day."),
            Line("Christina: Can I ask you something, then? Since we're not doing the abduction?"),
            Reply("Go ahead. You have earned a question.", "Sam species"),
            Reply("If you feel you must.", "Sam species"),
        }},

        {142, "Camping Elysium HT", {
            Line("Christina: With a... beam. Or something. Okay, I haven't worked out the logistics."),
            Directive("@wait(5Sec)@"),
            Line("Christina: Ugh. The truth is I believe you. I've been trying not to, because it seemed more sensible."),
            Line("Christina: I trust you, too. There. Don't make it weird."),
            Directive("@wait(3Sec)@"),
            Line("Christina: I'm looking up at all these stars, and one of them's got you next to it. Maybe they've all got somebody. All that time I thought I was the only one awake."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Hey, can I ask you something?"),
            Reply("Of course. Ask me anything.", "Sam species"),
            Reply("Not tonight. You have walked all day, and you should sleep.", "Go to bed"),
        }},

        {125, "Camping Utopia Low Trust", {
            Line("Christina: I don't know! That's what's bugging me. I don't know how any of it works or what it's for."),
            Line("Christina: You've got a whole planet. You've presumably got stuff to do on it."),
            Line("Christina: And you're spending your day on some girl who'd never seen a cloud until this morning."),
            Line("Christina: Half the time you don't even seem to like me."),
            Line("Christina: So why bother? What do you want out of this, whatever this is?"),
            Reply("I want to help you.", "Sams reasoning Help"),
            Reply("I want to learn more about you. I have never met anything like you.", "Sams reasoning Learn"),
        }},

        {143, "Sams reasoning Help", {
            Line("Christina: Oh, great. I'm a charity. Poor little cave girl, lost her mommy. I hate being pitied, Sam, I really hate it."),
            Directive("@wait(6Sec)@"),
            Line("Christina: And I do need help. Obviously. That's what makes it so annoying."),
            Directive("@wait(3Sec)@"),
            Line("Christina: I'd just like it to come from somebody who actually cares what happens to me. Me, specifically. I've only ever had one of those."),
            Reply("I know what it is to have every certainty fall into chaos. I would not have you face that alone.", "Sam reasoning 2 Good Night", "@set(Trust+2)@"),
            Reply("You were going to die alone in that bunker. Now you have a purpose. You might thank me.", "Sam reasoning 2B Good Night"),
        }},

        {144, "Sam reasoning 2 Good Night", {
            Line("Christina: Oh. That's not pity, is it? That's just somebody in the same hole."),
            Line("Christina: I didn't think about you having stuff fall apart too. That's the nicest thing anyone's beamed into my head."),
            Directive("@wait(4Sec)@"),
            Line("Christina: Could I ask you something? No wrong answers, I promise."),
            Reply("Of course. I would welcome it.", "Sam species"),
            Reply("Save it for the morning. You need your rest.", "Go to bed"),
        }},

        {146, "Sam reasoning 2B Good Night", {
            Line("Christina: I'm going to assume that sounded warmer in alien, and let it go by."),
            Line("Christina: You were there today, and nobody else was. So, thank you. That part I mean."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Am I allowed a question, or have I used up my purpose for the day?"),
            Reply("Of course you are allowed.", "Sam species"),
            Reply("No. Go to sleep, you will need your strength.", "Go to bed"),
        }},

        {145, "Sams reasoning Learn", {
            Line("Christina: \"Anything.\" Nice. So I'm a science project."),
            Line("Christina: Is there a chart? Day one, subject cried at a bush?"),
            Line("Christina: You know what, whatever. I did a project on mold once and I got really attached to it."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Does the subject get to ask a question?"),
            Reply("Of course. Inquiry should run both ways.", "Sam species"),
            Reply("The subject should lie down and rest.", "Go to bed"),
        }},

        {126, "Sam species", {
            Line("Christina: What do you call yourself?"),
            Reply("My name is Sam. We have been over this.", "Sam is Ibrida"),
            Reply("You are to call me Sam, as before. Did you strike your head today?", "Sam is Ibrida"),
        }},

        {127, "Sam is Ibrida", {
            Line("Christina: No, I know you're Sam! Oh my god."),
            Line("Christina: I mean all of you. Your kind. Like, I'm Christina, but I'm also a human being."),
            Line("Christina: Human beings, that's us. Two legs, big ideas, blew up the planet. And you're a...?"),
            Reply("Ah. I am an Ibrida.", "Sam Technician"),
            Reply("My kind are called the Ibrida. We are all siblings.", "Sam Technician"),
        }},

        {327, "Sam Technician", {
            Line("Christina: Ibrida. Ih-BREE-da. Oh, that's pretty. Still no Zs, but I'll get over it."),
            Line("Christina: It sounds like a flower, or a really nice kind of soup."),
            Line("Christina: You never did tell me your age, Sam the Ibrida. How old are you?"),
            Reply("I do not understand. Old compared with what?", "Tech"),
            Reply("This talk serves no purpose. What is your plan for tomorrow?", "No talk"),
        }},

        {329, "Tech", {
            Line("Christina: Like, how many years since you... you know what, never mind. Your years are probably the wrong size anyway."),
            Line("Christina: It's just that you're the only person I talk to, and when I try to picture you I get a blinking cursor."),
            Line("Christina: I'd like to know who I'm saying good night to. That's all."),
            Line("Christina: Easy one, then. Are you a boy or a girl?"),
            Reply("A boy? What is that, a caste?", "SID thought on Recycling B"),
            Reply("I am an A.I. tech. Engineer, Class Four. You have a poor memory for rank.", "SID thought on Recycling B"),
        }},

        {330, "SID thought on Recycling B", {
            Line("Christina: That's not... no. Nope. Either you're messing with me or you really don't know. I'm too tired to find out which."),
            Line("Christina: You're a Sam. I'll picture a Sam. I give up, good night."),
            Line("Christina: Thanks for all your help today. Really. I wouldn't have gotten ten steps from the hatch."),
            Directive("@wait(2Sec)@"),
            Line("Christina: You're terrible at conversation, and I'm glad it was you."),
            Reply("Good night, Christina the human being.", "SID Stresses concern forthright"),
        }},

        {328, "No talk", {
            Line("Christina: The plan is walk, and look for my mom. Same as today's."),
            Line("Christina: You're really hard to talk to, you know that? It's like playing catch with a wall that takes notes."),
            Directive("@wait(2Sec)@"),
            Line("Christina: Fine. Fire's getting low anyway."),
            Line("Christina: Good night, Sam."),
            Directive("@wait(2Sec)@"),
            Line("Christina: And thanks for helping me today. You're a lot better at emergencies than you are at chatting."),
            Reply("Good night. I will be here for the next emergency.", "SID Stresses concern forthright"),
        }},

        {331, "Go to bed", {
            Line("Christina: Oh. Okay. I was kind of hoping we'd stay up a while."),
            Line("Christina: I've read about sleepovers, and this is the closest I've gotten."),
            Line("Christina: But you're right. I just yawned so hard the implant tried to spell it."),
            Directive("@wait(2Sec)@"),
            Line("Christina: Good night, Sam. Don't beam me anywhere."),
            Reply("You will wake where you lay down. Good night.", "SID Stresses concern forthright"),
        }},
    };
}

}  // namespace stories::chapter_two
