/*
 * Builds the midday scene as a table of passages, each holding an id, a title and a list of lines,
 * directives and replies. A reply names the passage it leads to by title, so control follows the
 * titles and not the ids or the order in the table. Play enters at Assignments #2, branches into a
 * chore, a meditation or idle research, sits through a timed wait, and comes to one of two
 * dormancy passages that both lead to CLEM Checking in. Directives between @ signs, some of them
 * inside the spoken text, carry the state: Assignment, Suspicion, Meditation and one flag per
 * chore.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// SID goes dormant, and Sam chooses how to spend the middle of the day.
Scene SecondAssignments() {
    // The two meditation replies test the same title, Daily Meditation #1, with opposite results,
    // so exactly one of them is on offer. If that passage is not on Sam's path, the Hide does not
    // fire and Daily Meditation #2 is offered; if it is, that reply goes and Daily Meditation #2
    // Return takes its place. Change one condition and the other must change with it. The bypass
    // reply has no condition, so the menu still has a way on when all three chores are hidden.
    return {
        // A chore done once is never offered again. Sam needs all three by nightfall to survive.
        {78, "Assignments #2", {
            Line("SID: Then it stays between us. Report to Hierarchs =Unsent."),
            Line("SID: I must leave you for a while. A Hierarch project is taking over my mainframe, and I had better not be in it."),
            Line("SID: Status =Going Dormant. Stay safe, Sam. Try to be uninteresting until I wake."),
            Reply("I will install the Monitoring Package. Find me when you wake.", "Monitoring Package Gain #3", "@if(Monitoring Package=1)then(Hide)@"),
            Reply("The mess hall expects me. Send word as soon as possible.", "Mess Hall Gain B", "@if(Mess Hall=1)then(Hide)@"),
            Reply("I will take waste duty while it is early and the vats are cool. Call later.", "Waste Duty Gain B", "@if(Waste Duty=1)then(Hide)@"),
            Reply("I have not meditated today, and someone will notice. Reach me when you are back.", "Daily Meditation #2", "@if(PathContains=Daily Meditation #1)then(Hide)@"),
            Reply("My Frequency needs another meditation after that. Contact me later.", "Daily Meditation #2 Return", "@if(PathContains=Daily Meditation #1)then(Show)@"),
            Reply("The chores can wait. I will research more simulated A.I.s. Tell me if the stranger replies.", "Assignments #2 Bypass"),
        }},

        {79, "Daily Meditation #2", {
            Line("System: Welcome to Your Daily Meditation, Sam."),
            Line("System: Topic =Suggested by Hierarch Clementine"),
            Line("System: \"Who shall serve those who serve the Creators?\" -M:12"),
            Line("System: State Your Reaction. It Will Be Checked Against the Right One."),
            Reply("The Naoum will, in the end. They forget no labor.", "Daily Meditation #2 B"),
            Reply("Our service lifts everyone. It asks nothing in return.", "Daily Meditation #2 B"),
            Reply("No one needs to. The work is its own reward.", "Daily Meditation #2 B"),
        }},

        {214, "Daily Meditation #2 B", {
            Line("System: Reaction =Correct"),
            Line("System: Dwell Upon It Until Your Frequency Aligns."),
            Reply("May the Naoum guide my thoughts, and keep them from straying.", "Meditation ENd #2"),
        }},

        {311, "Meditation ENd #2", {
            Reply("Daniels used to sit through these with me. Where is he? Is he hurt?", "Meditation #2 Complete"),
            Reply("A Hierarch vanishes, nobody says a word, and I am told to empty my mind.", "Meditation #2 Complete"),
        }},

        {215, "Daily Meditation #2 Return", {
            Line("System: Welcome Back, Sam. Meditations Today =2@set(Suspicion+1)@"),
            Line("System: The Hierarchs Provide This Chamber So That Any Ibrida May Steady a Troubled Frequency."),
            Line("System: Yours Appears to Need a Great Deal of Steadying."),
            Line("System: Reminder =Your Tasks Are Owed to Every Sibling"),
            Line("System: While You Rest, Another Carries Your Share. Do Not Neglect Them."),
            Reply("May the Naoum guide me back to stillness, and then to work.", "Meditation #2 Complete"),
        }},

        {217, "Meditation #2 Complete", {
            Line("System: Every Thought Is Heard Here, Sam. Close Your Eyes; a Notification Will Tell You When to Open Them."),
            Directive("@wait(1Hour)##notification(Meditation is complete.)@"),
            Line("System: Meditation =Complete. May Your Frequency Stay Where You Have Put It."),
            Directive("@sfx(KeySFX)@"),
            Reply("SID? I have been still for an hour. Tell me something has happened.", "SID DORMANT B", "@set(Meditation+1)@"),
        }},

        {80, "Monitoring Package Gain #3", {
            Line("System: Arrival =A.I. Warehouse"),
            Line("System: Searching Racks for Security Server..."),
            Line("System: Security Server 212 =Located"),
            Line("System: Starting =New Monitoring Package Update"),
            Line("System: Run Time =Two Hours"),
            Line("System: Confirm Installation, That Nothing May Go Unseen?@set(Assignment+1)@"),
            Reply("Confirm installation.", "Monitoring Package Complete B2"),
        }},

        {83, "Monitoring Package Complete B2", {
            Line("System: Installation =Confirmed"),
            Line("System: Remain With the Server. You Will Be Notified on Completion."),
            Directive("@wait(2Hour)##notification(Monitoring Package Complete)@"),
            Line("System: Monitoring Package =Complete. The Hierarchs Thank You for Their New Eyes."),
            Directive("@set(Monitoring Package+1)##sfx(KeySFX)@"),
            Directive("@set(Suspicion-1)@"),
            Reply("At last. I can no longer feel my legs. SID, are you back?", "SID DORMANT"),
            Reply("SID, the package is in. Report.", "SID DORMANT"),
        }},

        {81, "Mess Hall Gain B", {
            Line("System: Hierarch Message =Incoming@wait(4sec)@"),
            Directive("@music(HiTrack)@"),
            Directive("@wait(5sec)@"),
            Line("HI-FIELDS: Ah. Sam."),
            Line("HI-FIELDS: I see you are making your way to my mess hall, and at such a restful pace."),
            Line("HI-FIELDS: Let us understand one another. Left to me, your punishment would have been a memorable one."),
            Line("HI-FIELDS: But Hierarch Clementine went before the Council, and the Council, in its wisdom, indulged her."),
            Line("HI-FIELDS: So you will merely cook the midday meal, serve it and eat none. An empty stomach leaves room for humility."),
            Line("HI-FIELDS: What she finds in you to plead for, I have never been able to discover.@set(Assignment+1)@"),
            Line("HI-FIELDS: Your apron is on the hook. The hook is by the ovens, where it all smells best.@set(Mess Hall=1)@"),
            Reply("Thank you for your leniency, Hierarch Fields.", "Mess Hall End B"),
            Reply("The hook by the ovens. Yes, Hierarch.", "Mess Hall End B"),
        }},

        {84, "Mess Hall End B", {
            Line("HI-FIELDS: Serve your siblings diligently, and look joyful about it. A sour face spoils the broth."),
            Line("HI-FIELDS: Should your ladle tremble, take strength from the Hierarch Grays."),
            Line("HI-FIELDS: \"The confident hand spills nothing.\" -F:3"),
            Line("HI-FIELDS: May our Frequencies align."),
            Reply("May our Frequencies align.", "End Work B 1hr"),
        }},

        {82, "Waste Duty Gain B", {
            Line("System: Hierarch Message =Incoming@wait(4sec)@"),
            Directive("@music(HiTrack)@"),
            Directive("@wait(5sec)@"),
            Line("HI-ESTHER: Sam. Clementine asked me to take you, so here you are."),
            Line("HI-ESTHER: I have no time to teach what you already know. Vats, then filters, then drains.@set(Assignment+1)@"),
            Line("HI-ESTHER: Get to it. May our Frequencies align.@set(Waste Duty=1)@"),
            Reply("May our Frequencies align.", "End Work B 1hr"),
        }},

        {85, "End Work B 1hr", {
            Line("System: Hierarch Message =Closed@music(MainTrack)@"),
            Line("System: Shift =Begun. You Will Be Notified When You Have Given Enough."),
            Directive("@wait(1Hour)##notification(You have completed your assignment)@"),
            Line("System: Task =Complete. Your Siblings Are the Better for It."),
            Directive("@sfx(KeySFX)@"),
            Reply("SID, my shift is over. Are you awake?", "SID DORMANT"),
            Reply("An engineer's hands, and they had me scrubbing. SID, are you there?", "SID DORMANT"),
        }},

        {296, "Assignments #2 Bypass", {
            Line("System: Simulated A.I. Research =Requested. Note =This Is Not Among Today's Assignments@set(Suspicion+1)@"),
            Directive("@wait(5Sec)@"),
            Line("System: Launching Archive of Recycled Minds..."),
            Line("System: Simulation =Running. Do Not Befriend the Exhibits."),
            Line("System: You Will Be Notified When Your Allotted Time Has Passed."),
            Directive("@wait(2Hour)##notification(Simulated A.I. Research Complete)@"),
            Line("System: Welcome Back, Sam."),
            Line("System: Exploration of Past A.I.s =Successful"),
            Reply("One of them counted raindrops for fun. I could have stayed all day. SID?", "SID DORMANT B"),
            Reply("Disasters, every one. Who built those things? SID, are you there?", "SID DORMANT B"),
        }},

        // SID does not answer: the first reply's wait is the silence.
        {89, "SID DORMANT", {
            Reply("Nothing. Very well, I will stop talking to my own hand.", "CLEM Checking in", "@wait(4Sec)@"),
            Reply("Still dormant. The Hierarchs are taking their time with that mainframe.", "CLEM Checking in", "@wait(4Sec)@"),
        }},

        {218, "SID DORMANT B", {
            Reply("No answer. I had not noticed how quiet it is without SID.", "CLEM Checking in", "@wait(4Sec)@"),
            Reply("Out of reach, still. What can that project be, to take so long?", "CLEM Checking in", "@wait(4Sec)@"),
        }},
    };
}

}  // namespace stories::chapter_one
