/*
 * Plays out a first exchange with a stranger as a branching conversation that narrows to three
 * endings. What Sam claims to be decides the road: evasive or alien answers lead to a goodbye,
 * while naming Elysium opens a three-question quiz. The Elysium claim, the repair date and the
 * founder's name depend on PathContains=Trial, FarmDate and Rodriguez, state this scene reads but
 * does not set. Passages along the way store the outcome in Trust, the quiz flags and either
 * ElysiumSam or AlienSam. The endings meet again in "Chaotic response", and "Post Quiz" then leads
 * on to "Assignments #2".
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// Someone answers, and tests Sam. Her name is not yet known, and to SID she is still "it".
Scene FirstContact() {
    return {
        {56, "Weird Messages", {
            Line("SID: Very well. Feed =Open. Every message is addressed to something called Mom."),
            Line("SID: Day 1. \"Mom, your dinner's getting cold. Colder. How far did you go? I'm eating the good half.\""),
            Line("SID: Day 2. \"Okay, if this is about what I said at the door, I take back like 80% of it. Where are you?\""),
            Line("SID: Day 3. \"Checked every room that still has air, in case you snuck back in and didn't want to wake me.\""),
            Line("SID: Day 4. \"These all say SENT. They never say READ. I didn't know you could hate a word.\""),
            Line("SID: Day 5. \"What did the reactor say to the mop? You have to come home to find out. Those are the rules.\""),
            Line("SID: Day 6. \"Slept in your bunk. It's starting to smell like me instead, so I'm going to stop.\""),
            Line("SID: Day 7. \"I miss you. I said it out loud to check that my voice still works.\""),
            Line("SID: Day 7, later. \"mom please\""),
            Line("SID: \"THIS IS AN AUTOMATED DISTRESS CALL FROM BUNKER 37A. ANY STATION, RESPOND.\""),
            Line("SID: \"THIS IS AN AUTOMATED DISTRESS CALL FROM BUNKER 37A. ANY STATION, RESPOND.\""),
            Line("SID: \"THIS IS AN AUTOMATED DISTRESS CALL FROM BUNKER 37A. ANY STATION, RESPOND.\""),
            Line("SID: It goes on like that. Feed =Ended."),
            Reply("They seem distressed.", "Messages End"),
            Reply("Interesting life form.", "Messages End"),
        }},

        {60, "Messages End", {
            Line("SID: Findings =One week of messages, one writer, no answers."),
            Line("SID: The last is only hours old. The writer may still be alive."),
            Line("SID: Sam, I have made an error. Opening the feed has connected its device to yours."),
            Line("SID: The messages no longer say SENT. It has seen them change."),
            Line("SID: It is typing."),
            Line("Christina: MOM?? It says read. It says READ. Mom oh my god where are you"),
            Line("SID: Contact =Dangerous. We could still say nothing."),
            Reply("We have risked too much to stay silent. Go forward.", "Reaching out"),
            Reply("SID, there's no turning back.", "Reaching out"),
        }},

        // She learns Sam's name here, whichever reply is sent.
        {61, "Reaching out", {
            Line("SID: Acknowledged. Objection =Filed with the Others.@set(Mindset=9)@"),
            Line("SID: It will arrive under your name, the first word ever sent out of Utopia. What is your reply?"),
            Reply("Hello. I'm Sam.", "Where's mom?"),
            Reply("Who are you?", "Where's mom?"),
        }},

        {62, "Where's mom?", {
            Directive("@wait(3Sec)@"),
            Directive("@music(FearTrack)@"),
            Line("Christina: You're not her. This is HER channel, nobody else can even open it. What did you do with my mom?"),
            Reply("I do not know what you are talking about.", "Convince A"),
            Reply("Is this mom a unique AI?", "Convince B"),
            Reply("Watch your tone with me!", "Convince C"),
        }},

        {204, "Convince A", {
            Line("Christina: My MOM. Tall, tired, smells like coolant. Where is she?"),
            Directive("@wait(5Sec)@"),
            Line("Christina: Who are you? There isn't anybody. There's never been anybody."),
            Line("Christina: And how are you getting my messages? Those were private."),
            Line("SID: Only you can read this. The writer cannot see my messages unless I say so."),
            Line("SID: Recommendation =Proceed with Caution."),
            Line("SID: It has been alone for seven days. Its state of mind may be unstable."),
            Line("SID: Warning =Your Answer May Have Lasting Effects."),
            Reply("I'm from another bunker.", "Bunker Question"),
            Reply("I'm not who you think I am.", "Bunker Response Wrong A"),
            Reply("I'm not sure how to answer your question.", "Bunker Response Wrong B"),
        }},

        {205, "Convince B", {
            Line("Christina: Is she a WHAT? What are you even talking about?"),
            Line("Christina: She's a person. She's my person. Where is she?"),
            Directive("@wait(5Sec)@"),
            Line("Christina: Wait. How are we even talking? The network's been dead since before I was born."),
            Line("Christina: Who is this?"),
            Line("SID: It was a reasonable guess. Do not worry, the writer cannot see my messages unless I say so."),
            Line("SID: It types very hard. Its state of mind may be unstable."),
            Line("SID: Warning =Your Answer May Have Lasting Effects."),
            Reply("I'm from another Bunker.", "Bunker Question"),
            Reply("I'm not who you think I am.", "Bunker Response Wrong A"),
            Reply("I'm not sure how to answer your question.", "Bunker Response Wrong B"),
        }},

        {206, "Convince C", {
            Line("Christina: My TONE? You read a week of my life and you want to talk about my tone?"),
            Directive("@wait(5Sec)@"),
            Line("Christina: You have her. That's why she didn't come back. She'd have come back."),
            Line("Christina: Tell me what you did with her. Right now."),
            Line("SID: The writer cannot see my messages unless I say so, which lets me observe that that went badly."),
            Line("SID: Go carefully. You sounded like Hierarch Fields."),
            Line("SID: It is frightened, and its state of mind may be unstable."),
            Reply("I don't have your Mom.", "Convince C-2"),
            Reply("I don't know Mom.", "Convince C-2"),
            Breaks(4),
        }},

        {207, "Convince C-2", {
            Line("Christina: These go to the Bio-Chip in her ARM. If you didn't hack it, how are we talking? Who are you?"),
            Reply("I'm from another Bunker.", "Bunker Question"),
            Reply("I'm not who you think I am.", "Bunker Response Wrong A"),
            Reply("I'm not sure how to answer your question.", "Bunker Response Wrong B"),
        }},

        // Sam will not lie: the road leads to a confession or a refusal, and there is no quiz.
        {233, "Bunker Response Wrong A", {
            Line("Christina: What's that supposed to mean? I don't think you're anybody. I've met one person."),
            Line("Christina: No riddles, no games. Where is my mom?"),
            Reply("I'm not of your world.", "Alien Sam"),
            Reply("I can't give you the answer you seek.", "Denied Test B"),
        }},

        {234, "Bunker Response Wrong B", {
            Line("Christina: With words! It's the easiest question there is. Answer me."),
            Reply("I'm not of your world.", "Alien Sam"),
            Reply("I can't answer you.", "Denied Test B"),
        }},

        {235, "Alien Sam", {
            Line("Christina: Not of my world. Like an alien. You're telling me you're an alien?"),
            Reply("From your perspective, yes.", "Denied Test B2"),
            Reply("You would be the alien, but yes.", "Denied Test B2"),
        }},

        {326, "Denied Test B2", {
            Line("Christina: For about a minute there I thought I had my mom back. Hope that was funny. Goodbye.@set(QuizFail=1)##sfx(KeySFX)@"),
            Reply(" Don't do this, I can help you.", "Denied Test END"),
            Reply(" Don't you dare leave; tell me your name.", "Denied Test END"),
        }},

        {236, "Denied Test B", {
            Line("Christina: Then you're just one more thing down here that doesn't work. Goodbye.@set(QuizDenied=1)##sfx(KeySFX)@"),
            Reply(" Don't do this, I can help you.", "Denied Test END"),
            Reply(" Don't you dare leave; tell me your name.", "Denied Test END"),
        }},

        // Sam lies. Only a reader of the "Trial" log knows a bunker other than hers.
        {63, "Bunker Question", {
            Line("Christina: No you're not. There are no other bunkers. Not with anyone in them."),
            Directive("@wait(3Sec)@"),
            Line("Christina: ...Which one?"),
            Line("SID: The bunker of this species is Liberty City. That is the terminal we broke into."),
            Line("SID: The log of the murder trial mentioned another, Bunker Elysium.@if(PathContains=Trial)then(Show)@"),
            Line("SID: It fell into chaos, so there may be no one left to contradict you.@if(PathContains=Trial)then(Show)@"),
            Line("SID: Best Answer =Uncertain."),
            Line("SID: A lie may be the way to win its trust. I notice that this is how the Hierarchs do it."),
            Reply("Liberty City.", "Bunker Response Wrong C"),
            Reply("I'm from Elysium.", "Quiz Entry A", "@if(PathContains=Trial)then(Show)@"),
            Reply("Bunker 37A.", "Bunker Response Wrong C"),
        }},

        {65, "Bunker Response Wrong C", {
            Line("Christina: That's MY bunker. I'm in it. I think I'd have noticed you at breakfast."),
            Line("Christina: You read it off the top of the screen, didn't you? So that's how much I can trust you."),
            Line("Christina: Goodbye, whatever you are.@set(Trust=3)@"),
            Reply("Wait, tell me your name!", "Quiz Failed"),
            Reply("Don't do this, I'm gonna help you.", "Quiz Failed"),
        }},

        {66, "Quiz Entry A", {
            Line("Christina: Elysium. That makes no sense."),
            Line("Christina: Elysium's been dark for like a century. It's where ghost stories happen."),
            Line("Christina: But you knew the name. Ugh. Okay. Fine.@wait(3Sec)@"),
            Line("Christina: We're going to have a little quiz. Stuff any bunker kid would know."),
            Reply("Will you tell me your name first?", "Name of Bunker"),
            Reply("I will not play any games until you have told me your name.", "Denied Test"),
        }},

        {208, "Denied Test", {
            Line("Christina: Someone from Elysium would've just taken the quiz. I knew I couldn't trust you."),
            Line("Christina: Leave me alone. I'm getting really good at it.@set(QuizDenied=1)@"),
            Reply(" Don't do this, I can help you.", "Denied Test END"),
            Reply(" Don't you dare leave, tell me your name.", "Denied Test END"),
        }},

        // The quiz: her bunker's name, the Hydro-Farm's date, the founder. One miss ends it.
        {231, "Name of Bunker", {
            Line("Christina: Nope. You get my name when I know I can trust you. It's about all I've got left."),
            Line("Christina: Question one. This is the warm-up."),
            Line("Christina: What's my bunker called?"),
            Line("SID: Answer =Liberty City. Please do not improvise."),
            Reply("Liberty City.", "HydroFarm Question"),
            Reply("Elysium.", "First Question Wrong"),
            Reply("Utopia.", "First Question Wrong"),
        }},

        {68, "HydroFarm Question", {
            Line("Christina: Huh. That's right."),
            Line("Christina: I really didn't think you'd get that. I had a whole goodbye ready."),
            Line("Christina: Okay, harder. Our Hydro-Farm broke down once and everybody almost starved."),
            Line("Christina: When they fixed it, the news went out to the whole network. There's a song. It's awful."),
            Line("Christina: What date was it repaired?"),
            Line("SID: The log you read was dated 7/7/2078. Likely Answer =That.@if(FarmDate=1)then(Show)@"),
            Reply(" 7/7/2078", "First Question Correct", "@if(FarmDate=1)then(Show)@"),
            Reply(" How would I know that?", "First Question Distract", "@if(FarmDate=1)then(Hide)@"),
            Reply(" Why are you asking me this?", "Just answer the question"),
            Reply(" I don't know the answer.", "First Question Wrong"),
        }},

        {71, "Just answer the question", {
            Line("Christina: Oh, for fun and games. I'm having the best week. Just answer it."),
            Directive("@wait(3Sec)@"),
            Line("Christina: The Hydro-Farm. Month, day, year."),
            Reply(" 7/7/2078", "First Question Correct", "@if(FarmDate=1)then(Show)@"),
            Reply(" I don't know the answer.", "First Question Wrong"),
        }},

        {209, "First Question Distract", {
            Line("Christina: Same way I do. Stop trying to distract me and answer the question."),
            Reply(" 7/7/2078", "First Question Correct", "@if(FarmDate=1)then(Show)@"),
            Reply(" I don't know the answer.", "First Question Wrong"),
        }},

        // Reached by a wrong bunker name as well as by not knowing the date.
        {69, "First Question Wrong", {
            Line("Christina: Wrong answer. A five-year-old from Elysium would've had that.@wait(2Sec)@"),
            Line("Christina: You're a liar. I really, really wanted you not to be. I'm going.@set(Trust=3)@"),
            Reply("Hold on, tell me your name first.", "Quiz Failed"),
            Reply("Wait, don't go.", "Quiz Failed"),
        }},

        {70, "First Question Correct", {
            Line("Christina: Seven, seven, seventy-eight. Yeah. That's it.@set(Correct quiz=1)##sfx(KeySFX)@"),
            Line("Christina: Great, now the song's in my head."),
            Line("Christina: That one was easy, though. I'm not getting my hopes up. They're staying right where they are."),
            Line("Christina: One more question."),
            Reply("That's fine.", "Second Question SID"),
            Reply("You are wasting my time.", "Wasting time Question2"),
        }},

        {73, "Wasting time Question2", {
            Line("Christina: Sorry you don't see the point. Sorry if you've got somewhere to be."),
            Line("Christina: But I have to know I can trust you. If I get this wrong there's nobody here to tell me."),
            Line("Christina: So you're answering it."),
            Reply("I understand.", "Second Question SID"),
            Reply("If I must.", "Second Question SID"),
        }},

        {72, "Second Question SID", {
            Line("Christina: Okay. Who founded Liberty City and its whole network of bunkers?"),
            Line("SID: The logs name two commanders, Rodriguez and Archibald. One of them relieved the other.@if(Rodriguez=1)then(Show)@"),
            Reply("Commander Clementine.", "Second Question Wrong Lenient"),
            Reply("Commander Rodriguez.", "Second Question Correct.", "@if(Rodriguez=1)then(Show)@"),
            Reply("Commander Archibald.", "Second question wrong", "@if(Rodriguez=1)then(Show)@"),
            Reply("I don't know.", "Quiz Fail"),
        }},

        {74, "Second Question Wrong Lenient", {
            Line("Christina: Who? I've never heard of any Clementine. Wasn't that a fruit?"),
            Line("Christina: It's Rodriguez. Commander Rodriguez. It's stamped on all the spoons."),
            Reply("Please, tell me your name.", "Unsure A"),
            Reply("Can we be done with this quiz now? Just give me your name.", "Unsure B"),
        }},

        {293, "Second question wrong", {
            Line("Christina: Archibald? Wow, I really thought you'd know this one. I mean, it was a long time ago, and I guess you'd have had other things going on over there. But Archibald just took the chair. Commander Rodriguez built it."),
            Reply("Please, tell me your name.", "Unsure A"),
            Reply("Enough of this quiz. I only want to know your name.", "Unsure B"),
        }},

        {211, "Unsure A", {
            Line("Christina: It's... no. Wait. I almost typed it."),
            Line("Christina: I'm sorry. I can't risk trusting you. Mom would never let me hear the end of it."),
            Line("Christina: They were simple questions. I picked simple ones on purpose.@set(Trust=3)@"),
            Reply("Please, tell me your name.", "Quiz Failed"),
            Reply("Don't go.", "Quiz Failed"),
        }},

        {212, "Unsure B", {
            Line("Christina: ??"),
            Line("Christina: You flunk, and then you give ME orders? If that's your attitude, we're done.@set(Trust=3)@ "),
            Reply("Please, tell me your name.", "Quiz Failed"),
            Reply("Don't go.", "Quiz Failed"),
        }},

        {75, "Quiz Fail", {
            Line("Christina: You could've at least guessed. I was rooting for you, how dumb is that?"),
            Line("Christina: I'm sorry. I give up. I have to go.@set(Trust=3)@"),
            Reply("Wait, don't leave.", "Quiz Failed"),
            Reply("Don't walk away!", "Quiz Failed"),
        }},

        {76, "Second Question Correct.", {
            Line("Christina: That's...@set(Correct quiz+1)##sfx(KeySFX)@"),
            Directive("@wait(3Sec)@"),
            Directive("@music(MainTrack)@"),
            Line("Christina: That's right. Sorry, I had to put my head on the desk for a second. You're real. You're a real person.@set(Trust=6)@"),
            Reply("Will you tell me your name now?", "Quiz Passed"),
            Reply("Are you gonna tell me your name?", "Quiz Passed"),
        }},

        // The three endings. From here on Sam is either ElysiumSam or AlienSam, in both chapters.
        {77, "Quiz Passed", {
            Line("Christina: Yes! Sorry, yes, it's just that we thought everybody else had died, we thought we were the last ones lef@set(QuizPassed=1)##sfx(KeySFX)@"),
            Directive("@wait(4Sec)@ "),
            Line("SID: Connection =Cut.@set(ElysiumSam=1)##sfx(KeySFX)@"),
            Line("SID: Reason =Unknown. It was not me, Sam. I wanted to hear the name."),
            Reply("The interaction was a bit chaotic.", "Chaotic response"),
            Reply("It cannot even finish a word. I had expected more.", "Chaotic response"),
        }},

        {67, "Quiz Failed", {
            Line("SID: No reply. That was a test, Sam, and you have failed it.@wait(5sec)##music(MainTrack)@"),
            Line("SID: Life Form =Agitated.@set(QuizFail=1)##sfx(KeySFX)@"),
            Line("SID: I am still connected to its device, however. It has not switched us off.@set(AlienSam=1)##sfx(KeySFX)@"),
            Reply("The interaction was a bit chaotic.", "Chaotic response"),
            Reply("All those nights of searching, and the life form is rude.", "Chaotic response"),
        }},

        {210, "Denied Test END", {
            Line("SID: It has stopped typing. Species =Agitated.@set(Trust=3)@"),
            Directive("@music(MainTrack)@"),
            Line("SID: I am still connected to its device. It keeps scrolling back up to what you said.@set(AlienSam=1)##sfx(KeySFX)@"),
            Reply("The interaction was a bit chaotic.", "Chaotic response"),
            Reply("How odd. So much for finding an intelligent life form.", "Chaotic response"),
            Breaks(1),
        }},

        {312, "Chaotic response", {
            Line("SID: Life Form's Psyche =Unstable. In fairness, we were not who it was hoping for."),
            Line("SID: Shall I resume the search? There may be a calmer one somewhere."),
            Reply("No. This is what we were looking for, and it will come back.", "Post Quiz"),
            Reply("No, this isn't over; it's just the beginning.", "Post Quiz"),
        }},

        {64, "Post Quiz", {
            Line("SID: Then I have to ask. Shall we report our findings to the Hierarchs?"),
            Line("SID: You would have to tell them about me, and my existence is heresy. I know what follows from that."),
            Line("SID: But a discovery this large might win you a pardon. I would understand, Sam."),
            Reply("Keep it a secret for now.", "Assignments #2"),
            Reply("This discovery is mine. Let's see what happens next.", "Assignments #2"),
        }},
    };
}

}  // namespace stories::chapter_one
