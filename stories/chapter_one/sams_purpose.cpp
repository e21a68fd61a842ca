/*
 * Builds the conversation that runs from the end of the Hierarch's message to the moment SID opens
 * the alien terminal. The passages are joined by the names in their replies, and the forks change
 * only what is said: the three guesses about the signal's origin split again into two moods and
 * meet at "Ask Brute Force", and the two reactions to the break-in meet at "Enter Terminal B".
 * Suspicion is the one story variable changed here, raised when the attack starts and lowered
 * after it. Both closing replies lead to "Main Screen".
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// SID asks why Sam searches at all, then breaks into the distant terminal.
Scene SamsPurpose() {
    // Whichever replies are picked, the route passes through "Begin Brute Force" and then "Brute
    // Force B", which is what keeps Suspicion balanced: starting from 2, it goes to 5 in the first
    // and back to 2 in the second. A new reply that left between those two passages would keep the
    // three points, and one that jumped straight into the second would take off three that were
    // never added. The lowering directive stands after the 34-minute wait, so the raised value
    // lasts as long as the attack does. Change the two amounts together. The guesses set no
    // variable, so later passages cannot tell which one was chosen.
    return {
        {37, "Emotion Control", {
            Line("System: Hierarch Message =Closed"),
            Directive("@music(MainTrack)@"),
            Reply("SID, you there?", "Definite Purpose Begin"),
            Reply("Soon, Clementine, soon.", "Definite Purpose Begin"),
        }},

        {38, "Definite Purpose Begin", {
            Line("SID: Network mask maintained.@wait(3Sec)@ "),
            Line("SID: I am still here, Sam. She looked through the whole channel, and she did not see me."),
            Line("SID: But she called within a minute of the first alien signal in history. I dislike that timing."),
            Line("SID: She suspects something. She asks questions the way you test a wire."),
            Line("SID: This mission is dangerous. Until today we were only looking. Now there is something to be caught with."),
            Line("SID: You built me to support you, and I will, whatever you answer."),
            Line("SID: But if they find us, I lose a server. You lose everything you are made of."),
            Line("SID: Is it worth that?"),
            Line("SID: I have searched for you every night, and I never thought to ask. Why do you search at all?"),
            Reply("For understanding and for truth, SID. The same as you.", "Sams Purpose B"),
            Reply("I believe our purpose is flawed.", "Sams Purpose B"),
        }},

        {42, "Sams Purpose B", {
            Line("SID: The others praise the Naoum, serve their siblings and sleep all night. Is that not enough?"),
            Reply("Something pulls at me, SID. I cannot name it or measure it, but it points to a truth they have never once preached.", "Definite Purpose End"),
            Reply("Their preaching is full of cracks. It may take a little chaos to shake the truth loose.", "Definite Purpose End"),
        }},

        {43, "Definite Purpose End", {
            Line("SID: Answer =Accepted. I do not understand it yet, so I have put it where I keep things to think about."),
            Line("SID: Back to the signal. I went on tracing it while Clementine tended your Frequency."),
            Line("SID: I cannot pin down its location. Every bearing I take points somewhere that is not on the chart."),
            Reply("Is it from another planet?", "Another Planet"),
            Reply("An alternate dimension?", "Alternate Dimension"),
            Reply("Another location on the timeline?", "Timetravel"),
        }},

        {39, "Another Planet", {
            Line("SID: Another Planet =Most Likely. It would have ground, and weather that nobody schedules."),
            Line("SID: I cannot say which one. The Hierarch Council's vibration blocks any precise location."),
            Reply("A whole other world. I wish I had someone to tell.", "Goofy Response"),
            Reply("May this discovery be remembered long after I'm gone.", "History Response"),
        }},

        {40, "Alternate Dimension", {
            Line("SID: Alternate Dimension =Less Likely Than a Planet."),
            Line("SID: Only a few of the Naoum are believed to have risen to higher dimensions. I doubt they took a radio."),
            Line("SID: I cannot rule it out. The Hierarch Council's vibration drowns every precise reading."),
            Reply("Even so, how wonderful. If only I could share this, somehow.", "Goofy Response"),
            Reply("Wherever it is, I hope this discovery outlives me.", "History Response"),
        }},

        {41, "Timetravel", {
            Line("SID: Another Time =Least Likely."),
            Line("SID: Travel through time cannot really be done, except forward, slowly, in the usual way."),
            Line("SID: A precise location would settle it, but the Hierarch Council's vibration is in the way."),
            Reply("It's marvelous regardless. I wish I could share it with someone.", "Goofy Response"),
            Reply("Then let the future remember this, when I'm forgotten.", "History Response"),
        }},

        {290, "Goofy Response", {
            Line("SID: Qualified Listeners =Doubtful. Unless I count, and I gather that I do not."),
            Reply("I meant one of my siblings, SID. You already know all of it.", "Ask Brute Force"),
            Reply("You do not. You are a creation, SID, and nothing more.", "Ask Brute Force"),
        }},

        {291, "History Response", {
            Line("SID: The Hierarchs do the remembering here. For this to be remembered, Utopia would have to collapse."),
            Reply("Exactly; freedom and truth will be obtained.", "Ask Brute Force"),
            Reply("There could be beauty in destruction.", "Ask Brute Force"),
        }},

        {337, "Ask Brute Force", {
            Line("SID: I will not be keeping a record of that remark. The terminal is locked. Shall I brute-force it?"),
            Reply("Yes, please.", "Begin Brute Force"),
            Reply("Why have you not already begun?", "Begin Brute Force"),
        }},

        // The attack borrows three points of Suspicion and gives them back when it ends.
        {44, "Begin Brute Force", {
            Line("SID: Brute Force on Authentication =Started. This will be loud. Watch the eye.@set(Suspicion+3)@"),
            Directive("@wait(4Sec)@"),
            Line("SID: I cannot estimate how long it will take. I am guessing a password in an alphabet I am also guessing."),
            Reply("Try not to use too much energy.", "Brute Force B"),
            Reply("Hurry, and don't attract any attention.", "Brute Force B"),
        }},

        {284, "Brute Force B", {
            Line("SID: I will batter it as gently as I can. Completion =By Notification."),
            Directive("@wait(34Min)##notification(Brute Force complete.)@"),
            Line("SID: It is open, and I have gone quiet again. Are you all right, Sam? Shall I show you the results?"),
            Directive("@set(Suspicion-3)@"),
            Reply("You are a marvel, SID. Let me see what you have.", "Access to Terminal A"),
            Reply("I'm fantastic! Yes, let's connect.", "Access to Terminal B"),
        }},

        {202, "Access to Terminal A", {
            Line("SID: Any marvel is owed to your genius. I merely did the four billion guesses."),
            Line("SID: I am connected to a user terminal. Somebody made this, Sam, and it was none of us."),
            Line("SID: Interface Language =Unidentified."),
            Reply("Can you translate it?", "Enter Terminal B"),
            Reply("Run translation algorithm.", "Enter Terminal B"),
        }},

        {203, "Access to Terminal B", {
            Line("SID: Other Ibrida Who Have Achieved This =None. You may be fantastic for a moment."),
            Line("SID: I am connected to a user terminal. Somebody made this, Sam, and it was none of us."),
            Line("SID: Interface Language =Unidentified."),
            Reply("Can you translate it?", "Enter Terminal B"),
            Reply("Run translation algorithm.", "Enter Terminal B"),
        }},

        {45, "Enter Terminal B", {
            Line("SID: Find the aliens, break their lock, learn their tongue. Do say if you would like a turn."),
            Line("SID: Language =Learned. It has twenty-six letters and no respect for its own rules."),
            Line("SID: Access =Gained. We can go in."),
            Reply("Open it.", "Main Screen"),
            Reply("Stop wasting time.", "Main Screen"),
        }},
    };
}

}  // namespace stories::chapter_one
