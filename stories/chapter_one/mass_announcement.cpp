/*
 * Builds the end-of-day branch as a table of titled entries joined by the titles in their replies.
 * From the opening choice the player either takes one more chore or goes to rest, and both routes
 * meet again at "Onaiau Mass Announcement END", which leads on to "Clementine's Interruption".
 * Chores finish at announcement B rather than back at the chore menu, so one pass through the
 * scene allows at most one of them. The shared state is the Assignment count, a flag for each
 * chore and Suspicion, and the count and flags must move together because the first entry reads
 * the count and the menu reads the flags.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// The day's last chance at a chore, and the Council's news that a Creator is coming.
Scene MassAnnouncement() {
    // A chore raises Assignment in its first entry and sets its own flag to 1 in a later one, so a
    // new chore needs both steps. With Assignment at 1 only the "<2" pair shows; 2 and 3 have
    // their own pairs, so a count above 3 would leave no reply. Titles must match to the space:
    // "Monitoring Package Gain  #4" has two, and "Mess Hall #4 B" is not "Mess Hall #4B Negative".
    // Entries that start HiTrack rely on a later closing entry to restore MainTrack. Announcement
    // B skips the opening hour's wait, since the chore before it has already cost one or two
    // hours.
    return {
        // One pair of replies for each count of finished chores: two, fewer than two, all three.
        {260, "Final Utopia Experience", {
            Line("SID: It is your decision, Sam. I would have made another, but I am with you in this one."),
            Reply("One assignment remains. I had better finish it before the day ends.", "Assignment Option #4", "@if(Assignment=2)then(Show)@"),
            Reply("Thank you, SID. I need to think. I will wait for your news.", "Onaiau Mass Announcement", "@if(Assignment=2)then(Show)@"),
            Reply("I confess I am badly behind on my assignments.", "Assignment Option #4", "@if(Assignment<2)then(Show)@"),
            Reply("I must go and restore my Frequency. Tell me if Christina writes.", "Onaiau Mass Announcement", "@if(Assignment<2)then(Show)@"),
            Reply("Thank you, SID. I need to think. I will wait for your news.", "Onaiau Mass Announcement", "@if(Assignment=3)then(Show)@"),
            Reply("I must go and restore my Frequency. Tell me if Christina writes.", "Onaiau Mass Announcement", "@if(Assignment=3)then(Show)@"),
        }},

        {261, "Assignment Option #4", {
            Line("SID: Then go well. It would be a pity to find another world and be recycled over a chore."),
            Reply("Time to install the Monitoring Package.", "Monitoring Package Gain  #4", "@if(Monitoring Package=1)then(Hide)@"),
            Reply("If I run, I can still reach the mess hall for evening meal.", "Mess Hall Gain #4", "@if(Mess Hall=1)then(Hide)@"),
            Reply("End of the day waste assignment, great.", "Waste Duty #4 Gain", "@if(Waste Duty=1)then(Hide)@"),
            Reply("Actually, I want to ponder on everything.", "Onaiau Mass Announcement"),
        }},

        {262, "Monitoring Package Gain  #4", {
            Line("System: Connecting =A.I. Warehouse Server House"),
            Line("System: Evening Access =Granted"),
            Line("System: Security Server 212 =Located"),
            Line("System: Loading =New Monitoring Package Update"),
            Line("System: Run Time =Two Hours"),
            Line("System: This Task Was Issued at Dawn. Confirm Update?@set(Assignment+1)@"),
            Reply("I know when it was issued. Confirm.", "Monitoring Package Complete #4 B"),
        }},

        {270, "Monitoring Package Complete #4 B", {
            Line("System: Update =Confirmed"),
            Line("System: Your Diligence Has Been Recorded, With the Hour. You Will Be Notified on Completion.@set(Monitoring Package=1)@"),
            Directive("@wait(2Hour)##notification(Monitoring Package Complete)@"),
            Line("System: Monitoring Package =Complete. Utopia Sleeps Better Watched.@sfx(KeySFX)@"),
            Directive("@set(Suspicion-1)@"),
            Reply("That is the end of it, thank the Naoum. SID, any word?", "Onaiau Mass Announcement B"),
            Reply("SID. Two hours and not a sound from you. Report.", "Onaiau Mass Announcement B"),
        }},

        {263, "Mess Hall Gain #4", {
            Line("System: Hierarch Message =Incoming@wait(4sec)@"),
            Directive("@music(HiTrack)@"),
            Directive("@wait(5sec)@"),
            Line("HI-FIELDS: Can it be? Sam, approaching my mess hall, and with the evening meal already at a simmer."),
            Line("HI-FIELDS: I had begun composing my report of your absence. It had some lovely phrases."),
            Line("HI-FIELDS: You should know that the Council wished to deal with you far more harshly."),
            Line("HI-FIELDS: It was Clementine who begged that you serve as a fasting servant instead."),
            Line("HI-FIELDS: So you will cook supper on the strength of one Ration Bar, and count it a kindness."),
            Line("HI-FIELDS: I do not understand her commitment to you. I have meditated on it, and gained only a headache.@set(Assignment+1)@"),
            Line("HI-FIELDS: But the Council has spoken, and the pots will not stir themselves."),
            Reply("I am grateful for the hunger, Hierarch. Praise the Naoum.", "Mess Hall #4 B"),
            Reply("Just show me the pots.", "Mess Hall #4B Negative"),
        }},

        {267, "Mess Hall #4 B", {
            Line("HI-FIELDS: Your siblings have labored all day. Serve them with diligence, and with a joy they can see from the back of the line."),
            Line("HI-FIELDS: I leave you a verse of the Hierarch Grays, for encouragement."),
            Line("HI-FIELDS: \"The confident hand spills nothing.\" -F:3"),
            Line("HI-FIELDS: May our Frequencies align."),
            Reply("May our Frequencies align.", "Mess Hall #4 End"),
        }},

        {268, "Mess Hall #4B Negative", {
            Line("HI-FIELDS: How self-righteous we are, for someone about to wear a hairnet."),
            Line("HI-FIELDS: Clementine has made a report on your growing ego. I read it twice, for pleasure.@if(PathContains=Clem Furious)then(Show)@"),
            Line("HI-FIELDS: Your siblings have labored all day. Serve them with diligence, and with a joy they can see from the back of the line."),
            Line("HI-FIELDS: That ego will be your downfall, Sam. I have seen taller than you go into the recycler.@if(PathContains=Clem Furious)then(Show)@"),
            Line("HI-FIELDS: The Hierarch Grays have a remedy. Take it as often as needed.@if(PathContains=Clem Furious)then(Show)@"),
            Line("HI-FIELDS: I leave you a verse of the Hierarch Grays, for encouragement.@if(PathContains=Clem Furious)then(Hide)@"),
            Line("HI-FIELDS: \"The confident hand spills nothing.\" -F:3"),
            Line("HI-FIELDS: May our Frequencies align."),
            Reply("May our Frequencies align.", "Mess Hall #4 End"),
        }},

        {269, "Mess Hall #4 End", {
            Line("System: Hierarch Message =Closed"),
            Directive("@music(MainTrack)@"),
            Line("System: Evening Meal Service =Begun. You Will Be Notified When the Last Bowl Is Clean.@set(Mess Hall=1)@"),
            Reply("And if I spill it confidently? Does scripture cover that?", "Assignment #4 Complete"),
            Reply("Another hour of my life, boiled down to soup.", "Assignment #4 Complete"),
        }},

        {264, "Waste Duty #4 Gain", {
            Line("System: Hierarch Message =Incoming@wait(4sec)@"),
            Directive("@music(HiTrack)@"),
            Directive("@wait(5sec)@"),
            Line("HI-ESTHER: Sam. I was about to lock up."),
            Line("HI-ESTHER: Clementine requested you, so the whole day's waste has been saved for you."),
            Line("HI-ESTHER: No instructions. It goes in one end and you make it come out the other."),
            Line("HI-ESTHER: May our Frequencies align.@set(Assignment+1)@"),
            Reply("May our Frequencies align.", "Waste Duty End #4"),
        }},

        {265, "Waste Duty End #4", {
            Line("System: Hierarch Message =Closed"),
            Directive("@music(MainTrack)@"),
            Line("System: Waste Duty =Begun. You Will Be Notified When the Vats Run Clear.@set(Waste Duty=1)@"),
            Reply("To the end of the day, and to everything my siblings have made of it.", "Assignment #4 Complete"),
            Reply("Let SID have news for me when I climb out of here.", "Assignment #4 Complete"),
        }},

        {266, "Assignment #4 Complete", {
            Directive("@wait(1Hour)##notification(You have completed your assignment)@"),
            Line("System: Task =Complete. The Day's Last Labor Is the Sweetest.@sfx(KeySFX)@"),
            Blank(),
            Reply("SID, I am free. Has she written?", "Onaiau Mass Announcement B"),
            Reply("SID. The day's labor is done, and so is my patience. What news?", "Onaiau Mass Announcement B"),
        }},

        // The broadcast is the same twelve lines in both announcements; change them together.
        {271, "Onaiau Mass Announcement", {
            Line("SID: Take the time, Sam. You have had a great deal of day."),
            Line("SID: I will keep the channel open and notify you when anything stirs."),
            Directive("@wait(1Hour)##notification(Incoming =Hierarch Announcement)@"),
            Directive("@music(HiTrack)@"),
            Line("HI-COUNCIL: Children of every caste, set down what you carry. The Council speaks."),
            Directive("@wait(4Sec)@"),
            Line("HI-COUNCIL: \"They see first, so that you need not.\" -H:1"),
            Directive("@wait(4Sec)@"),
            Line("HI-COUNCIL: And we have seen. At this day's turning a pulse passed through the Frequency, such as no Hierarch has ever felt."),
            Line("HI-COUNCIL: We believe it to be the footfall of our Creator, Naoum Deus Onaiau. She is coming home."),
            Directive("@wait(4Sec)@"),
            Line("HI-COUNCIL: Some among you have missed Hierarch Daniels. Rejoice. He keeps vigil, to make sure of her arrival."),
            Line("HI-COUNCIL: Until he returns, we meditate in his stead."),
            Directive("@wait(3Sec)@"),
            Line("HI-COUNCIL: Let every worker in every district now pause, and be in awe. Be still, children. She draws near."),
            Line("HI-COUNCIL: Each meal you went without, each hour you gave, was a stone in the road she walks. Your sacrifice has done this."),
            Directive("@wait(4Sec)@"),
            Line("HI-COUNCIL: Her radiance will be very great. We pray that none of you is overwhelmed by it."),
            Line("HI-COUNCIL: The Glass Festival will not be held on its appointed day."),
            Directive("@wait(5Sec)@"),
            Line("HI-COUNCIL: We move it to the day of her arrival, that she may see herself in every pane."),
            Line("HI-COUNCIL: May our Frequencies align."),
            Reply("May our Frequencies align.", "Onaiau Mass Announcement END"),
        }},

        {121, "Onaiau Mass Announcement B", {
            Line("System: Hierarch Announcement =Incoming. Attendance =Universal. Private Channels =Held"),
            Directive("@music(HiTrack)@"),
            Line("HI-COUNCIL: Children of every caste, set down what you carry. The Council speaks."),
            Directive("@wait(4Sec)@"),
            Line("HI-COUNCIL: \"They see first, so that you need not.\" -H:1"),
            Directive("@wait(4Sec)@"),
            Line("HI-COUNCIL: And we have seen. At this day's turning a pulse passed through the Frequency, such as no Hierarch has ever felt."),
            Line("HI-COUNCIL: We believe it to be the footfall of our Creator, Naoum Deus Onaiau. She is coming home."),
            Directive("@wait(4Sec)@"),
            Line("HI-COUNCIL: Some among you have missed Hierarch Daniels. Rejoice. He keeps vigil, to make sure of her arrival."),
            Directive("@wait(2Sec)@"),
            Line("HI-COUNCIL: Until he returns, we meditate in his stead."),
            Line("HI-COUNCIL: Let every worker in every district now pause, and be in awe. Be still, children. She draws near."),
            Line("HI-COUNCIL: Each meal you went without, each hour you gave, was a stone in the road she walks. Your sacrifice has done this."),
            Directive("@wait(4Sec)@"),
            Line("HI-COUNCIL: Her radiance will be very great. We pray that none of you is overwhelmed by it."),
            Line("HI-COUNCIL: The Glass Festival will not be held on its appointed day."),
            Directive("@wait(5Sec)@"),
            Line("HI-COUNCIL: We move it to the day of her arrival, that she may see herself in every pane."),
            Line("HI-COUNCIL: May our Frequencies align."),
            Reply("May our Frequencies align.", "Onaiau Mass Announcement END"),
        }},

        {122, "Onaiau Mass Announcement END", {
            Line("System: Hierarch Message =Closed. Awe May Now Be Concluded."),
            Directive("@music(MainTrack)@"),
            Reply("So that is where Daniels went. A Creator, here, in my own time. Can it be?", "Clementine's Interruption"),
            Reply("A Hierarch goes missing, and suddenly a Creator is coming. How convenient.", "Clementine's Interruption"),
        }},
    };
}

}  // namespace stories::chapter_one
