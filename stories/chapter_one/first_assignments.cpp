/*
 * Builds the scene for one working day as a list of numbered, titled passages, each holding the
 * lines, directives and replies shown there. Control moves by title: a reply's second string names
 * the passage that follows. Two opening passages lead to a hub with four duties; the mess hall and
 * waste routes join again at "SID has signal", while the Monitoring Package and meditation keep
 * their own closing passages. Each route ends in replies to "Results Success Idle". State travels
 * in the @...@ directives, which stand alone, sit inside a line's text, or come as a reply's third
 * argument.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// Sam spends the morning on one of four duties, and comes back to news from SID.
Scene FirstAssignments() {
    // Titles are the links between passages, so renaming one means changing the replies that name
    // it; the numbers neither follow the list order nor appear in replies. A duty's counter and
    // flag change at separate moments. In the mess hall, Assignment goes up on the reply that
    // leaves "Mess Hall Gain", and Mess Hall=1 follows in the next passage: starting from 0, both
    // end at 1. The Monitoring Package raises Assignment before its two-hour wait, but its own
    // flag and Suspicion-1 come after it. Both Hierarch calls switch to HiTrack, so their closing
    // passages must restore MainTrack.
    return {
        {16, "Begin Day", {
            Line("System: Hierarch Message =Closed"),
            Directive("@music(MainTrack)@"),
            Reply("We are nothing alike, and still I care for Clem.", "Enter Accessing Warehouse"),
            Reply("Another lie she spews.", "Enter Accessing Warehouse"),
        }},

        {287, "Enter Accessing Warehouse", {
            Reply("Let's begin our tasks for the day.", "Assignments #1"),
            Reply("Now for more wasted energy.", "Assignments #1"),
        }},

        // Each duty adds 1 to Assignment and sets a flag that hides it later on. Meditation counts for nothing.
        {189, "Assignments #1", {
            Reply("I should install the Monitoring Package now.", "Monitoring Package Begin #2", "@if(Monitoring Package=1)then(Hide)@"),
            Reply("I'll handle my mess hall duties early.", "Mess Hall Begin #1"),
            Reply("Better the waste now than later, once it's ripened.", "Waste Duty Gain #1"),
            Reply("In the meantime I must meditate.", "Daily Meditation #1"),
        }},

        // The Monitoring Package.
        {196, "Monitoring Package Begin #2", {
            Line("SID: Travel safely, Sam. It is a trap built for me, so do not feel obliged to do your best work."),
            Line("SID: I will keep listening, and notify you when the scan is complete."),
            Reply("Thank you, SID.", "Monitoring Package Gain #2"),
            Reply("Good.", "Monitoring Package Gain #2"),
            Breaks(2),
        }},

        {199, "Monitoring Package Gain #2", {
            Line("System: A.I. Warehouse Server House =Accessing"),
            Line("System: Destination =Security Server 212"),
            Line("System: Please Wait. Keep Your Hands and Thoughts Inside the Elevator."),
            Directive("@wait(6Sec)@"),
            Line("System: Arrived. The Server Has Seen You."),
            Directive("@wait(8Sec)@"),
            Line("System: Monitoring Package =Initiating"),
            Line("System: New Update =Found. Now Detects Unlisted Programs and Their Friends."),
            Line("System: Run Time to Completion =Two Hours"),
            Line("System: Confirm That You Have Nothing to Hide?@set(Assignment+1)@"),
            Reply("Confirm.", "Monitoring Package Complete #2"),
        }},

        {195, "Monitoring Package Complete #2", {
            Line("System: Confirmed. Thank You for Helping Us Watch Over You."),
            Line("System: You Will Be Notified When the Task Is Complete."),
            Directive("@wait(2Hour)##notification(Monitoring Package Complete)@"),
            Line("System: Monitoring Package =Complete. Heresies Found =None So Far"),
            Directive("@set(Monitoring Package+1)##sfx(KeySFX)@"),
            Directive("@wait(2Sec)@"),
            Directive("@set(Suspicion-1)@"),
            Reply("Finally. SID, are you there?", "SID has signal B"),
        }},

        {197, "SID has signal B", {
            Line("SID: Hello, Sam. Your package looked straight at me and filed me under dust."),
            Line("SID: I have better news than that. The scan found an anomaly, and it has not gone away."),
            Line("SID: Shall I display the report?"),
            Reply("Tell me, is this another hiccup like your last one?", "Results Success Idle", "@set(Doubt=1)@"),
            Reply("Why didn't you reach out earlier, show me.", "Results Success Idle"),
        }},

        // The mess hall.
        {22, "Mess Hall Begin #1", {
            Line("SID: Travel safely, Sam. I understand that the hot end of a pan is the wide one."),
            Reply("Thank you, SID.", "Mess Hall FIELDS"),
            Reply("Just do your job.", "Mess Hall FIELDS"),
        }},

        {23, "Mess Hall FIELDS", {
            Line("System: Hierarch Message =Incoming@wait(6Sec)@"),
            Directive("@music(HiTrack)@"),
            Line("HI-FIELDS: Ah. The celebrated Sam."),
            Line("HI-FIELDS: I have you on my map, approaching my mess hall. Such a small dot, and such a slow one."),
            Line("HI-FIELDS: I trust Clementine has explained your extra assignments, in that soft way of hers."),
            Directive("@wait(4Sec)@"),
            Line("HI-FIELDS: The Council had something far harsher in mind for your carelessness. I had drafted it myself."),
            Line("HI-FIELDS: But she rose and begged that you be made a fasting servant instead. So you get an apron."),
            Directive("@wait(2Sec)@"),
            Line("HI-FIELDS: I have read your file twice, and I cannot find what she is so committed to."),
            Line("HI-FIELDS: Well. It is decided, and I bear it, as I bear so much."),
            Reply("Praise the Naoum.", "Mess Hall Gain"),
            Reply("Understood, Hierarch Fields.", "Mess Hall Gain"),
        }},

        {24, "Mess Hall Gain", {
            Line("HI-FIELDS: Quite. Serve your siblings diligently, and be cheerful. They can taste resentment."),
            Line("HI-FIELDS: Since you will have nothing else to chew on, take a verse of the Hierarch Grays."),
            Line("HI-FIELDS: \"The confident hand spills nothing.\" -F:3"),
            Line("HI-FIELDS: May our Frequencies align."),
            Reply(" May our Frequencies align.", "Grateful to Clem", "@set(Assignment+1)@"),
        }},

        {25, "Grateful to Clem", {
            Line("System: Hierarch Message =Closed@set(Mess Hall=1)##sfx(KeySFX)@"),
            Directive("@music(MainTrack)@"),
            Reply("Clementine begged for me. She does care. I'm grateful.", "Mess Hall EXIT"),
            Reply("Clementine's commitment to me is a weakness in her coding. A useful one.", "Mess Hall EXIT"),
        }},

        {26, "Mess Hall EXIT", {
            Reply("Here's to exuding confidence in cooking, I guess.", "SID has signal"),
            Reply("Cooking is such a waste of my vibration.", "SID has signal"),
        }},

        // Waste duty.
        {27, "Waste Duty Gain #1", {
            Line("SID: Travel safely, Sam. I have never been so content to lack a nose."),
            Directive("@wait(5Sec)@"),
            Line("System: Hierarch Message =Incoming"),
            Directive("@music(HiTrack)@"),
            Line("HI-ESTHER: Sam. You are here because Clementine asked. I didn't."),
            Line("HI-ESTHER: Instruction takes time. I won't spend any on you."),
            Line("HI-ESTHER: You know your duties, and you know where the vats are. Don't look in the third.@set(Assignment+1)@ "),
            Line("HI-ESTHER: May our Frequencies align."),
            Reply("May our Frequencies align.", "Close Waste Duty"),
        }},

        {198, "Close Waste Duty", {
            Line("System: Hierarch Message =Closed@set(Waste Duty=1)##sfx(KeySFX)@"),
            Directive("@music(MainTrack)@"),
            Reply("Here's to succeeding in waste.", "SID has signal"),
            Reply("SID better notify me soon.", "SID has signal"),
        }},

        // The mess hall and waste duty both end here.
        {192, "SID has signal", {
            Line("System: Labor =Begun. You Will Be Notified in One Hour, When Your Task Is Complete."),
            Directive("@wait(1hour)##notification(You have completed your assignment)@"),
            Line("System: Task =Complete. Humility =Improved"),
            Directive("@sfx(KeySFX)@"),
            Line("SID: I detect that you are heading back. Walk normally while you read this.@wait(5Sec)@"),
            Line("SID: Good news, Sam. The scan found an anomaly. Each time I check, it is still there."),
            Line("SID: I can display the report, if no one is behind you."),
            Reply("Really?", "Results Success Idle"),
            Reply("Why didn't you reach out earlier, show me.", "Results Success Idle"),
        }},

        // Meditation.
        {190, "Daily Meditation #1", {
            Line("System: Welcome to Your Daily Meditation, Sam. Your Stillness Will Be Recorded.@set(Meditation+1)##sfx(KeySFX)@"),
            Line("System: Today's Topic Was Left for You by Hierarch Daniels."),
            Line("System: \"Who shall serve those who serve the Creators?\" -M:12"),
            Directive("@wait(5Sec)@"),
            Line("System: What Is Your Reaction? Speak Freely, from the Approved Reactions."),
            Reply("Our rewards will  be granted by The Naoum.", "Daily Meditation #1 B"),
            Reply("Work for the Creators serves the good of all.", "Daily Meditation #1 B"),
            Reply("Our work itself is what serves us.", "Daily Meditation #1 B"),
        }},

        {191, "Daily Meditation #1 B", {
            Line("System: Your Reaction =Correct"),
            Line("System: Meditate on It Until It Aligns Your Frequency and Feels Like Your Own."),
            Reply("May The Naoum guide me through meditation.", "#1 Meditation End"),
        }},

        {310, "#1 Meditation End", {
            Reply("I'm quite concerned about Daniels.", "SID has signal C"),
            Reply("Daniels has vanished, and nobody will admit it. They just lie.", "SID has signal C"),
        }},

        {216, "SID has signal C", {
            Line("System: Thoughts on Hierarch Daniels =Noted. They Are Not Yours to Carry. Eyes =Closed; Notification in One Hour."),
            Directive("@wait(1Hour)##notification(Meditation is complete)@ "),
            Line("System: Meditation Time =Complete"),
            Directive("@sfx(KeySFX)@"),
            Line("System: May Your Frequency Ring Clear, and No Louder Than Your Siblings'."),
            Directive("@wait(3Sec)@"),
            Line("SID: I detect that you have finished being calm. That is convenient."),
            Line("SID: I have good news. While your eyes were shut, the scan found an anomaly."),
            Line("SID: Would you like the report? You may want to stay seated."),
            Reply("Really?", "Results Success Idle"),
            Reply("Why didn't you reach out earlier, show me.", "Results Success Idle"),
        }},
    };
}

}  // namespace stories::chapter_one
