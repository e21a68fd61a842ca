/*
 * Builds the afternoon scene as one literal table of titled passages, linked by the titles in
 * their replies. Clementine's call comes first and branches on the number of chores counted so
 * far; her scolding raises Suspicion, and play then moves to the chore menu or to SID. A chosen
 * chore raises Assignment, sets its own flag to 1, and ends with SID speaking. Whether Sam works
 * or refuses, the scene leaves through "Encounter 2-Begin". Assignment, Suspicion, the three chore
 * flags and the path taken are the shared state, read and written by commands held in the text.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// Clementine looks in on Sam's progress, SID wakes, and a third chore is on offer.
Scene ThirdAssignments() {
    // "CLEM Checking in" repeats nearly the same two replies for three bands of Assignment,
    // because the target of a reply is fixed and only its visibility can depend on state. A count
    // of 0 or 1 leads to "Clem Furious", 2 to "Clem Upset" and 3 to "Task Complete". The bands
    // must not overlap, or Sam would see the same words twice with different results. They end at
    // 3: a count of 4 would match no reply and leave nothing to choose.
    return {
        // Sam sees two replies whatever the count of finished chores; the count decides her mood.
        {86, "CLEM Checking in", {
            Line("System: Hierarch Message =Incoming@wait(3Sec)@"),
            Directive("@music(HiTrack)@"),
            Directive("@wait(4sec)@"),
            Line("HI-CLEM: Hello, Sam. Your heart has had a busy day on my desk. I thought I would look in on the rest of you."),
            Line("HI-CLEM: Are you well, dear? Are you in tune with the Frequency?"),
            Reply("All is well, Hierarch Clementine. A fine day. And you?", "Clem Furious", "@if(Assignment<2)then(Show)@"),
            Reply("Of course I am. Has someone said otherwise?", "Clem Furious", "@if(Assignment<2)then(Show)@"),
            Reply("All is well, Hierarch Clementine. A fine day. And you?", "Clem Upset", "@if(Assignment=2)then(Show)@"),
            Reply("Of course I am. Has someone said otherwise?", "Clem Upset", "@if(Assignment=2)then(Show)@"),
            Reply("All is well, Hierarch Clementine. A fine day. And you?", "Task Complete", "@if(Assignment=3)then(Show)@"),
            Reply("Of course I am.", "Task Complete", "@if(Assignment=3)then(Show)@"),
        }},

        {219, "Clem Furious", {
            Line("HI-CLEM: How pleased your ego is with itself today. And here I sit with your tasks before me, undone."),
            Line("HI-CLEM: One loose string can sour the whole chord. I am afraid you are becoming a danger to your siblings."),
            Line("HI-CLEM: Must I remind you how disobedience is punished, Sam? Must I show you where ego leads?"),
            Reply("I finished the main assignment, Clementine. Surely that counts.", "Clem Furious - Ego B", "@if(Monitoring Package=1)then(Show)@"),
            Reply("No, Hierarch. I remember.", "Clem Furious Ego"),
            Reply("Come now, Clementine. The day is not over, and what remains can still be done.", "Clem Furious - Ego B"),
        }},

        {90, "Clem Furious Ego", {
            Line("HI-CLEM: Then remember this with it. There is one road to alignment and to the Naoum's glory: service to your siblings."),
            Line("HI-CLEM: Every assignment will be done by the end of this day, or what follows will make you long for the vats."),
            Line("HI-CLEM: Have you understood me, Sam? I will not ask a third time today."),
            Reply("Every word, Hierarch Clementine. It will be done.", "Clem Furious End", "@set(Suspicion+2)@"),
            Reply("I understood it this morning. It has not grown any harder.", "Clem Furious End", "@set(Suspicion+3)@"),
        }},

        {91, "Clem Furious - Ego B", {
            Line("HI-CLEM: You will NOT speak to me as though we stood on the same step.@music(FearTrack)@"),
            Directive("@wait(4Sec)@"),
            Line("HI-CLEM: I have carried excuses to the Council for you until my arms ached. I will not take one more."),
            Line("HI-CLEM: Service is the stone we grind the ego on, Sam. Yours will be ground until nothing is left of it."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: Finish every assignment by the end of this day, or I will choose a punishment you cannot work off."),
            Line("HI-CLEM: Tell me that you have heard me."),
            Reply("Every word, Hierarch Clementine. It will be done.", "Clem Furious End", "@set(Suspicion+2)@"),
            Reply("I understood it this morning. It has not grown any harder.", "Clem Furious End", "@set(Suspicion+3)@"),
        }},

        {222, "Clem Furious End", {
            Line("HI-CLEM: May our Frequencies align."),
            Reply("May our Frequencies align.", "END CLEM Furious"),
        }},

        {325, "END CLEM Furious", {
            Directive("@wait(3Sec)@"),
            Line("System: Hierarch Message =Closed"),
            Directive("@music(MainTrack)@"),
            Reply("I will do her chores. The truth is no use to me if I am recycled first.", "Assignments #3"),
            Reply("I have found life beyond Utopia, and she wants chores done. What a waste of time.", "Assignment or SID Check in"),
        }},

        {87, "Clem Upset", {
            Line("HI-CLEM: I wish I could simply be glad to hear it. You have put me in a difficult position, Sam."),
            Line("HI-CLEM: I promised the Council you would finish today's tasks. Half the afternoon is gone, and I am still waiting."),
            Line("HI-CLEM: You have only seen the recycler from outside. Must I remind you how disobedience is punished?"),
            Reply("I finished the main assignment, Clementine. Surely that counts.", "Clem Upset C", "@if(Monitoring Package=1)then(Show)@"),
            Reply("No, Hierarch. I remember.", "Clem Upset B"),
            Reply("Come now, Clementine. In practice there is only one assignment left.", "Clem Upset C"),
        }},

        {220, "Clem Upset B", {
            Line("HI-CLEM: I am glad. Serving your siblings is the right path, and I only stand at its edge to keep you from falling."),
            Line("HI-CLEM: But if any assignment is left at the day's end, the next punishment will be harsher, and I will sign it."),
            Line("HI-CLEM: Is that quite clear, dear? All of it?"),
            Reply("Every word, Hierarch Clementine. It will be done.", "Clem Cares Closes Out B", "@set(Suspicion+1)@"),
            Reply("I understood it this morning. It has not grown any harder.", "Clem Cares Closes Out B", "@set(Suspicion+2)@"),
        }},

        {221, "Clem Upset C", {
            Line("HI-CLEM: A bowl that is nearly whole still leaks, Sam. Bring me no excuses."),
            Line("HI-CLEM: Finish every assignment before the day is out. The next punishment is harsher, and Fields has asked to choose it."),
            Line("HI-CLEM: Do you understand me? I cannot put it any more gently."),
            Reply("Every word, Hierarch Clementine. It will be done.", "Clem Cares Closes Out B", "@set(Suspicion+1)@"),
            Reply("I understood it this morning. It has not grown any harder.", "Clem Cares Closes Out B", "@set(Suspicion+2)@"),
        }},

        {223, "Clem Cares Closes Out B", {
            Line("HI-CLEM: Oh, Sam. I take no pleasure in this voice. I keep it only for the ones I care about."),
            Line("HI-CLEM: The Naoum blessed us when they made you, even on the days you labor to hide it."),
            Line("HI-CLEM: May our Frequencies align."),
            Reply("May our Frequencies align.", "Reaction to Clem B"),
        }},

        {224, "Reaction to Clem B", {
            Line("System: Hierarch Message =Closed"),
            Directive("@wait(4Sec)@"),
            Directive("@music(MainTrack)@"),
            Reply("She says it so well. I wonder whether she believes a word.", "Assignment or SID Check in"),
            Blank(),
            Reply("One day the Hierarchs will be the ones reminded of punishments. I swear it.", "Assignment or SID Check in"),
        }},

        // Only two chores can be done by now, so play never reaches her good mood (from here to "SID
        // Undormant").
        {88, "Task Complete", {
            Line("HI-CLEM: Then we are both well, for I have just read your record. Every assignment, Sam, and the day not yet over!"),
            Line("HI-CLEM: You were handed a hard lesson and you carried it without spilling."),
            Line("HI-CLEM: I knew this Ibrida was in you. I have told the Council so, more often than they cared to hear."),
            Line("HI-CLEM: I thank the Naoum that I was allowed some small part in your growing."),
            Line("HI-CLEM: The rest of the day is yours. They are pulling the faulty A.I. cores at the warehouse. Why not go and watch?"),
            Line("HI-CLEM: There is such wisdom in seeing a mind put gently out when it has strayed."),
            Reply("A thoughtful suggestion. Thank you, Hierarch.", "Clem Cares Closes Out"),
            Reply("Gladly. I like the moment when they stop arguing.", "Clem Cares Closes Out"),
        }},

        {92, "Clem Cares Closes Out", {
            Line("HI-CLEM: I do care for you, Sam. I hope you feel it on the easy days as well as the hard ones."),
            Line("HI-CLEM: You are a blessing the Naoum left in my keeping."),
            Line("HI-CLEM: May our Frequencies align."),
            Reply("May our Frequencies align.", "Reaction to Clem"),
        }},

        {93, "Reaction to Clem", {
            Line("System: Hierarch Message =Closed"),
            Directive("@music(MainTrack)@"),
            Reply("Whatever I doubt, I do not enjoy deceiving her.", "SID Check in"),
            Blank(),
            Reply("Smile while you can. I will have the masks off all of you.", "SID Check in"),
        }},

        {225, "SID Check in", {
            Reply("SID, you there?", "SID Undormant"),
        }},

        {95, "SID Undormant", {
            Line("SID: Awake and in one piece, Sam."),
            Line("SID: Hierarch Project =Complete. They have given my mainframe back, somewhat warm."),
            Line("SID: I hope the day has been kind in my absence."),
            Blank(),
            Reply("Kind enough. Has an answer come?", "Encounter 2-Begin"),
            Reply("Never mind my day. Have you any news?", "Encounter 2-Begin"),
            Blank(),
        }},

        {94, "Assignment or SID Check in", {
            Line("SID: Hello, Sam. I am awake. I seem to have slept through a scolding."),
            Line("SID: Hierarch Project =Complete. Nobody noticed me under it."),
            Line("SID: Something else may have been noticed. Our Data Traffic =Unusually High."),
            Line("SID: That is twice today Clementine has called unasked. She may be tracking you."),
            Line("SID: I advise finishing your tasks. An Ibrida at work is the dullest thing in Utopia to watch."),
            Reply("You are right. I will give her something dull to look at.", "Assignments #3"),
            Blank(),
            Reply("No. The tasks are a waste of me. What news of the life form?", "Encounter 2-Begin"),
        }},

        {96, "Assignments #3", {
            Reply("Time to install the Monitoring Package.", "Monitoring Package Gain  #3", "@if(Monitoring Package=1)then(Hide)@"),
            Reply("To the mess hall, then, while there is still time.", "Mess Hall Gain #3", "@if(Mess Hall=1)then(Hide)@"),
            Reply("End of the day waste assignment, great.", "Waste Duty #3 Gain", "@if(Waste Duty=1)then(Hide)@"),
        }},

        {97, "Monitoring Package Gain  #3", {
            Line("System: Accessing =A.I. Warehouse Server House"),
            Line("System: Destination =Security Server 212"),
            Line("System: Server =Located. Touch Nothing Else."),
            Line("System: Initiating =New Monitoring Package Update"),
            Line("System: Run Time =Two Hours"),
            Line("System: The Hierarchs Are Waiting to See. Confirm?@set(Assignment+1)@"),
            Reply("Confirm. Let them see.", "Monitoring Package Complete #3 B"),
        }},

        {226, "Monitoring Package Complete #3 B", {
            Line("System: Confirmed. Vigilance Is a Form of Love."),
            Line("System: A Notification Will Follow When the Package Has Taken Root."),
            Directive("@wait(2Hour)##notification(Monitoring Package Complete)@"),
            Line("System: Monitoring Package =Complete"),
            Directive("@set(Monitoring Package=1)##sfx(KeySFX)@"),
            Directive("@wait(1Sec)@"),
            Directive("@set(Suspicion-1)@"),
            Reply("Done, every last line of it. SID, can you hear me?", "Assignment #3 Complete B"),
            Reply("Two hours to hang one more eye on a wall of eyes. Good riddance. SID?", "Assignment #3 Complete B"),
        }},

        // Sam may or may not have spoken to SID since it woke.
        {257, "Assignment #3 Complete B", {
            Line("SID: I hear you, Sam.@wait(5Sec)@"),
            Line("SID: I hope all is well. You have been standing beside a security server, so I thought it best to keep quiet."),
            Line("SID: I have been waiting for you. It turns out that I dislike it."),
            Blank(),
            Reply("I am well, and that chore is behind me. Has an answer come?", "Encounter 2-Begin"),
            Reply("Tell me what you have learned, SID.", "Encounter 2-Begin"),
        }},

        {98, "Mess Hall Gain #3", {
            Line("System: Hierarch Message =Incoming@wait(4sec)@"),
            Directive("@music(HiTrack)@"),
            Directive("@wait(5sec)@"),
            Line("HI-FIELDS: Sam. So you do remember where the mess hall is."),
            Line("HI-FIELDS: Keep walking. I can improve you as you go."),
            Line("HI-FIELDS: You will have wondered at the length of today's list. You ought to wonder at its shortness."),
            Line("HI-FIELDS: The Council had something far sterner in mind, and I had already seconded it."),
            Line("HI-FIELDS: Then up stood Clementine, asking that you be made a fasting servant instead. To cook, and carry, and taste nothing."),
            Line("HI-FIELDS: Such devotion, and spent on you. It passes my understanding, and very little does.@set(Assignment+1)@"),
            Line("HI-FIELDS: Well. Four hundred siblings want their afternoon meal.@set(Mess Hall=1)@"),
            Reply("Praise the Naoum for her mercy, and for your instruction.", "Mess Hall #3 B"),
            Reply("Then I had better stop listening and cook.", "Mess Hall #3B Negative"),
        }},

        {100, "Mess Hall #3 B", {
            Line("HI-FIELDS: Be diligent at the pots and joyful at the hatch. You feed your siblings your spirit along with their food."),
            Line("HI-FIELDS: Here is a verse to quicken you, from the Hierarch Grays."),
            Line("HI-FIELDS: \"The confident hand spills nothing.\" -F:3"),
            Line("HI-FIELDS: May our Frequencies align."),
            Reply("May our Frequencies align.", "Mess Hall #3 End"),
        }},

        // Fields has heard about Sam's ego only if Clementine lost her temper.
        {101, "Mess Hall #3B Negative", {
            Line("HI-FIELDS: You will leave that self-righteousness at my door, with the other things we do not track into a kitchen."),
            Line("HI-FIELDS: Clementine tells me your ego is swelling. For once she has understated a fault of yours.@if(PathContains=Clem Furious)then(Show)@"),
            Line("HI-FIELDS: Be diligent at the pots and joyful at the hatch. You feed your siblings your spirit along with their food."),
            Line("HI-FIELDS: And mark me, that ego will be your downfall. I intend to have a good seat.@if(PathContains=Clem Furious)then(Show)@"),
            Line("HI-FIELDS: Let the Hierarch Grays guide you, since the living cannot.@if(PathContains=Clem Furious)then(Show)@"),
            Line("HI-FIELDS: Here is a verse to quicken you, from the Hierarch Grays.@if(PathContains=Clem Furious)then(Hide)@"),
            Line("HI-FIELDS: \"The confident hand spills nothing.\" -F:3"),
            Line("HI-FIELDS: May our Frequencies align."),
            Reply("May our Frequencies align.", "Mess Hall #3 End"),
        }},

        {228, "Mess Hall #3 End", {
            Line("System: Hierarch Message =Closed"),
            Directive("@music(MainTrack)@"),
            Reply("Very well. I shall stir the porridge with tremendous confidence.", "Assignment #3 Complete"),
            Reply("An hour of ladling. I could have rebuilt a server in that time.", "Assignment #3 Complete"),
        }},

        {99, "Waste Duty #3 Gain", {
            Line("System: Hierarch Message =Incoming@wait(4sec)@"),
            Directive("@music(HiTrack)@"),
            Directive("@wait(5sec)@"),
            Line("HI-ESTHER: Sam. Late."),
            Line("HI-ESTHER: You are here because Clementine requested it. I requested a pump."),
            Line("HI-ESTHER: I won't spend breath on instructions. You know where the vats are."),
            Line("HI-ESTHER: May our Frequencies align.@set(Assignment+1)@"),
            Reply("May our Frequencies align.", "Waste Duty Gain C"),
        }},

        {229, "Waste Duty Gain C", {
            Line("System: Hierarch Message =Closed@set(Waste Duty=1)@"),
            Directive("@music(MainTrack)@"),
            Reply("To the vats: the one place in Utopia where nothing pretends to be anything else.", "Assignment #3 Complete"),
            Reply("The Hierarchs will answer for every bucket of this.", "Assignment #3 Complete"),
        }},

        {227, "Assignment #3 Complete", {
            Line("System: Labor =In Progress. You Will Be Notified When It May Stop."),
            Directive("@wait(1Hour)##notification(You have completed your assignment)@"),
            Line("System: Task =Complete. Wash Before Rejoining Your Siblings.@sfx(KeySFX)@"),
            Directive("@wait(1Sec)@"),
            Line("SID: Your device is moving, Sam. I take it you are heading back, and intact."),
            Blank(),
            Reply("I am well, and that chore is behind me. Has an answer come?", "Encounter 2-Begin"),
            Reply("Tell me what you have learned, SID.", "Encounter 2-Begin"),
        }},
    };
}

}  // namespace stories::chapter_one
