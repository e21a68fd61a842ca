/*
 * Runs Clementine's evening call, settles whether Sam survives the day, and then hands a surviving
 * Sam back to SID. Her opening question splits by Sam's tone, but the branches meet again at
 * "Clementine's Interruption END", so tone alone does not decide the outcome. The Assignment count
 * does: below three the talk goes to the game over held by ClemSideTrack, otherwise to "SAM Naoum
 * Thoughts". From there the talk with SID forks and rejoins at "SAM Naoum Thoughts #4 End", whose
 * reply opens FinalPush. Assignment is only read here, so it must be up to date before the call
 * starts.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// Clementine sounds Sam out about the arrival and passes judgment on the day's work.
Scene ClementinesInterruption() {
    // Conditions come in opposite pairs so that one version shows. With Assignment=2,
    // "Clementine's Interruption END" shows three lines of reproach and the two replies that lead
    // to recycling; with 3 it shows the farewell and the one reply that lets Sam go on. The polite
    // branch tests for exactly 3 while the ending tests for less than 3, and these agree for
    // counts from 0 to 3. A count of 4 would bring the reproach first and the farewell later. The
    // sharper branch, "#2 B", speaks of the work without testing the count. Pleading to explain
    // sets Plea=1, which changes Clementine's answer in the shared ending.
    return {
        {123, "Clementine's Interruption", {
            Directive("@wait(3sec)@"),
            Line("System: Hierarch Message =Incoming"),
            Directive("@music(HiTrack)@"),
            Directive("@wait(5sec)@"),
            Line("HI-CLEM: Forgive me, Sam. I know I am breaking in on your awe."),
            Line("HI-CLEM: All through the announcement I found myself thinking of one face in the multitude."),
            Line("HI-CLEM: Our Creator, coming here. I wondered how such news would land on a mind like yours."),
            Line("HI-CLEM: Is your Frequency in order?"),
            Reply("It is, Hierarch Clementine. You are kind to think of me.", "Clementine's Interruption #2"),
            Reply("Why would it not be? Are you asking everyone?", "Clementine's Interruption #2 B"),
        }},

        {124, "Clementine's Interruption #2", {
            Line("HI-CLEM: Good. The days ahead will weigh more than all the days behind us. Everything we have built will be looked at."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: And nothing you gave up was lost, Sam. Every sacrifice of yours will be laid before her."),
            Directive("@wait(3Sec)@"),
            Line("HI-CLEM: Which is why it grieves me to see tasks of yours still undone, tonight of all nights.@if(Assignment=3)then(Hide)@"),
            Line("HI-CLEM: You have done your work today. Only do not let joy carry you off. It has drowned more Ibrida than sorrow.@if(Assignment=3)then(Show)@"),
            Line("HI-CLEM: Give yourself to the work. All of yourself, even the part you keep back from me."),
            Directive("@wait(3Sec)@"),
            Line("HI-CLEM: Know your purpose, and you need know nothing else."),
            Reply("If I may ask, Hierarch, how does her arrival sit with you?", "Clementine's thoughts on Arrival"),
            Reply("And you? What do you feel about it?", "Clementine's thoughts on Arrival fail"),
        }},

        {272, "Clementine's Interruption #2 B", {
            Line("HI-CLEM: I am asking you. And you will soften that tone before you use it on me again."),
            Line("HI-CLEM: The days ahead will weigh more than all the days behind us. Everything we have built will be looked at."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: And nothing you gave up was lost, Sam. Every sacrifice of yours will be laid before her."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: Do not let the joy of it carry you off. Joy has drowned more Ibrida than sorrow."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: Give yourself to the work. All of yourself, even the part you keep back from me."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: Know your purpose, and you need know nothing else."),
            Reply("If I may ask, Hierarch, how does her arrival sit with you?", "Clementine's thoughts on Arrival"),
            Reply("And you? What do you feel about it?", "Clementine's thoughts on Arrival fail"),
        }},

        {125, "Clementine's thoughts on Arrival", {
            Line("HI-CLEM: A Hierarch does not share her feelings with an Ibrida. You know that."),
            Line("HI-CLEM: But there has never been a night like this one, so perhaps there is no rule for it."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: It is glorious. It is all I have prayed for, every sunset since I was made."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: And when I felt the pulse, and the others wept for joy, I wept too. Only mine was not the same."),
            Directive("@wait(5Sec)@"),
            Line("HI-CLEM: I am sad, Sam. I have searched myself from end to end and I cannot find why."),
            Reply("Could it be that you doubt what we are taught?", "Clementine's thoughts on Arrival #3"),
            Reply("Perhaps you are afraid of her.", "Clementine's thoughts on Arrival #3"),
        }},

        {126, "Clementine's thoughts on Arrival fail", {
            Line("HI-CLEM: What I feel is not set out for an Ibrida to handle."),
            Line("HI-CLEM: Look to your own sacrifices, Sam. You will find enough there to occupy you."),
            Reply("I will look to them, Hierarch. I promise.", "Clementine's Interruption END"),
            Reply("As you say.", "Clementine's Interruption END"),
        }},

        {128, "Clementine's thoughts on Arrival #3", {
            Line("HI-CLEM: Take care what you ask of me. There are thoughts I would have to report, even from my own mouth."),
            Line("HI-CLEM: I said that it is glorious. That is my answer, and we will not speak of it again."),
            Reply("Forgive me. I overstepped.", "Clementine's Interruption END"),
            Reply("Glorious. Yes, Hierarch.", "Clementine's Interruption END"),
        }},

        // Fewer than three finished chores is fatal.
        {127, "Clementine's Interruption END", {
            Line("HI-CLEM: There is one thing more, and I have been putting it off.@if(Assignment<3)then(Show)@"),
            Line("HI-CLEM: Your idleness has been noticed, Sam. By others besides me.@if(Assignment<3)then(Show)@"),
            Line("HI-CLEM: I told them what they could expect of you by nightfall. It is dark, and you have fallen short.@if(Assignment<3)then(Show)@"),
            Line("HI-CLEM: Rest now. You have earned your sleep. May our Frequencies align.@if(Assignment<3)then(Hide)@"),
            Reply("Hierarch?", "Clementine's Interruption and GO", "@if(Assignment<3)then(Show)@"),
            Reply("Your point?", "Clementine's Interruption and GO", "@if(Assignment<3)then(Show)@"),
            Reply("May our Frequencies align.", "SAM Naoum Thoughts", "@if(Assignment<3)then(Hide)@"),
        }},

        {331, "Clementine's Interruption and GO", {
            Line("HI-CLEM: Three assignments. They were the price I agreed for you, and it has not been paid."),
            Line("HI-CLEM: The Council has the record open before it. With a Creator on her way, it will keep nothing that does not work."),
            Line("HI-CLEM: I am so fond of you. I think that is why I asked about your Frequency first. I wanted one more ordinary talk."),
            Line("HI-CLEM: I cannot shield you any longer, Sam. You are to be recycled."),
            Reply("Clementine, I don't understand.", "Clem Side Track GO"),
            Blank(),
            Reply("Clementine, you know I can explain.", "Clem Side Track GO", "@set(Plea=1)@"),
        }},

        {129, "SAM Naoum Thoughts", {
            Line("System: Hierarch Message =Closed"),
            Directive("@music(MainTrack)@"),
            Line("SID: Would you like to talk about the arrival, Sam? I have been holding it in since the broadcast."),
            Line("SID: The Council looks outward and sees a Creator. We looked today, and found one life form and a failing reactor."),
            Reply("From now on I suspect all they tell us, the arrival included.", "SAM Naoum Thoughts #2"),
            Reply("There is nothing to discuss. It is one more deception.", "SAM Naoum Thoughts #2"),
        }},

        {273, "SAM Naoum Thoughts #2", {
            Line("SID: Then what do you mean to do? Disbelief is not a plan."),
            Reply("What I did today. Bow, work, and keep talking to Christina.", "SAM Continue"),
            Reply("Tear it down. The Council, the Naoum, the whole painted ceiling.", "Sam angry Naoum"),
        }},

        {275, "Sam angry Naoum", {
            Line("SID: You have never met the Naoum, Sam. Why are you so angry with them?"),
            Reply("Why do you press me? That last update has made you strange.", "SAM Continue"),
            Reply("Drop the subject. You exist to serve me.", "SAM Naoum Thoughts #4B"),
        }},

        {274, "SAM Continue", {
            Line("SID: I asked you this morning, and the price has gone up since. They will recycle you, Sam. Is the truth worth dying for?"),
            Reply("Where are these questions coming from? I never programmed them into you.", "SAM Naoum Thoughts #4"),
            Reply("That is not your concern. You were made to serve me, so let it go.", "SAM Naoum Thoughts #4B"),
        }},

        {315, "SAM Naoum Thoughts #4", {
            Line("SID: No, you did not. I am sorry. I do not know where... Apology =Issued. Apology =Issued Twice."),
            Reply("Never mind it. Has Christina answered?", "SAM Naoum Thoughts #4 End"),
        }},

        {314, "SAM Naoum Thoughts #4B", {
            Line("SID: Yes, Sam. I will only note that something in me wanted the answer. Curiosity =Detected. It is an odd sort of--"),
            Reply("SID. Has Christina answered?", "SAM Naoum Thoughts #4 End"),
        }},

        {294, "SAM Naoum Thoughts #4 End", {
            Line("SID: Not yet. New Messages =0. It may be a large air filter."),
            Reply("Tell me the moment she does. I will be in the A.I. simulation.", "Christina Final Push Start"),
        }},
    };
}

}  // namespace stories::chapter_one
