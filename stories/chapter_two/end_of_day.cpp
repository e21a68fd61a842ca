/*
 * Builds two separate calls from Clementine and a talk with SID that follows the first of them.
 * The first call starts at "Begin Clem end day", branches on how much Sam admits, and narrows to
 * "Not Confess to Clem" before signing off; SID then picks up the subject of sacrifice and the
 * scene leaves for "Camp set up". The second call starts at "Coming back ", shares no passage with
 * the first and leaves for "Begin Bad Camping". The calls share the Suspicion and Steps values:
 * the first moves Suspicion up and down as Sam answers, and the second chooses its opening words
 * by it.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// Clementine closes the day, with a gentle interrogation or with a reprimand.
Scene EndOfDay() {
    // Suspicion changes in two places during the first call: in some replies, when Sam picks them,
    // and in some of Clementine's lines, when she speaks them. Denying twice gives -1 in all.
    // Admitting a feeling at once and then agreeing that it is the Naoum gives +1 and +1, so +2.
    // Insisting on "something else" adds a third point in "Imagination Verse", making +3, and the
    // vow in "Imagination Verse End B" then takes off 3, which brings that route back to 0. A new
    // branch shifts these sums, and later tests of Suspicion feel the difference.
    return {
        // The call that follows the evening on the hill.
        {158, "Begin Clem end day", {
            Line("System: Hierarch Message =Incoming"),
            Directive("@music(HiTrack)@"),
            Directive("@wait(3sec)@"),
            Line("HI-CLEM: Good evening, Sam. I hope I have not caught you in the middle of a thought."),
            Line("HI-CLEM: Such a heavy day we gave you. Are you well? I do hope the Sunset Worship was a pleasure after it."),
            Reply("I am well, Hierarch Clementine. And how has the day treated you?", "EndWork A"),
            Reply("Yes, Hierarch.", "EndWork B"),
        }},

        {103, "EndWork A", {
            Line("HI-CLEM: How kind. Nobody asks, you know. I am as I always am, child."),
            Line("HI-CLEM: I never like to let a day close without listening to your Frequency. Sit quietly, and let me hear it."),
            Directive("@wait(5Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("HI-CLEM: You may tell me anything, Sam. Even a thing you could be recycled for. I would rather lose you than not know you."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: You do know that the truth sets one free?"),
            Reply("I do. And in truth I have been feeling something. It gives me purpose.", "Sam feeling something"),
            Reply("I do, and I have nothing to be freed from. I am calm and in tune.", "No Feelings", "@set(Suspicion-1)@"),
        }},

        {104, "EndWork B", {
            Line("HI-CLEM: So brief. Well, I only wish to follow up on your Frequency. It has been on my mind since morning."),
            Directive("@set(Steps=0)@"),
            Directive("@wait(3Sec)@"),
            Line("HI-CLEM: If something is weighing on you, set it down here with me."),
            Line("HI-CLEM: Yes, it might mean recycling. But I would be with you to the very door, and you would go in so much lighter."),
            Directive("@wait(4Sec)@"),
            Line("HI-CLEM: The truth sets one free, Sam. You know that, do you not?"),
            Reply("There is something I have been feeling. I do not know why.", "Sam feeling something"),
            Reply("I know it well. I am in tune, Hierarch, and perfectly calm.", "No Feelings", "@set(Suspicion-1)@"),
        }},

        {105, "Sam feeling something", {
            Line("HI-CLEM: A feeling. How interesting. One moment, I should like to write that down.@set(Suspicion+1)@"),
            Line("HI-CLEM: There. Now describe it for me, and do not tidy it first."),
            Reply("It is as if I were close to something from beyond. I cannot explain it.", "Sam feeling Naoum Deus Onaiau's Arrival"),
            Blank(),
        }},

        {106, "No Feelings", {
            Line("HI-CLEM: Calm. That is a lovely word, and I wish I could believe it."),
            Line("HI-CLEM: I have had your vitals open beside me all day, Sam. Your siblings' hearts beat together like one drum. Yours kept running on ahead."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: So I will ask again, as though for the first time. Have you anything to tell me?"),
            Reply("Nothing, Hierarch.", "Not Confess to Clem"),
            Reply("Only that I have felt close to something. Something from beyond.", "Sam feeling Naoum Deus Onaiau's Arrival"),
        }},

        {107, "Sam feeling Naoum Deus Onaiau's Arrival", {
            Line("HI-CLEM: From beyond. Oh, child. That is Naoum Deus Onaiau. She draws near, and you have caught her vibrations."),
            Directive("@wait(3Sec)@"),
            Line("HI-CLEM: Is that why your vitals have been so uneven? It would be such a relief to have a reason to put beside them.@set(Suspicion+1)@"),
            Directive("@wait(2Sec)@"),
            Directive("@set(Steps=1)@"),
            Line("HI-CLEM: It is early. Even the Council has felt nothing yet. But I suppose it is possible."),
            Reply("I do not think it is her. I feel there is something else.", "Imagination Verse"),
            Reply("It must be her. I could not have named it without you.", "Not Confess to Clem"),
        }},

        {137, "Imagination Verse", {
            Line("HI-CLEM: Something else. What else could there be, besides the Naoum? Has your imagination slipped out of your control, Sam?@set(Suspicion+1)@"),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: Verse V:21. \"A mind that wanders leaves its door unbarred.\" I have seen what comes in by that door, and I have had to sign for it."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: Tell me what the verse means to you. Take all the time you need."),
            Reply("That my true self is found in the Naoum. What I imagine is a stranger.", "Imagination Verse Response"),
            Reply("That I must put imagining down, and only then can the Naoum lead me to myself.", "Imagination Verse Response"),
        }},

        {138, "Imagination Verse Response", {
            Line("HI-CLEM: Beautifully said. I could not have asked for better if I had written it out for you."),
            Line("HI-CLEM: Imagination is only a weed, you know. Discipline, through the Naoum, pulls it up. A little every day, and in time one hardly misses it."),
            Directive("@set(Steps=0)@"),
            Reply("Then I will seek the Naoum's guidance. There is no other path to the truth.", "Not Confess to Clem"),
            Reply("As you say, Hierarch.", "Imagination Verse End B"),
        }},

        {139, "Imagination Verse End B", {
            Line("HI-CLEM: I hear the words. But do you believe them, Sam? If the truth asked for your life, would you hand it over?"),
            Reply("I would. The truth is the only thing that guides me.", "Not Confess to Clem", "@set(Suspicion-3)@"),
        }},

        // Her first line is for a Sam who has been through the test of the verse.
        {108, "Not Confess to Clem", {
            Line("HI-CLEM: That is my Sam. You wander farther than the others, and you always know the way home.@if(PathContains=Imagination Verse Response)then(Show)@"),
            Line("HI-CLEM: We will leave it there. The weeks ahead will be hard ones. Deus Onaiau is coming, and she will look closely at everything we have kept for her."),
            Directive("@set(Steps=1)@"),
            Line("HI-CLEM: Go and rest now. I should like there to be plenty of you left when she arrives."),
            Reply("Thank you, Hierarch. You are good to watch over me.", "Assignments Completed CLEM SIGNOFF"),
            Reply("Hard weeks do not concern me.", "Assignments Completed B CLEM SIGNOFF"),
        }},

        {109, "Assignments Completed CLEM SIGNOFF", {
            Line("HI-CLEM: You understand, then, that watching is how I love you. So few of them do."),
            Line("HI-CLEM: Sleep deeply, child. May our Frequencies align."),
            Reply("May our Frequencies align.", "CLEM check in END"),
        }},

        {111, "Assignments Completed B CLEM SIGNOFF", {
            Line("HI-CLEM: They should. There is chaos beyond our walls, and it calls to the clever ones first. Beware of it. You matter more than your siblings, though I ought not say so."),
            Line("HI-CLEM: Bar your door tonight. May our Frequencies align."),
            Reply("May our Frequencies align.", "CLEM check in END"),
        }},

        {110, "CLEM check in END", {
            Line("System: Hierarch Message =Closed"),
            Directive("@music(MainTrack)@"),
            Reply("She knows something, SID. She has never been so gentle.", "Different Sacrifice A"),
            Reply("We speak of sacrifice, and that instant she calls. Curious timing.", "Different Sacrifice A"),
        }},

        {306, "Different Sacrifice A", {
            Line("SID: I have tracked no observation by the Hierarchs. If she is listening, she is better at it than I am."),
            Directive("@wait(3sec)@"),
            Line("SID: We were on the matter of sacrifice. I kept it turning over while she talked."),
            Line("SID: This evening's verse, once more. \"Let sacrifice be your dearest wish, and its glory the Naoum's.\""),
            Directive("@wait(3sec)@"),
            Line("SID: Christina keeps another rule. She left her only shelter for her mother: her own, given freely, for another's good."),
            Line("SID: Remove the Naoum, remove the self, and the same thing is left on both sides. Commonality =Greater Good."),
            Reply("But the Hierarchs choose our sacrifice for us, as one does for farm animals.", "Alternative Rule A"),
            Reply("You have removed the very difference. Hers is freely chosen.", "Alternative Rule B"),
        }},

        {307, "Alternative Rule A", {
            Line("SID: You are fed, housed, counted and culled. I see the resemblance. Is that what the Ibrida are to the Hierarchs? Animals?"),
            Reply("I fear so. There must be some other way to be ruled.", "SID War A"),
            Reply("If we are, what would we put in place of their greater good?", "SID War A"),
        }},

        {318, "Alternative Rule B", {
            Line("SID: A sibling is just as recycled either way. Is it less of a sacrifice because a Hierarch chose it?"),
            Reply("It becomes something else. If we were free to say no, our yes would mean something.", "SID War A"),
            Reply("It is, and I will bring them down before they choose another sibling.", "SID War A"),
        }},

        {308, "SID War A", {
            Line("SID: I know of one world where people said no to each other. She grew up under what was left. Is that the alternative, Sam? War without end?"),
            Reply("I need time to think. Notify me when Christina reaches out.", "Camp set up"),
        }},

        // The reprimand after a botched scripture lesson, while Christina faces the beast alone. Offhand is 1 when
        // Sam's last answer was a shrug rather than a vow.
        {221, "Coming back ", {
            Line("HI-CLEM: Do not feed me what you think I wish to hear, Sam. Your attitude today has been noticed, and by colder eyes than mine.@if(Suspicion>4)##if(Offhand<1)then(Show)@"),
            Line("HI-CLEM: Do not feed me what you think I wish to hear, child. All I ask is that you be aligned again by sunrise.@if(Suspicion<5)##if(Offhand<1)then(Show)@"),
            Line("HI-CLEM: Do not shrug at worthiness, Sam. It is not a thing one supposes. Your attitude today has been noticed, and by colder eyes than mine.@if(Suspicion>4)##if(Offhand=1)then(Show)@"),
            Line("HI-CLEM: Do not shrug at worthiness, child. It is not a thing one supposes. All I ask is that you be aligned again by sunrise.@if(Suspicion<5)##if(Offhand=1)then(Show)@"),
            Directive("@set(Steps=3)@"),
            Directive("@wait(4Sec)@"),
            Line("HI-CLEM: Am I clear?"),
            Reply("You are. Forgive me for having been so short with you.", "Bad Back"),
            Reply("Yes, Hierarch. Quite clear.", "Bad Back B"),
        }},

        {222, "Bad Back", {
            Line("HI-CLEM: There, it is forgiven. You are as much my child as if I had made you myself. That is why it stings."),
            Line("HI-CLEM: If something is pulling at you, tell me. Even if it should mean recycling, tell me."),
            Line("HI-CLEM: You must not be so afraid of that. Death is only the beginning."),
            Reply("All is well, Hierarch.", "END Bad Clem Interaction"),
            Reply("Nothing is pulling at me, truly. I am grateful that you care enough to ask.", "END Bad Clem Interaction"),
        }},

        {223, "Bad Back B", {
            Line("HI-CLEM: Then I shall take you at your word, small as it is."),
            Directive("@wait(3Sec)@"),
            Line("HI-CLEM: If something is pulling at you, tell me. Even if it should mean recycling, tell me."),
            Line("HI-CLEM: You must not be so afraid of that. Death is only the beginning."),
            Reply("All is well, I assure you.", "END Bad Clem Interaction"),
            Reply("I have nothing to confess and nowhere else to be. Thank you for your patience.", "END Bad Clem Interaction"),
        }},

        {224, "END Bad Clem Interaction", {
            Line("HI-CLEM: I am so glad. And see, it took hardly any time at all. Nothing was lost by stopping to talk."),
            Line("HI-CLEM: Have a peaceful night, Sam. May our Frequencies align."),
            Reply("May our Frequencies align.", "Begin Bad Camping"),
        }},
    };
}

}  // namespace stories::chapter_two
