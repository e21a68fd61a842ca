/*
 * Builds the scene in which a Hierarch's message cuts off Christina just as the beast comes for
 * her. Control runs from her hill into the interruption, then through a small tree of polite and
 * curt answers. Humble answers lead to Good matters and from there back to Christina, while curt
 * ones lead to a lesson that grows longer. The steps gauge and the music carry over from passage
 * to passage, so a passage may depend on what the one before it left set. The scene is left either
 * from Back to Christina or through the reply target that follows the longest lesson.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// The beast comes down the hill, and Clementine chooses that moment to ask after Sam's soul.
Scene ClemCalls() {
    // The list is not in playing order, and neither are the numbers: 207 leads to 205, which leads
    // to 206. Follow the reply targets instead. Two of those names, "Why would you " and "Coming
    // back ", end in a space. The first has the same space in the reply and in the passage it
    // names, so an edit that trims one must trim the other as well.
    return {
        {207, "Shoot it Start", {
            Line("Christina: I guess I could. If I aim at the noise and get really, really lucky."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: I mean, this is what the rifle's for, right? I didn't lug it all this way for my posture."),
            Reply("Precisely. Distract it first, and fire while it is turned away.", "It's here"),
            Reply("Lure it somewhere it cannot turn around, then aim for the head.", "It's here"),
        }},

        {205, "It's here", {
            Line("Christina: Wait. It's moving. Sam, it's coming down the hill, it's coming right at me, what do I--"),
            Directive("@set(Steps=3)@"),
            Line("System: Hierarch Message =Incoming"),
            Directive("@music(HiTrack)@"),
            Reply("Christina!", "Clem Interrupt"),
            Reply("Now? Of all the moments in creation!", "Clem Interrupt"),
        }},

        // For as long as Clementine talks, the steps gauge is all that Sam has of Christina.
        {206, "Clem Interrupt", {
            Line("HI-CLEM: Good evening, Sam. What a still and lovely night we have been given."),
            Directive("@wait(3Sec)@"),
            Line("HI-CLEM: I hope you are well, after so full a day. Did the Sunset Worship refresh you?"),
            Directive("@set(Steps=0)@"),
            Reply("How kind of you to ask, Hierarch. It was the finest service of the season.", "Your chance 2"),
            Reply("It was adequate. I am busy, Hierarch. What do you need?", "Your chance Rush"),
        }},

        {208, "Your chance Rush", {
            Line("HI-CLEM: Busy. Oh, Sam. Only a Frequency that has slipped far out of tune makes a sound like that."),
            Directive("@wait(4Sec)@"),
            Line("HI-CLEM: Whatever is in your hands just now, I should like you to set it down."),
            Line("HI-CLEM: First come the Naoum. Then the Hierarchs, who keep their house. Then, a long way after, everything else."),
            Line("HI-CLEM: There is nothing in all creation, child, that cannot wait until I have finished."),
            Directive("@set(Steps=3)@"),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: Perhaps we should sit with the Grays a while, and read what they say of Hierarchs. I have all evening."),
            Directive("@set(Steps=0)@"),
            Reply("Forgive me, Hierarch. I spoke from tiredness. Your voice has already put me at peace.", "Good matters"),
            Reply("There is no need for that. I am fine.", "Bad matters"),
        }},

        {209, "Your chance 2", {
            Line("HI-CLEM: It gladdens me to hear it. I thought you looked a long way off during the responses."),
            Line("HI-CLEM: So I wished to listen to your Frequency once more before the day is put away. How does it lie?"),
            Directive("@set(Steps=3)@"),
            Directive("@wait(3Sec)@"),
            Line("HI-CLEM: Confide in me, whatever it may cost you. Even recycling weighs less than a secret carried alone."),
            Directive("@set(Steps=0)@"),
            Reply("I am fine. Is that all?", "Bad matters"),
            Reply("All is well with me, Hierarch. I am honored to be kept in your care.", "Good matters"),
        }},

        {210, "Bad matters", {
            Line("HI-CLEM: \"Fine.\" That is not a favorable answer, Sam. We will have a lesson, and we will have it now."),
            Directive("@wait(5Sec)@"),
            Directive("@set(Steps=2)@"),
            Line("HI-CLEM: You heard it sung this very evening. \"Let sacrifice be your dearest wish, and its glory the Naoum's.\""),
            Directive("@set(Steps=0)@"),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: What purpose does that set before you? You are slow to answer. One might think you disliked speaking of your faith."),
            Reply("Not at all, Hierarch. There is nothing I would rather be doing.", "Long Dissection Start"),
            Reply("No, Hierarch.", "Long Dissection Start"),
        }},

        {211, "Long Dissection Start", {
            Line("HI-CLEM: No, I did not think so. Then you will not mind if we begin from the very beginning. Verse H:1."),
            Directive("@wait(4Sec)@"),
            Line("HI-CLEM: \"They see first, so that you need not.\""),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: Let it settle. There. Is it clear to you now why you were given Hierarchs, and what you owe us?"),
            Reply("Yes, yes. Clear enough.", "Why would you "),
            Reply("It is, and I am ashamed to have needed reminding. Thank you for the lesson.", "Good matters"),
            Blank(),
        }},

        // From here Sam is kept too long, and Christina faces the beast alone.
        {212, "Why would you ", {
            Line("HI-CLEM: No, Sam. You have not understood a word."),
            Line("HI-CLEM: The verse was given to spare you. We do the looking, and some of it is terrible, so that you may serve in peace."),
            Directive("@set(Steps=3)@"),
            Directive("@wait(3Sec)@"),
            Line("HI-CLEM: And how are we to spare you, if you will not give yourself to us? How does one carry a child who keeps climbing down?"),
            Directive("@wait(3Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("HI-CLEM: When the Naoum return, your cleverness will not make you worthy of them. Only the truth can do that."),
            Line("HI-CLEM: You do want to be worthy, don't you?"),
            Reply("With all my being, Hierarch. I am devoted to the Naoum, and to you.", "Coming back "),
            Reply("I suppose so, yes.", "Coming back ", "@set(Suspicion+1)##set(Offhand=1)@"),
        }},

        {213, "Good matters", {
            Line("HI-CLEM: There is my Sam. I shall rest the better for having heard you say it."),
            Line("HI-CLEM: Go and enjoy the quiet of your evening. May our Frequencies align."),
            Directive("@set(Steps=1)@"),
            Reply("May our Frequencies align.", "Reach back to Christina Good"),
        }},

        {214, "Reach back to Christina Good", {
            Line("System: Hierarch Message =Closed"),
            Directive("@music(MainTrack)@"),
            Reply("SID, find out whether Christina is alive. At once!", "Back to Christina"),
            Reply("She must be frantic. SID, give me back the connection.", "Back to Christina"),
        }},

        // The same four replies twice: first for the survivor, who slips by naming a Hierarch, then for the alien.
        {215, "Back to Christina", {
            Line("SID: I kept her channel warm, Sam. Connection =Restored."),
            Directive("@wait(4Sec)@"),
            Directive("@music(FearTrack)@"),
            Line("Christina: sam? sam sam sam where did you GO"),
            Line("Christina: you can't just stop answering. I'm losing it, I can't feel my hands"),
            Directive("@wait(3Sec)@"),
            Line("Christina: It's going tree by tree. It walks all the way around one and then starts on the next. It's going to get to mine."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3Sec)@"),
            Line("Christina: Five trees left. Maybe four. Then it's my turn."),
            Directive("@set(Steps=0)@"),
            Reply("Forgive me, a Hierarch interrupted. Throw something to draw it away.", "Distract it mistake", "@if(ElysiumSam=1)then(Show)@"),
            Reply("You are not my only concern. Throw something to draw it away.", "Distract it no mistake", "@if(ElysiumSam=1)then(Show)@"),
            Reply("Forgive me, a Hierarch interrupted. Shoot it before it reaches you.", "Shoot beast mistake", "@if(ElysiumSam=1)then(Show)@"),
            Reply("You are not my only concern. Shoot it before it reaches you.", "Shoot beast no mistake", "@if(ElysiumSam=1)then(Show)@"),
            Reply("Forgive me, a Hierarch interrupted. Throw something to draw it away.", "Distract it B", "@if(AlienSam=1)then(Show)@"),
            Reply("You are not my only concern. Throw something to draw it away.", "Distract it", "@if(AlienSam=1)then(Show)##set(Trust-1)@"),
            Reply("Forgive me, a Hierarch interrupted. Shoot it before it reaches you.", "Shoot beast B", "@if(AlienSam=1)then(Show)"),
            Reply("You are not my only concern. Shoot it before it reaches you.", "Shoot beast", "@if(AlienSam=1)then(Show)##set(Trust-1)@"),
        }},
    };
}

}  // namespace stories::chapter_two
