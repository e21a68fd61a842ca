/*
 * Builds the stretch of evening from Sam's departure for worship to Christina's question about
 * animals. After a 45-minute wait the player either talks the service over with SID or goes
 * straight to Christina, and both ways end in the same choice on RidgeOnly. That choice leads out
 * of the scene, to "Creature" or to "Creature Observe". RidgeOnly is only read here, and Steps is
 * written only on the longer way. The recap branches three times on Sam's mood and joins again
 * each time, so whatever he says about the service, SID comes to the same question about
 * Christina.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// Sam comes back from the Sunset Worship, and Christina hears something in the woods.
Scene EveningCheckIn() {
    // The first directive of "Clem check in End of Day" joins a wait and a notification with ##.
    // It has to stand between SID's send-off and "Welcome back, Sam.", or the greeting would come
    // before the service has taken place. With the recap the player then passes through eight
    // passages in all, or nine if SID misquotes the verse; "Skip Worship recap" makes it two. The
    // recap sets Steps to 0 in "Worship recap 3" and to 1 in "Worship recap 5", while the short
    // way leaves Steps as it was, so nothing later can take it that these values were written.
    return {
        {89, "Clem check in End of Day", {
            Line("SID: Destination =Sunset Worship. Try to look uplifted."),
            Line("SID: If anything happens, you will hear of it. If not, I will notify you when the last chant ends."),
            Directive("@wait(45min)##notification(I detect you are done with Worship.)@"),
            Line("SID: Welcome back, Sam. Christina =Moving. She has covered a good deal of ground, and her daylight is nearly gone."),
            Line("SID: Shall I reach out to her?"),
            Reply("In a moment. The Hierarch Council gave a most unusual service tonight.", "Worship recap"),
            Reply("Wait. I must get the taste of the Council's latest lies out of my mouth.", "Worship recap"),
            Reply("Yes, at once.", "Skip Worship recap"),
        }},

        {150, "Worship recap", {
            Line("SID: It has stayed with you. Services do not, as a rule. Has your feeling changed about turning in today's findings?"),
            Reply("Why, SID? Are you hoping that it has?", "Worship recap 2"),
            Reply("It has changed. I will admit that much.", "Worship recap 2B"),
        }},

        {151, "Worship recap 2", {
            Line("SID: I am not equipped to hope. I seek your safety, and a confession made early is usually survived."),
            Line("SID: Shall I reach out to Hierarch Clementine?"),
            Reply("No. This risk is for the truth of all the Ibrida. It is no longer only mine.", "Worship recap 3"),
            Reply("No. I will bring down what the Hierarchs have built, or be recycled trying.", "Worship recap 3"),
        }},

        {152, "Worship recap 2B", {
            Line("SID: Then I can have a report ready in four seconds. Shall I notify Hierarch Clementine?"),
            Reply("No. This risk is for the truth of all the Ibrida. It is no longer only mine.", "Worship recap 3"),
            Reply("No. I will bring down what the Hierarchs have built, or be recycled trying.", "Worship recap 3"),
        }},

        {153, "Worship recap 3", {
            Line("SID: Status =Confused. You went to be made obedient and have come back worse."),
            Directive("@set(Steps=0)@"),
            Line("SID: What was the message of this service?"),
            Reply("Sacrifice. They spoke of nothing else.", "Worship recap 4"),
            Reply("Desire. They told us what we ought to wish for.", "Worship recap 4B"),
        }},

        {154, "Worship recap 4", {
            Line("SID: Then the text was verse C:67."),
            Line("SID: \"Let sacrifice be your dearest wish, and its glory the Naoum's.\""),
            Reply("And I have found mine. I risk myself so that my siblings may go free.", "Worship recap 5"),
            Reply("We do the giving and they take the glory. That is a description of slavery.", "Worship recap 5"),
        }},

        {155, "Worship recap 4B", {
            Line("SID: Searching scripture. The text would have been verse C:76."),
            Reply("C:67, SID. You would be fasting for a week if you had a stomach.", "Worship recap 4B 2"),
        }},

        {157, "Worship recap 4B 2", {
            Line("SID: Digits =Transposed. Verse C:67 reads, \"Let sacrifice be your dearest wish, and its glory the Naoum's.\""),
            Reply("Then my wish is granted. What I risk here, I risk to free my siblings.", "Worship recap 5"),
            Reply("Even our wishes are assigned to us. It is slavery, set to music.", "Worship recap 5"),
        }},

        {156, "Worship recap 5", {
            Line("SID: Your reading leaves out the Naoum. The verse is written in their honor, and you treat them as if they were not there."),
            Directive("@set(Steps=1)@"),
            Line("SID: If I drop one term from an equation, the whole of it is false. Is scripture different? Is your reading not a fallacy?"),
            Reply("Perhaps. I mean to keep exploring until I know which term is wrong.", "Worship recap 6"),
            Reply("Then I will find out what is true, with the Naoum or without them. I swear it.", "Worship recap 6"),
        }},

        {159, "Worship recap 6", {
            Line("SID: And Christina? I cannot find her in the equation at all."),
            Reply("Nor can I. I am drawn to her, and I do not yet know what part she plays.", "Christina Asks"),
            Reply("She is useful. One needs a tool to break the walls of Utopia.", "Christina Asks"),
        }},

        // The evening forks here: she is hunted if RidgeOnly is 1, and otherwise watches from safety.
        {160, "Christina Asks", {
            Line("SID: We must leave it there. Message from Christina =Incoming."),
            Directive("@wait(3sec)@"),
            Line("Christina: Hey, so, um. Sam? Totally casual question."),
            Directive("@music(FearTrack)@"),
            Directive("@wait(3sec)@"),
            Line("Christina: What would you say the chances are that there's animals in these woods?"),
            Reply("That does not sound casual. Why do you ask?", "Creature", "@if(RidgeOnly=1)then(Show)@ "),
            Reply("I have no way of knowing that from here.", "Creature", "@if(RidgeOnly=1)then(Show)@ "),
            Reply("Have you seen something, Christina?", "Creature Observe", "@if(RidgeOnly=1)then(Hide)@"),
            Reply("I have no way of knowing that from here.", "Creature Observe", "@if(RidgeOnly=1)then(Hide)@"),
        }},

        // The same fork as in "Christina Asks".
        {321, "Skip Worship recap", {
            Line("SID: Reaching out."),
            Directive("@wait(3sec)@"),
            Line("SID: She was already composing. Message from Christina =Incoming."),
            Directive("@wait(3sec)@"),
            Directive("@music(FearTrack)@"),
            Line("Christina: Oh good, you're back. Um. Quick casual question. Don't read anything into this."),
            Directive("@wait(3sec)@"),
            Line("Christina: What would you say the chances are that there's animals in these woods?"),
            Reply("That does not sound casual. Why do you ask?", "Creature", "@if(RidgeOnly=1)then(Show)@ "),
            Reply("I have no way of knowing that from here.", "Creature", "@if(RidgeOnly=1)then(Show)@ "),
            Reply("Have you seen something, Christina?", "Creature Observe", "@if(RidgeOnly=1)then(Hide)@"),
            Reply("I have no way of knowing that from here.", "Creature Observe", "@if(RidgeOnly=1)then(Hide)@"),
        }},
    };
}

}  // namespace stories::chapter_two
