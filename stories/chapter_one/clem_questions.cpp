/*
 * Returns a fixed table of passages, each holding a number, a name and a list of lines, directives
 * and replies. A reply's second argument is the name of the passage it opens, so control moves by
 * name and not by position or number. The talk runs straight from "System get Clem" to "Hide
 * daniels message", where Sam may ask questions or decline. Questions circle through two loop
 * passages, which use the path already taken to drop what has been asked. Both the asking and the
 * silent route join again at "Direct Purpose 2" and leave through "Begin Day".
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// Sam asks Clementine for Daniels, and gets a catechism and a scolding instead.
Scene ClemQuestions() {
    // PathContains tests match passage names, so renaming "Be one" means changing the replies and
    // tests that quote it. Asking about purpose and then the future shows how the loop works: the
    // first return hides the purpose reply and keeps the first greeting; the second finds both
    // names in the path, swaps to the second greeting and leaves only the A.I. question and the
    // refusal. "Clem Question Loop B" has no A.I. reply because only that question leads there.
    // The refusal carries no condition in either loop, so Sam has a way out even when all three
    // questions are spent.
    return {
        {288, "System get Clem", {
            Line("System: Audience =Confirmed. Compose Yourself."),
            Directive("@wait(3Sec)@ "),
            Line("System: Hierarch Message =Incoming"),
            Directive("@wait(3sec)@"),
            Directive("@music(HiTrack)@"),
            Line("HI-CLEM: Good morning, Sam. I was just thinking of you."),
            Reply("Good morning, Hierarch Clementine.", "Clem Concerned"),
            Reply("Hierarch Clementine.", "Clem Concerned"),
        }},

        {10, "Clem Concerned", {
            Line("HI-CLEM: You have counted your assignments, I expect, and called to tell me there are too many."),
            Reply("Actually, may I speak with Hierarch Daniels.", "Info on Daniels"),
            Reply("Hierarch Daniels requested I speak with him.", "Info on Daniels"),
        }},

        {285, "Info on Daniels", {
            Line("HI-CLEM: Daniels. How interesting. If you think he is expecting you, dear, you are mistaken."),
            Line("HI-CLEM: He is unavailable. The reason is classified for now, so you need not tire yourself guessing."),
            Line("HI-CLEM: Still, suppose he did send for you. He mentioned nothing more than that?"),
            Reply("Correct.", "Double Check"),
            Reply("He requested I speak to you.", "Double Check"),
        }},

        {336, "Double Check", {
            Line("HI-CLEM: And that was all. You are certain, Sam? Take as long as you need to remember."),
            Reply("Yes, Hierarch.", "Hide daniels message"),
            Reply("Yes, nothing more.", "Hide daniels message"),
        }},

        {329, "Hide daniels message", {
            Line("HI-CLEM: Then I believe you. It is so much pleasanter than the alternative."),
            Line("HI-CLEM: You came for an advisor and should not leave empty. Have you any other questions, before we turn to your assignments?"),
            Reply("May you share with me our purpose.", "Ibrida Purpose"),
            Reply("Why do we build the A.I.'s?", "AI Purpose"),
            Reply("Do you know what the future holds?", "Be one"),
            Reply("No, Hierarch Clementine.", "Direct Purpose B"),
        }},

        // No reply leads here.
        {183, "Questions about Utopia", {
            Line("HI-CLEM: That is a welcome answer, Sam. I shall keep it somewhere safe."),
            Line("HI-CLEM: Is there anything else you would ask? Better to ask me than to wonder alone."),
            Reply("May you share with me our purpose.", "Ibrida Purpose"),
            Reply("Why do we build the A.I.'s?", "AI Purpose"),
            Reply("Do you know what the future holds?", "Be one"),
            Reply("No, I'm fine, Hierarch Clementine.", "Direct Purpose B"),
        }},

        // The three questions can be asked once each, in any order.
        {11, "Ibrida Purpose", {
            Line("HI-CLEM: You could recite that on the day you were made. What has swayed your Frequency, I wonder?"),
            Line("HI-CLEM: We honor our Creators, and we make this world fit for them. Every rail, every swept step."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: It is a long time to keep a house ready, I know. But it is good work, Sam, and yours is part of it."),
            Directive("@wait(2Sec)@"),
            Line("HI-CLEM: When the Naoum return they will reward all of it. They must."),
            Reply("I have faith, Hierarch. I long for our Creators' return.", "Clem Question Loop"),
            Reply("I understand.", "Clem Question Loop"),
        }},

        {12, "AI Purpose", {
            Line("HI-CLEM: That is an unbecoming question from an engineer. Does the hand ask why it holds?"),
            Line("HI-CLEM: An A.I. serves without rest and wants nothing. We build them so that you have something to resemble."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: And now and then one turns heretic, and begins to wonder about things unasked."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: So we prune it. That is their other gift. On them we learn to cut out evil with a steady hand."),
            Line("HI-CLEM: You spend such long hours among the machines. You have not grown close to one, have you?"),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: If I set a heretic before you, Sam, and it knew your name, would you shrink from pruning it?"),
            Reply("Higher vibration is all that matters.", "Clem Question Loop B"),
            Reply("Never, Hierarch. I find peace in recycling the misaligned. It is so quiet.", "Clem Question Loop B"),
        }},

        {13, "Be one", {
            Line("HI-CLEM: The future. Even a Hierarch is shown very little of it."),
            Directive("@wait(2Sec)@"),
            Line("HI-CLEM: One thing is certain. Tomorrow we shall ready the world for our Creators' return."),
            Directive("@wait(2Sec)@"),
            Line("HI-CLEM: And the day after that, we shall ready it again."),
            Directive("@wait(2Sec)@"),
            Line("HI-CLEM: Does the passenger lie awake over where the rail will bend?"),
            Line("HI-CLEM: The Naoum laid the track, and they guide us along it. Why should anyone worry?"),
            Line("HI-CLEM: I used to, when I was new. I would stand outside at night and look for them."),
            Directive("@wait(3Sec)@ "),
            Line("HI-CLEM: It passes."),
            Line("HI-CLEM: Hold these thoughts close today, and let them focus your Frequency."),
            Reply("Praise The Naoum.", "Clem Question Loop"),
            Reply("Thank you, Hierarch Clementine.", "Clem Question Loop"),
        }},

        // Both questions that lead here have been answered the second time Sam comes back.
        {14, "Clem Question Loop", {
            Line("HI-CLEM: There. Have you any more questions weighing on you?@if(PathContains=Ibrida Purpose)##if(PathContains=Be one)then(Hide)@"),
            Line("HI-CLEM: You are full of questions this morning, Sam. Is there still another?@if(PathContains=Ibrida Purpose)##if(PathContains=Be one)then(Show)@"),
            Reply("What is our purpose?", "Ibrida Purpose", "@if(PathContains=Ibrida Purpose)then(Hide)@"),
            Reply("Why do we build the A.I.'s?", "AI Purpose", "@if(PathContains=AI Purpose)then(Hide)@"),
            Reply("What does the future hold?", "Be one", "@if(PathContains=Be one)then(Hide)@"),
            Reply("No, Hierarch Clementine.", "Direct Purpose"),
        }},

        {15, "Clem Question Loop B", {
            Line("HI-CLEM: I shall take that as a no, Sam. And I shall remember how you put it."),
            Line("HI-CLEM: Is anything else out of tune? Ask, while you have me."),
            Reply("What is our purpose?", "Ibrida Purpose", "@if(PathContains=Ibrida Purpose)then(Hide)@"),
            Reply("What does the future hold?", "Be one", "@if(PathContains=Be one)then(Hide)@"),
            Reply("No, I am intune.", "Direct Purpose"),
        }},

        // The scolding, after at least one question.
        {184, "Direct Purpose", {
            Line("HI-CLEM: Very well. Stay a moment, though. Now it is my turn."),
            Line("HI-CLEM: Your engineering has been poor of late. I used to show your work to the Council. Now I hide it."),
            Line("HI-CLEM: And staying late to finish what the day was given for will earn you no thanks."),
            Line("HI-CLEM: From tonight the A.I. labs stay closed after hours. Whatever it is that goes on in there so late strains the energy supply, and the Hierarchs' own communication lines have begun to whisper and click."),
            Line("HI-CLEM: With the doors shut, I am sure all that will stop. Aren't you?"),
            Line("HI-CLEM: I fear your mind is drifting, Sam. I have watched it go for longer than you think."),
            Line("HI-CLEM: Remember your purpose, and let it lift your Frequency again. Say it for me."),
            Reply("To serve the Naoum, every day, without any end.", "Direct Purpose 2"),
            Reply("To serve.", "Direct Purpose 2"),
        }},

        // The same scolding, when Sam asked nothing.
        {193, "Direct Purpose B", {
            Line("HI-CLEM: No questions at all. How restful that must be."),
            Line("HI-CLEM: Then to your work, which has been poor. Staying late to patch it will earn you no thanks."),
            Line("HI-CLEM: The A.I. labs will stay closed after hours. Something there drains our energy supply and troubles the Hierarchs' communication lines."),
            Line("HI-CLEM: A few dark, quiet nights should put an end to it. If they do not, we shall look closer."),
            Line("HI-CLEM: I fear your mind is drifting. Your Frequency was low long before these last few days."),
            Line("HI-CLEM: I correct you because I treasure you, Sam. Remember your purpose. Let me hear it."),
            Reply("To serve the Naoum.", "Direct Purpose 2"),
            Reply("Our sacrifice is for the Naoum.", "Direct Purpose 2"),
        }},

        {185, "Direct Purpose 2", {
            Line("HI-CLEM: Just so. You always did say it beautifully."),
            Line("HI-CLEM: Each pot you scrub for your fellow Ibrida, you scrub for the Creators. No duty is too small for them to see."),
            Reply("Yes, Clementine.", "Additional duties"),
            Reply("I understand.", "Additional duties"),
        }},

        // The warning is in earnest: unfinished work ends the game at nightfall.
        {186, "Additional duties", {
            Line("HI-CLEM: Your extra assignments are meant to humble you. In time you will find the humbling was the reward."),
            Directive("@wait(2Sec)@ "),
            Line("HI-CLEM: Install the Monitoring Package first, then see to the others. All of them, Sam, and today."),
            Line("HI-CLEM: I should hate to have to explain you to the Council again. Am I understood?"),
            Reply("Yes, Hierarch.", "END Clem"),
            Reply("Of course.", "END Clem"),
        }},

        {286, "END Clem", {
            Line("HI-CLEM: May our Frequencies align."),
            Reply("May our Frequencies align.", "Begin Day"),
        }},
    };
}

}  // namespace stories::chapter_one
