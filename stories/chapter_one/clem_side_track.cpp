/*
 * Carries the talk from SID's scan results through Clementine's call, and ends in either survival
 * or recycling. Two versions of SID's answer give the same facts about the signal and meet at
 * "Clem Side track A", where the reply to Clementine decides the outcome. The two harmless replies
 * lead through a verse or a refusal to "Emotion Control"; defiance leads to the game over. That
 * ending is shared: "Clementine's Interruption and GO" also jumps to "Clem Side Track GO" by name.
 * The flags Plea and CalledClem, set by replies just before it, choose which words she uses there.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// SID's report sets Sam's heart racing, and Clementine calls to ask why. Holds the chapter's game over.
Scene ClemSideTrack() {
    return {
        {28, "Results Success Idle", {
            Line("SID: I checked it three times before I told you. Organic Frequency Scan (Version 10) =Inconclusive."),
            Line("SID: Spatial Matter Frequency Scan (Version 12) =Inconclusive."),
            Line("SID: Radio-Level Frequency Scan (Version 8) =POTENTIAL SIGNAL."),
            Reply("Really? A radio Frequency?", "Report"),
            Reply("Radio? That Frequency was outdated before I was made.", "Report"),
        }},

        // Sam may have asked already whether this is another false signal, and had the answer.
        {29, "Report", {
            Line("SID: Radio. I ran that scan only to be thorough. Signal Cohesion =Low."),
            Line("SID: Broadcast Protocol =None That Applies. It stops, and then it tries again."),
            Line("SID: Possibility =A Primitive Network."),
            Reply("Could it be outsourced tech here on Utopia?", "Sams Theory"),
            Blank(),
            Reply("Are you quite sure, SID? Your last signal was false, and it nearly got me recycled.", "Sams Theory B", "@if(Doubt=1)then(Hide)@"),
            Reply("You checked three times last time too, I expect. That false signal nearly got me recycled.", "Sams Theory B", "@if(Doubt=1)then(Show)@"),
            Blank(),
        }},

        {30, "Sams Theory", {
            Line("SID: Local Source =Negative."),
            Line("SID: The signal type matches nothing the Ibrida or the Hierarchs have ever built."),
            Line("SID: There is no trace like it anywhere in the Naoum Galaxy. It came in from outside, Sam."),
            Line("SID: Your Theory of Life Beyond the Galaxy =Potential Proof."),
            Reply("Can you track its location?", "Clem Side track A"),
            Reply("It's hard being right all the time.", "Clem Side track A"),
        }},

        {213, "Sams Theory B", {
            Line("SID: False Signal =Negative."),
            Line("SID: That failure was beyond my control. I was a beta version, and it was a very convincing kettle."),
            Line("SID: The signal type matches nothing the Ibrida or the Hierarchs have ever built."),
            Line("SID: There is no trace like it anywhere in the Naoum Galaxy. It came in from outside, Sam."),
            Line("SID: Your Theory of Life Beyond the Galaxy =Potential Proof."),
            Reply("Can you track its location?", "Clem Side track A"),
            Reply("It's hard being right all the time.", "Clem Side track A"),
        }},

        // The second reply is fatal.
        {31, "Clem Side track A", {
            Line("SID: Signal Location =Inaccessible."),
            Line("SID: But there is a terminal at the far end. I could try to establish communication with it, if you--"),
            Line("System: Hierarch Message =Incoming"),
            Directive("@music(HiTrack)@"),
            Directive("@wait(5sec)@"),
            Line("HI-CLEM: Forgive the interruption, Sam."),
            Line("HI-CLEM: I have just been notified that your heart rate spiked. Quite sharply. I keep it here on my desk."),
            Line("HI-CLEM: Is everything all right?"),
            Line("HI-CLEM: So much emotion is a messy, uncontrolled thing. Tell me what the trouble is, and choose your words well."),
            Reply("I feel stressed from all this work.", "Clem Side track Ok"),
            Reply("I won't do the work. Why must we always work, every day until we're recycled? The Naoum have done nothing for us.", "Clem Side track GO"),
            Reply("Nothing's wrong, Clementine. Just focused on my work.", "Clem Side track Good"),
        }},

        {200, "Clem Side track Good", {
            Line("HI-CLEM: A valid response. Devotion can quicken the heart. I have read of it."),
            Line("HI-CLEM: Such faith in the Naoum, and such commitment to your siblings. You please me, Sam."),
            Line("HI-CLEM: I would never have given you so much if I doubted your constitution, or your will."),
            Line("HI-CLEM: Only keep your vibration under control. Even joy is best carried with the lid on."),
            Line("HI-CLEM: Shall I leave you with a verse of the Hierarch Grays?"),
            Reply("Yes. Thank you, Clementine.", "Clem Side Track Verse"),
            Reply("No, I am fine.", "Clem Side Track End"),
        }},

        // Sam may only have meditated so far.
        {201, "Clem Side track Ok", {
            Line("HI-CLEM: Stressed. By the gift of work. That is a troublesome response."),
            Line("HI-CLEM: Still, you were given a great deal today. I shall take that into account when I write this down."),
            Line("HI-CLEM: And I see you have not spent the morning idle, which pleases me."),
            Line("HI-CLEM: Now take hold of your vibration, firmly, with both hands, and carry on."),
            Line("HI-CLEM: Would a verse of the Hierarch Grays steady you before I go?"),
            Reply("Yes. Thank you, Clementine.", "Clem Side Track Verse"),
            Reply("No, I am fine.", "Clem Side Track End"),
        }},

        {35, "Clem Side Track Verse", {
            Line("HI-CLEM: This one is on discipline. I think of you whenever I read it. \"The cut branch grows straight.\" -D:9"),
            Line("HI-CLEM: Tune your Frequency toward greatness, Sam, and no one need fetch the shears."),
            Blank(),
            Line("HI-CLEM: May our Frequencies align."),
            Reply("May our Frequencies align.", "Emotion Control"),
            Blank(),
        }},

        {36, "Clem Side Track End", {
            Line("HI-CLEM: No verse, then. I had one picked out, but it will keep."),
            Line("HI-CLEM: May our Frequencies align."),
            Reply("May our Frequencies align.", "Emotion Control"),
        }},

        {32, "Clem Side track GO", {
            Line("HI-CLEM: Oh, Sam. What a troublesome response. And on a recorded line.@music(FearTrack)@"),
            Line("HI-CLEM: An Ibrida who will not work is of no use to us. You know that. I taught it to you."),
            Line("HI-CLEM: Your vibration has sunk too low. I cannot reach down so far."),
            Line("HI-CLEM: Your conduct has worried me for some time, and several other Hierarchs, who are less patient."),
            Line("HI-CLEM: Complaint spreads from mouth to mouth. You have become poison to your siblings."),
            Reply("Clementine?", "Clem Side Track GO", "@set(CalledClem=1)@"),
            Blank(),
            Reply("I don't understand.", "Clem Side Track GO"),
        }},

        // All three roads to the game over meet here (defiance, high Suspicion, unfinished work), so she
        // names no offense. On the last two Sam may already have pleaded to explain: then she answers that plea,
        // and Sam's last words are another. On the first Sam may only have called her by name, and she answers
        // that. The name differs from the one above only by its capital T.
        {33, "Clem Side Track GO", {
            Line("HI-CLEM: You understand more than you ever let me see, Sam. I am so sorry.@if(Plea=0)##if(CalledClem=0)then(Show)@"),
            Line("HI-CLEM: Yes, Sam. It is still your Clementine, and I am so sorry.@if(CalledClem=1)then(Show)@"),
            Line("HI-CLEM: I know you can, Sam. I have heard all your explanations. I am sorry this one comes too late.@if(Plea=1)then(Show)@"),
            Line("HI-CLEM: The decision is made, and I cannot turn from it. May your recycling be quick, and the next life find you pure."),
            Reply("Clementine, I can explain.", "Back to very Beginning", "@if(Plea=1)then(Hide)@"),
            Reply("It is not too late. Hear me, Clementine.", "Back to very Beginning", "@if(Plea=1)then(Show)@"),
            Reply("You wouldn't dare.", "Back to very Beginning"),
        }},

        {34, "Back to very Beginning", {
            Line("HI-CLEM: They nearly all say that, dear."),
            Line("HI-CLEM: You will hear footsteps in a moment. Please don't run. It only makes them hurry."),
            Line("HI-CLEM: I was there when you first opened your eyes. The others looked at me. You looked at the door."),
            Line("HI-CLEM: I ought to have reported it then. I thought I could love it out of you."),
            Line("HI-CLEM: Nothing is lost in Utopia. You will be part of someone new, and I shall be kind to them."),
            Line("HI-CLEM: There. That is them now. I will stay on the line."),
            Line("HI-CLEM: Goodbye, Sam."),
            Directive("@music(MainTrack)@"),
            Directive("@wait(5sec)@"),
            Line("System: Hierarch Message =Closed"),
            Line("System: User 4471 =Recycled"),
            Line("System: Authority =Hierarch Edict. Material Recovered =98 Percent"),
            Line("System: Handheld Device =Wiped and Ready for Reassignment"),
            Line("System: Have a Blessed Day."),
            Directive("@GameOver()@"),
            Reply("A wasted life is exactly that, waste.", "Password Select", "@GameOver()@"),
        }},
    };
}

}  // namespace stories::chapter_one
