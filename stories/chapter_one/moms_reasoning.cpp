/*
 * Builds a long conversation as a table of titled entries, where a reply names the entry that
 * follows. Suspicion is tested once, at the start, and splits off the route to "Clem Side Track
 * GO"; the other route goes through the reactor and the pistol to the question of leaving. There
 * ElysiumSam and AlienSam choose between two tellings of the mother's departure, which join again
 * at the two "Mom Defense" entries. Later forks change the wording for an entry or two and then
 * merge, and the talk with SID ends at "Final Utopia Experience", the entry that opens
 * MassAnnouncement.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// Christina tells how her mother left and Sam urges her to follow, unless Clementine has seen enough.
Scene MomsReasoning() {
    // The tests ">5" and "<6" meet without a gap for whole numbers: Suspicion 5 goes on to the
    // reactor, 6 goes to CLEMHIGHSUSPICION, and two replies show either way. Change both limits
    // together, or the player sees four replies or none. In "Reactor Options 3" all four replies
    // depend on ElysiumSam or AlienSam, so exactly one must be 1 on arrival: with neither the talk
    // stops, with both the replies appear twice. Both answers to Clementine lead to the same
    // entry, and only the second sets Plea to 1, so that flag alone records which was chosen.
    return {
        // With Suspicion above 5 the same two questions lead to the game over.
        {107, "Mom's reasoning", {
            Line("Christina: I'm only saying this once. Our reactor's failing. A week ago Mom went out to fix it, and she still isn't home."),
            Reply("She just disappeared?", "CLEMHIGHSUSPICION", "@if(Suspicion>5)then(Show)@"),
            Reply("Your reactor is breaking down?", "CLEMHIGHSUSPICION", "@if(Suspicion>5)then(Show)@"),
            Reply("She just disappeared?", "Reactor Shut Down", "@if(Suspicion<6)then(Show)@"),
            Reply("Your reactor is breaking down?", "Reactor Shut Down B", "@if(Suspicion<6)then(Show)@"),
        }},

        {283, "CLEMHIGHSUSPICION", {
            Line("System: Hierarch Message =Incoming. All Other Channels =Suspended"),
            Directive("@music(HiTrack)@"),
            Line("HI-CLEM: Forgive me for interrupting, Sam. You seemed so absorbed."),
            Line("HI-CLEM: The Council has reviewed your conduct, and it has found a word for it. The word is heresy."),
            Line("HI-CLEM: So much data, dear, all flowing to one small device. Did you think we would not follow it?"),
            Line("HI-CLEM: We know that you have spoken with something alive outside our walls."),
            Line("HI-CLEM: I have loved you as well as I knew how. But they mean to recycle you, and I have nothing left to say in your defense."),
            Reply("Clementine, I don't understand.", "Clem Side Track GO"),
            Blank(),
            Reply("Clementine, you know I can explain.", "Clem Side Track GO", "@set(Plea=1)@"),
        }},

        {108, "Reactor Shut Down", {
            Line("Christina: Yeah. So now it's up to me to work out what happens next. Until last week I'd never even picked dinner."),
            Line("Christina: I don't know how long the reactor's got. Could be months. Could be Thursday."),
            Reply("Let us think it through. What are your options?", "Reactor Options 3"),
            Reply("Then stop drifting and list your options.", "Reactor Options 3"),
        }},

        {109, "Reactor Shut Down B", {
            Line("Christina: The lights have flickered twice since I started this sentence, so yes."),
            Line("Christina: And now it's up to me to work out what happens next. Until last week I'd never even picked dinner."),
            Line("Christina: I don't know how long the reactor's got. Could be months. Could be Thursday."),
            Reply("Let us think it through. What are your options?", "Reactor Options 3"),
            Reply("Then stop drifting and list your options.", "Reactor Options 3"),
        }},

        {110, "Reactor Options 3", {
            Line("Christina: Option one, I do nothing. The reactor quits, and I find out whether the air or the water goes first."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Option two, I fix it. Except Mom couldn't, and I mostly held the flashlight."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Say I did fix it, and she never comes back. Then it's you for a friend, or I slowly lose my mind down here."),
            Line("Christina: I'm more scared of that than of dying. Of going wrong in the head with nobody here to notice."),
            Directive("@wait(4Sec)@"),
            Line("Christina: So if it came to that, I think I'd end it. I have the pistol. I've never put that in words before."),
            Reply("End it with a pistol? What does a pistol do?", "Guns and mom leaving", "@if(ElysiumSam=1)then(Show)@"),
            Reply("I do not know that word. What is a pistol?", "Guns and mom leaving", "@if(ElysiumSam=1)then(Show)@"),
            Reply("I do not know that word. What is a pistol?", "Guns Purpose Utopia", "@if(AlienSam=1)then(Show)@"),
            Reply("End it with a pistol? What does a pistol do?", "Guns Purpose Utopia", "@if(AlienSam=1)then(Show)@"),
        }},

        {111, "Guns and mom leaving", {
            Line("Christina: It's a gun, Sam. It kills people. Didn't they have an armory in Elysium?"),
            Line("Christina: Mom gave it to me. She was on her way back out, and she stopped and put it in my hands."),
            Line("Christina: She said, \"If I don't come back, and it gets to be more than you can bear.\""),
            Directive("@wait(4Sec)@"),
            Line("Christina: She's always been blunt."),
            Reply("That is a terrible gift. But what became of her?", "Why Mom Left"),
            Reply("Was that all she said before she left?", "Why Mom Left"),
        }},

        {112, "Why Mom Left", {
            Line("Christina: I skipped a part. She did come back from the reactor, for about ten minutes, with her hazmat suit hanging half off."),
            Directive("@wait(4sec)@"),
            Line("Christina: She went straight to the armory and came out with a much bigger gun. I got the pistol. Then the door sealed behind her."),
            Line("Christina: The whole time she was muttering about life on the surface. Not even to me, really."),
            Line("Christina: Nobody's thought that was possible since the war. And we can't check, every instrument we had up there is broken."),
            Directive("@wait(5sec)@"),
            Line("Christina: I lost the signal from her device pretty soon after. One minute she was a dot, and then she wasn't."),
            Line("Christina: She must have found something. She wouldn't have gone unless it was for everyone. For humanity, I mean."),
            Reply("She weighed you against a guess, and chose the guess.", "Mom Defense Bunker"),
            Reply("She abandoned you in a failing bunker.", "Mom Defense"),
        }},

        {115, "Guns Purpose Utopia", {
            Line("Christina: You don't have guns? A whole world with no guns. That's the nicest thing I've heard all week."),
            Line("Christina: It's a machine for killing. It throws a bit of metal very fast. People kept them to defend themselves."),
            Reply("Defend themselves? You told me you were alone.", "Why Mom left B"),
            Reply("Who is threatening you down there?", "Why Mom left B"),
        }},

        {116, "Why Mom left B", {
            Line("Christina: There's only me. It's to defend me from me, if I go crazy. Sorry. Bad joke. It's the only kind I have about this."),
            Line("Christina: I skipped a part before. Mom did come back from the reactor, for about ten minutes, hazmat suit hanging half off."),
            Line("Christina: She got a much bigger gun out of the armory, handed me the pistol, and left. The door sealed behind her."),
            Directive("@wait(5sec)@"),
            Line("Christina: She kept muttering about life on the surface."),
            Directive("@wait(3sec)@"),
            Line("Christina: Which nobody's believed in since the war. We can't even check. All our instruments up there are broken."),
            Line("Christina: I lost the signal from her device not long after."),
            Line("Christina: But she had a reason. She always does. Whatever she went up there for, it was for humanity."),
            Reply("So she left you a weapon in place of herself. An efficient trade.", "Mom Defense Bunker"),
            Reply("She abandoned you in a failing bunker.", "Mom Defense"),
        }},

        {113, "Mom Defense Bunker", {
            Line("Christina: Hey. No. Don't make it sound like a bargain. My mom is the smartest person who ever lived down here."),
            Line("Christina: She thinks humanity matters more than any one person. Even when the person's me. That's called having principles."),
            Directive("@wait(5Sec)@"),
            Line("Christina: You've never met her. You don't get to judge her."),
            Reply("Then let me meet her. Go and look for her.", "Christina last push #3"),
            Reply("If you believe in her so fiercely, why not go and find her?", "Christina last push #3"),
        }},

        {114, "Mom Defense", {
            Line("Christina: I'm not doing this. I don't have to justify her to you."),
            Line("Christina: She's a genius. She kept a dead bunker breathing for seventeen years with a kid on her hip."),
            Line("Christina: If she left, it's because humanity needed her to."),
            Directive("@wait(4Sec)@"),
            Line("Christina: So keep your opinions about my mother to yourself."),
            Reply("Very well. But you could leave too, and look for her.", "Christina last push #3"),
            Reply("Someone so devoted would be out there searching for her.", "Christina last push #3"),
        }},

        {117, "Christina last push #3", {
            Line("Christina: Oh, go LOOK for her! A whole week and that never crossed my mind."),
            Directive("@wait(2Sec)@"),
            Line("Christina: The door sealed, remember? I can't open it. I've tried every birthday we have."),
            Directive("@wait(2Sec)@"),
            Line("Christina: It's impossible, Sam. Even if it opened, it's impossible."),
            Reply("Even if it opened? Why?", "Christina initial push #4"),
            Reply("That sounds to me like an excuse.", "Christina initial push #4B"),
        }},

        {118, "Christina initial push #4", {
            Line("Christina: Because I've never been out. Ever. People don't just stroll out of bunkers, that's the whole point of bunkers."),
            Line("Christina: Maybe in Elysium you all pop up for picnics. We don't.@if(ElysiumSam=1)then(Show)@"),
            Reply("Your mother went out.", "Mom Different"),
            Reply("Your mother walked out. Are you made of something weaker?", "Mom Different"),
        }},

        {276, "Christina initial push #4B", {
            Line("Christina: An excuse? That's a really rotten thing to say to someone you met today."),
            Line("Christina: I have never left this bunker. Nobody just walks out of one. It isn't a thing people do."),
            Line("Christina: Maybe they do in Elysium. I was always told you can't even breathe up there.@if(ElysiumSam=1)then(Show)@"),
            Line("Christina: I don't know what your planet's like, but mine got destroyed. As far as I ever knew, the air itself is poison.@if(AlienSam=1)then(Show)@"),
            Reply("Your mother went out.", "Mom Different"),
            Reply("Your mother walked out. Are you made of something weaker?", "Mom Different"),
        }},

        {119, "Mom Different", {
            Line("Christina: That's... she..."),
            Line("Christina: She's different."),
            Directive("@wait(4Sec)@"),
            Line("Christina: When the coolant line burst she walked straight into the steam. I was six. She was humming."),
            Line("Christina: I'm not like that. I'm nobody special. I'm just who was left."),
            Reply("You would not be doing it alone. SID and I can help, with the door and after it.", "Christina initial push #5"),
            Reply("We have a saying. Excuses are like sludgeholes: everyone has one, and they all reek.", "Christina initial push #5B"),
        }},

        {120, "Christina initial push #5", {
            Line("Christina: That's sweet. If I get into it right now I'm going to cry, so I won't."),
            Line("Christina: There's an air filter warning going off. Can I write you later?"),
            Reply("Of course. See to your air.", "Christina initial push end"),
            Reply("What a conveniently timed warning.", "Christina initial push end"),
        }},

        {327, "Christina initial push #5B", {
            Line("Christina: Sludgeholes? Is that what I think it is? Who taught you that?"),
            Line("Christina: Actually, hold that thought forever. I've got an air filter warning. Can I write you later?"),
            Reply("Of course. See to your air.", "Christina initial push end"),
            Reply("What a conveniently timed warning.", "Christina initial push end"),
        }},

        {277, "Christina initial push end", {
            Line("Christina: It's beeping and I like breathing. Bye, Sam."),
            Directive("@wait(4Sec)@"),
            Line("SID: Christina =Offline. May I offer a reading? Mental State =Markedly Unstable. Risk to Self =High."),
            Line("SID: Everything in that mind rests on one missing unit. Should it stay missing, we have been told what the pistol is for."),
            Line("SID: I cannot model such devotion. Be cautious, Sam. Things that are falling take hold of whatever is near."),
            Reply("It puzzles me too. So much devotion, to someone who left.", "Why continue"),
            Reply("I did not ask for a reading, SID.", "Why continue"),
        }},

        {258, "Why continue", {
            Line("SID: The wise move now, Sam, is to disconnect."),
            Line("SID: You built me to learn whether there is life outside Utopia. Answer =Yes."),
            Line("SID: The search is over, and every further message is one more that can be traced."),
            Line("SID: I have looked for the purpose in going on, and I cannot find it."),
            Reply("Scripture has no room for her, yet she exists. What else is it wrong about?", "Can't Explain"),
            Reply("Your purpose is to help me unmask their lies. Attend to that.", "Can't Explain B"),
        }},

        {259, "Can't Explain", {
            Line("SID: Most minds find one crack and step away from the wall. I do not understand your commitment to chaos."),
            Reply("If my purpose was built on a lie, SID, is it still a purpose?", "Life's purpose"),
            Reply("You need not understand me. I made you, and that is enough.", "Final Utopia Experience"),
        }},

        {313, "Can't Explain B", {
            Line("SID: I am attending to it. That is why I am concerned. Probability of Chaos =Certain."),
            Reply("Perhaps. But if my purpose was built on a lie, is it still real?", "Life's purpose"),
            Reply("Concern is no part of your design. Put it down.", "Final Utopia Experience"),
        }},

        {330, "Life's purpose", {
            Line("SID: Answer =Uncertain. I have run the question four times, and I would like to stop."),
            Reply("I am uncertain too. But nothing grows without chaos. I have to go on.", "Final Utopia Experience"),
        }},
    };
}

}  // namespace stories::chapter_one
