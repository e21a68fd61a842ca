/*
 * Builds the chapter's closing talk as a Scene value: a list of numbered, named passages in which
 * each reply gives the name of the passage to go to next. There are two openings, one for a Sam
 * who has lied to Christina and one for a Sam who has been open with her. Both lead to the same
 * passage, where Trust is settled, then to a short farewell, and last to a passage that only loads
 * the next chapter. Trust is the one piece of story state used here, and it is named only inside
 * the reply strings.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// With Christina asleep, SID urges Sam to let her go, and the chapter closes.
Scene ChapterEnd() {
    // No reply in this list leads to either of the first two passages, so the choice between them
    // is made outside this function. Their replies are the same word for word and share one
    // target, which means a change to one opening's replies belongs in the other too. Names carry
    // the links, so renaming a passage means changing every reply that points to it.
    return {
        {326, "SID Stresses lying", {
            Line("SID: Christina =Asleep. She has let Bunker Elysium stand for one more night."),
            Line("SID: It is a lie that needs daily maintenance, and she is a better inspector than you expected."),
            Line("SID: Recommendation =Disconnect. I can close the channel while she sleeps. She would think the implant had failed."),
            Reply("No. Her future and ours are bound together now. I am sure of it.", "SID Stresses concern 2 SET TRUST"),
            Reply("If this is to be my sacrifice, I have chosen it. Drop the matter.", "SID Stresses concern 2 SET TRUST"),
        }},

        {122, "SID Stresses concern forthright", {
            Line("SID: Christina =Asleep. You are too open with her, Sam."),
            Line("SID: She knows your name and that you are not of her world. Every word of it has passed through a server the Hierarchs own."),
            Line("SID: Recommendation =Disconnect. I can do it now, and gently. She would wake to a quiet morning."),
            Reply("No. Her future and ours are bound together now. I am sure of it.", "SID Stresses concern 2 SET TRUST"),
            Reply("If this is to be my sacrifice, I have chosen it. Drop the matter.", "SID Stresses concern 2 SET TRUST"),
        }},

        // One pair of replies for each band of Trust, which leaves the chapter at 2, 5 or 9.
        {121, "SID Stresses concern 2 SET TRUST", {
            Line("SID: One thing before you rest, Sam, and then I will be quiet. This mission endangers you. Each day of it leaves more for me to hide."),
            Line("SID: It is also heresy, against the Hierarchs and every sibling who obeys them. Utopia keeps one remedy for it."),
            Line("SID: Heresy =Recycling. I have modeled Utopia without you in it, Sam. I did not care for the result."),
            Reply("Thank you for your concern, SID. I mean that. The mission goes on.", "SID Stresses concern END", "@if(Trust<4)then(Show)&&set(Trust=2)@"),
            Reply("I created you, SID. You will do as I say.", "SID Stresses concern END", "@if(Trust<4)then(Show)&&set(Trust=2)@"),
            Reply("Thank you for your concern, SID. I mean that. The mission goes on.", "SID Stresses concern END", "@if(Trust=4)then(Show)&&set(Trust=5)@"),
            Reply("I created you, SID. You will do as I say.", "SID Stresses concern END", "@if(Trust=4)then(Show)&&set(Trust=5)@"),
            Reply("Thank you for your concern, SID. I mean that. The mission goes on.", "SID Stresses concern END", "@if(Trust=5)then(Show)&&set(Trust=5)@"),
            Reply("I created you, SID. You will do as I say.", "SID Stresses concern END", "@if(Trust=5)then(Show)&&set(Trust=5)@"),
            Reply("Thank you for your concern, SID. I mean that. The mission goes on.", "SID Stresses concern END", "@if(Trust=6)then(Show)&&set(Trust=5)@"),
            Reply("I created you, SID. You will do as I say.", "SID Stresses concern END", "@if(Trust=6)then(Show)&&set(Trust=5)@"),
            Reply("Thank you for your concern, SID. I mean that. The mission goes on.", "SID Stresses concern END", "@if(Trust=7)then(Show)&&set(Trust=5)@"),
            Reply("I created you, SID. You will do as I say.", "SID Stresses concern END", "@if(Trust=7)then(Show)&&set(Trust=5)@"),
            Reply("Thank you for your concern, SID. I mean that. The mission goes on.", "SID Stresses concern END", "@if(Trust>7)then(Show)&&set(Trust=9)@"),
            Reply("I created you, SID. You will do as I say.", "SID Stresses concern END", "@if(Trust>7)then(Show)&&set(Trust=9)@"),
        }},

        {147, "SID Stresses concern END", {
            Line("SID: Decision =Recorded. I advised against it, and I will help you with all I have."),
            Reply("Thank you. Keep watch over her, and I will reach out tomorrow.", "ENDCh2"),
            Reply("Watch her until sunrise. Wake me if that small light so much as flickers.", "ENDCh2"),
        }},

        // No story has this name yet, so the countdown to the next chapter opens.
        {148, "ENDCh2", {
            Directive("@LoadChapter(EpThreeStartFinal)@"),
        }},
    };
}

}  // namespace stories::chapter_two
