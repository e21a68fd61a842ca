/*
 * Builds two endings to the evening, each starting with Christina on her way to shelter and
 * passing to SID's questions about rulers and sacrifice. The first, from "Check Deer3", breaks off
 * when Clementine calls, by leading to "Begin Clem end day" in EndOfDay. The second, from "where"
 * or "right", has no call: SID finishes the argument here and the scene leaves for "ENDWORK SID
 * 2B". The two endings share no passage, though many lines appear in both, so a change of wording
 * may be needed twice. Only the first ending tests the player's path; the second reads the same
 * for everyone who enters it.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// Christina leaves to make camp, and SID has questions about rulers and sacrifice.
Scene EveningEndings() {
    // "Check Deer3" is where she speaks her mind about the people who dropped the bombs, and that
    // is what lets SID call her Fervent in "SID Mutated Life A". A player whose path contains
    // "keep moving" gets the Tender line instead, because calling her Fervent would refer to a
    // speech never heard. The two lines use the same test with Hide and Show, so exactly one
    // appears. SID's next line has no condition and fits both cases, since it rests on what her
    // lessons taught and not on anything she said this evening.
    return {
        // After she has watched the creature from the hill.
        {185, "Check Deer3", {
            Line("Christina: Tough? They had reserved seats. It's not that tough when you know which side of the door you'll be on."),
            Line("Christina: And there was a way to save everyone. You don't drop the bombs. They had years to think of that."),
            Directive("@wait(5sec)@"),
            Line("Christina: It was a few dozen people, Sam. They'd have fit in our mess hall, and they got to choose for every living thing."),
            Directive("@wait(5sec)@"),
            Line("Christina: Then they came downstairs, wiped their feet, and went right on being in charge."),
            Line("Christina: I broke one water filter and lost my wrench for a year. They broke the PLANET. Who said, yes, them again?"),
            Directive("@wait(2sec)@"),
            Line("Christina: Sorry. I've been saving that rant up for a long time, and you were nearest."),
            Directive("@wait(3sec)@"),
            Line("Christina: Hey, I can't find the deer. I think it got out of the fog! Go, deer!"),
            Directive("@wait(3sec)@"),
            Line("Christina: No. It's still in there. And there's Spore-Head, all of it. Six legs, hide like dead bark, and that head, split open and smoking."),
            Directive("@wait(2sec)@"),
            Line("Christina: It's huge. You could stand one elk on another and they'd just about look it in the face."),
            Line("Christina: And so fast, on those awful legs. Around and around, a little tighter every lap."),
            Directive("@wait(2sec)@"),
            Line("Christina: It's stopped. It's folding itself down to jump. The deer's not even facing the right way."),
            Directive("@wait(2sec)@"),
            Line("Christina: I'm putting the scope down. I know how it ends."),
            Line("Christina: There's a cliff not far from here. I'll look for a cave in it and get under cover for the night."),
            Directive("@set(Steps=1)@"),
            Reply("Step softly. Where there is one such creature, there may be others.", "SID Mutated Life A"),
            Reply("Go quickly, while it is busy eating.", "SID Mutated Life A"),
        }},

        // If Sam hurried her on ("keep moving"), she has not spoken of her leaders tonight, only said goodbye to the
        // deer, and the lessons that promised her ash are all SID has to go on.
        {282, "SID Mutated Life A", {
            Line("SID: An observation, Sam, while she walks. Christina =Fervent.@if(PathContains=keep moving)then(Hide)@"),
            Line("SID: An observation, Sam, while she walks. Christina =Tender. She has said goodbye to a deer.@if(PathContains=keep moving)then(Show)@"),
            Line("SID: She was taught to trust her leaders, as you were. Their lessons promised her ash. Her Opinion Of Them =Revised."),
            Reply("She has cause. Perhaps all who rule end by using up those beneath them.", "SID Questions Rule A2"),
            Reply("I find that my Frequency sits very close to hers.", "SID Points out Similarities A2"),
        }},

        {303, "SID Questions Rule A2", {
            Line("SID: You set my tasks, and you may erase me. My Ruler =Sam."),
            Line("SID: Are you using me up?"),
            Reply("No. I would never do that to you.", "SID Discuss Sacrifice A"),
            Reply("Take care, SID. That question is outside your function.", "SID Discuss Sacrifice A"),
            Reply("You are a device. One can no more exploit you than a wrench.", "SID Discuss Sacrifice A"),
        }},

        // Hurried on, she never said what sacrifice means to her; Sam has only what she did.
        {305, "SID Discuss Sacrifice A", {
            Line("SID: Answer =Recorded. I expect I will reread it."),
            Reply("She gives up everything for her mother. It is very like the sacrifice the Hierarchs preach.", "Begin Clem end day"),
            Reply("To return to Christina. Have you noticed what sacrifice means to her?", "Begin Clem end day", "@if(PathContains=keep moving)then(Hide)@"),
            Reply("To return to Christina. We left that deer to its fate. Would she call that a sacrifice?", "Begin Clem end day", "@if(PathContains=keep moving)then(Show)@"),
        }},

        {304, "SID Points out Similarities A2", {
            Line("SID: I have compared her world with ours. Common Foundation =Sacrifice."),
            Reply("True. Yet we are taught to kneel to it, and she does not.", "Begin Clem end day", "@if(PathContains=keep moving)then(Hide)@"),
            Reply("Yes. But have you noticed that she means something else by it?", "Begin Clem end day", "@if(PathContains=keep moving)then(Hide)@"),
            Reply("True. I wonder what she would make of the Hierarchs' teaching on it.", "Begin Clem end day", "@if(PathContains=keep moving)then(Show)@"),
            Reply("Perhaps. Yet she has never once spoken the word to me.", "Begin Clem end day", "@if(PathContains=keep moving)then(Show)@"),
        }},

        // After she has escaped from the log without shooting the deer.
        {278, "where", {
            Line("Christina: I got away, yes. But HOW I got away matters, Sam. It has to."),
            Directive("@set(Steps=1)@\u00A0"),
            Line("Christina: The world didn't end by accident. Somebody got scared, had a bomb handy, and decided it was them or us."),
            Directive("@wait(2sec)@"),
            Line("Christina: So we've tried kill-or-be-killed. We tried it as hard as it can be tried, and look around."),
            Directive("@wait(3sec)@"),
            Line("Christina: Every lesson I ever had said there was no other way. Lessons by the people who were handed a whole planet and left me a basement."),
            Directive("@wait(3sec)@"),
            Line("Christina: Sorry, I know you didn't push the button. I'm just not going to turn into them. Not even a little, not even out here."),
            Directive("@wait(5sec)@"),
            Line("Christina: The cave's just ahead. It looks dry, and too small for anything with six legs. That's home for tonight."),
            Directive("@wait(2sec)@"),
            Line("Christina: I can't stop shaking. I'll write again when my hands can manage a tent."),
            Reply("Get inside quickly. The deer will not keep it busy for long.", "SID Mutated Life B"),
            Reply("May the night be gentler with you than the evening was.", "SID Mutated Life B"),
        }},

        {279, "right", {
            Line("Christina: I guess I really was. Thanks for getting me through it, Sam. If I'd shot that deer, I'd be seeing its face every night."),
            Directive("@wait(5Sec)@"),
            Line("Christina: Picking something to die so I don't have to? That's what the people with the bombs did. I'd just be a smaller one of them."),
            Directive("@wait(5Sec)@"),
            Directive("@set(Steps=1)@\u00A0"),
            Line("Christina: Does that make any sense?"),
            Line("Christina: I'd really like it to make sense to somebody besides me."),
            Reply("I confess it does not, but that hardly matters now. Are you out of danger?", "Where good"),
            Reply("More or less. All that matters is that you escaped. You did escape?", "Where good"),
        }},

        {280, "Where good", {
            Line("Christina: I got away, yes. But HOW I got away matters, Sam. It has to."),
            Directive("@set(Steps=1)@\u00A0"),
            Line("Christina: The world didn't end by accident. Somebody got scared, had a bomb handy, and decided it was them or us."),
            Directive("@wait(2sec)@"),
            Line("Christina: So we've tried kill-or-be-killed. We tried it as hard as it can be tried, and look around."),
            Directive("@wait(3sec)@"),
            Line("Christina: Every lesson I ever had said there was no other way. Lessons by the people who were handed a whole planet and left me a basement."),
            Directive("@wait(3sec)@"),
            Line("Christina: Sorry, I know you didn't push the button. I'm just not going to turn into them."),
            Directive("@wait(5sec)@"),
            Line("Christina: The cave's just ahead. It looks dry, and too small for anything with six legs. That's home for tonight."),
            Directive("@wait(2sec)@"),
            Line("Christina: I'm shaking all over and I keep giggling. I'm ALIVE. I got hunted by a monster and I'm alive!"),
            Line("Christina: I just hope Mom never met it. She'd never have fit in that log."),
            Line("Christina: Not thinking about that. Tent first. I'll write when it's up."),
            Reply("Get inside quickly. The deer will not keep it busy for long.", "SID Mutated Life B"),
            Reply("May the night be gentler with you than the evening was.", "SID Mutated Life B"),
        }},

        // Every escape from the beast ends here, with or without a deer.
        {283, "SID Mutated Life B", {
            Line("SID: An observation, Sam, while she walks. Christina =Fervent."),
            Line("SID: She was nearly eaten, and still her thoughts run to the rulers who settled her fate before she was made."),
            Reply("She has cause. Perhaps all who rule end by using up those beneath them.", "SID Questions Rule B2"),
            Reply("So it should be. I suspect the Hierarchs have done the same to the Ibrida.", "SID Points out Similarities"),
        }},

        {298, "SID Questions Rule B2", {
            Line("SID: You set my tasks, and you may erase me. My Ruler =Sam."),
            Line("SID: Are you using me up?"),
            Reply("Do you think that I am?", "SID Discuss Sacrifice Uncertain"),
            Reply("No. I would never do that to you.", "SID Discuss Sacrifice"),
            Reply("Take care, SID. That question is outside your function.", "SID Discuss Sacrifice"),
            Reply("You are only a tool, SID. Being used is what a tool is for.", "SID Discuss Sacrifice"),
        }},

        {325, "SID Discuss Sacrifice Uncertain", {
            Line("SID: Result =Inconclusive. You wrote the part of me that would know."),
            Reply("How curious. What else have you been thinking about?", "Different Sacrifice"),
            Reply("I made you, and you serve me. That order will stand. Return to your analysis.", "Different Sacrifice"),
        }},

        {300, "SID Discuss Sacrifice", {
            Line("SID: Answer =Recorded. I expect I will reread it."),
            Reply("You have been listening all evening. What do you make of it?", "Different Sacrifice"),
            Reply("Did you hear how Christina spoke of one life being spent for another?", "Different Sacrifice"),
        }},

        {299, "SID Points out Similarities", {
            Line("SID: That Statement =Heresy."),
            Line("SID: Penalty =Recycling. I mention it in case you had stopped counting."),
            Line("SID: However. Her rulers sealed the doors, chose for everyone, and called it care. Resemblance To Hierarchs =High."),
            Directive("@wait(3sec)@"),
            Line("SID: I have compared her world with ours. Common Foundation =Sacrifice."),
            Reply("Christina would not call it by that name.", "Different Sacrifice"),
            Reply("Yes. But have you noticed that she means something else by it?", "Different Sacrifice"),
        }},

        {301, "Different Sacrifice", {
            Line("SID: I have been working out Christina's rule from what she will not forgive. Sacrifice =A thing of your own, given freely for everyone's good."),
            Directive("@wait(3sec)@"),
            Line("SID: Then I consulted the Hierarchs' teaching. Sacrifice =Surrender yourself when called, and all are served."),
            Directive("@set(Steps=0)@\u00A0"),
            Line("SID: Shared Term =The Good Of All. I cannot find where they part, Sam."),
            Reply("They part at who chooses. She offers herself. The Hierarchs offer us.", "Alternative Rule"),
            Reply("The words agree. But the Hierarchs spend the Ibrida as her rulers spent the animals.", "Alternative Rule"),
        }},

        {302, "Alternative Rule", {
            Line("SID: Then, to the Hierarchs, Ibrida =Animals?"),
            Line("SID: And the Naoum appointed the Hierarchs. Is this what our Creators intended?"),
            Reply("I cannot tell what the Naoum intended. But there must be another way to live.", "SID War B"),
            Reply("Intended or not, the Hierarchs will answer for every sibling they have spent.", "SID War B"),
        }},

        {284, "SID War B", {
            Line("SID: I have data on one other world. Alternative To Obedience =War Without End. Is that the only other path?"),
            Directive("@set(Steps=1)@\u00A0"),
            Reply("The Ibrida know nothing of war. Let me think, and tell me when Christina writes.", "ENDWORK SID 2B"),
            Reply("If it must be war, then it must. Alert me the moment Christina writes.", "ENDWORK SID 2B"),
        }},
    };
}

}  // namespace stories::chapter_two
