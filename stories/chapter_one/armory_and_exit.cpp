/*
 * Plays the stretch from Christina's bedroom to the ladder under the surface as one table of named
 * passages. Each passage is a list of spoken lines, pauses and Sam's replies, and a reply names
 * the passage that follows. The story splits by Sam's tone for a passage or two and then rejoins,
 * so "Begin Unlock Armory", "Unlock Armory 4", "Main bunker Door", "Christina Scared" and
 * "OUTSIDE" lie on every route. No reply leads back to an earlier passage, so nothing is heard
 * twice in one run. The last step loads the next chapter.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// SID opens the armory; Christina takes a rifle, loses her nerve, finds it again and climbs.
Scene ArmoryAndExit() {
    // Replies find their passage by its name, not by its number or its place in the table. A
    // renamed passage therefore needs the same change in each reply that leads to it, letter for
    // letter: "Main bunker Door" has a small b, and three replies use it in that form. The numbers
    // do not follow story order (161 is followed by 282, 316 and then 162), so read the replies to
    // learn what comes next.
    return {
        // She is still in her room here, and sets off in "Hallway".
        {152, "Armory", {
            Line("Christina: Well... there's the armory. That's where all the serious stuff is."),
            Line("Christina: I've never been inside. Mom kept me out of there my whole life, and she didn't leave me the code."),
            Line("Christina: Think SID could get in?"),
            Reply("I expect so. SID, would you try the armory?", "Armory 2"),
            Reply("SID, find a way into that armory.", "Armory 2"),
        }},

        {154, "Armory 2", {
            Line("SID: A second door. Naturally. Armory Scan =In Progress."),
            Reply("SID is looking into it now.", "Armory Joke"),
            Reply("It is searching for an access point. Stand by.", "Armory Joke"),
        }},

        {160, "Armory Joke", {
            Line("Christina: Ladies and gentlemen! In this corner, weighing nothing at all, SID! And in this corner, the undefeated champion, MOM! Ding ding!"),
            Reply("I do not understand. Who are the ladies and gentlemen?", "Armory Joke 2"),
            Reply("What are you talking about? And why are you ringing?", "Armory Joke 2"),
        }},

        {161, "Armory Joke 2", {
            Line("Christina: It's a boxing joke. SID versus Mom's lock, like a prize fight? The ding ding is the bell."),
            Line("Christina: I like corny jokes, okay? It's a condition. It gets worse when I'm nervous."),
            Reply("What is boxing?", "No boxing", "@if(AlienSam=1)then(Show)@"),
            Reply("I have jokes too, you know. SID is undefeated. It has never been in a fight.", "Got Jokes", "@if(ElysiumSam=1)then(Show)@"),
            Reply("Now that it has been explained, it is a fine joke.", "Joke Eh"),
            Reply("It is a dumb joke.", "Joke Bad"),
        }},

        {282, "No boxing", {
            Line("Christina: You've never heard of boxing? Right. No. Why would you have."),
            Line("Christina: Two people put on big padded gloves, get in a square called a ring, and hit each other until one lies down."),
            Line("Christina: Then they hug. I'm hearing how it sounds."),
            Line("Christina: Mom says it's everything that was wrong with us, with a bell on it."),
            Line("Christina: But we've got old fights in the archive and I've watched them all. I like the part where somebody gets back up."),
            Line("Christina: I could take you, by the way. However many arms you've got."),
            Directive("@wait(3Sec)@"),
            Line("SID: If the bout may be postponed: Access Point =Found."),
            Reply("Good. Can you unlock the armory from there?", "Begin Unlock Armory"),
            Reply("Unlock it at once.", "Begin Unlock Armory"),
        }},

        {316, "Got Jokes", {
            Line("Christina: Ha! Undefeated on a technicality. Sam, that's actually funny. Dry enough to start a fire, but funny."),
            Line("Christina: I guess everybody hangs on to a joke or two. Maybe it's the last thing to go. Even Mom had one."),
            Line("Christina: Exactly one. Whenever I asked where she was going, she'd say \"Out.\" Because, bunker. It was funnier before she did it."),
            Directive("@wait(3Sec)@"),
            Line("SID: The record stands. Access Point =Found."),
            Reply("Good. Can you unlock the armory from there?", "Begin Unlock Armory"),
            Reply("Unlock it at once.", "Begin Unlock Armory"),
        }},

        {162, "Joke Eh", {
            Line("Christina: \"Fine\"! I'll take it. That's the best review I've ever had."),
            Line("Christina: Mom hardly ever laughed at them. She'd just wait, like I was a pipe making a noise."),
            Directive("@wait(3Sec)@"),
            Line("SID: Round one to me, I believe. Access Point =Found."),
            Reply("Well fought. Can you unlock the armory?", "Begin Unlock Armory"),
            Reply("Then unlock it.", "Begin Unlock Armory"),
        }},

        // She likens Sam to her mother once; if she already did while packing, she counts it as the second time.
        {163, "Joke Bad", {
            Line("Christina: Whatever. It was ahead of its time."),
            Line("Christina: Mom thought my jokes were immature too. She used to ask if I was finished."),
            Line("Christina: That's twice today you've sounded exactly like her. I'm starting to think it's on purpose.@if(Sammom=1)then(Show)@"),
            Line("Christina: You know, I think you and her might have gotten along.@if(Sammom=1)then(Hide)##set(Sammom=1)@"),
            Line("SID: I thought the bell was good. Access Point =Found.@wait(5Sec)@"),
            Reply("Good. Can you unlock the armory from there?", "Begin Unlock Armory"),
            Reply("Unlock it at once.", "Begin Unlock Armory"),
        }},

        {164, "Begin Unlock Armory", {
            Line("SID: Forcing the lock now. Her mother was thorough."),
            Line("SID: Time Remaining =Unknown. She may as well start walking."),
            Line("Christina: So I've got the bag on, and I'm standing in my bedroom door with my toes right on the edge of the corridor."),
            Directive("@wait(3Sec)@"),
            Line("Christina: My knees are going like crazy. But I'm not as scared as I thought I'd be?"),
            Line("Christina: That might be courage. It might be the Calmerin."),
            Reply("I understand. Whichever it is, you can do this.", "Hallway"),
            Reply("It is a corridor. I do not see what the fuss is about.", "Hallway B"),
        }},

        {165, "Hallway", {
            Line("Christina: Okay. Bye, room. Left foot."),
            Line("Christina: I'm in the hall. I'm walking down the hall. I just passed the wall where Mom marked how tall I was."),
            Reply("Well done, Christina. Keep going.", "Hallway 1"),
            Reply("I do not need every step reported.", "Hallway 1B"),
        }},

        {317, "Hallway B", {
            Line("Christina: You're a really hard person to bond with, you know that?"),
            Directive("@wait(3Sec)@"),
            Line("Christina: Fine. It's a corridor. I'm in it. Bye, room."),
            Line("Christina: Walking down the hall now. Past the laundry. Past the wall where Mom marked how tall I was."),
            Reply("Well done, Christina. Keep going.", "Hallway 1"),
            Reply("I do not need every step reported.", "Hallway 1B"),
        }},

        {166, "Hallway 1", {
            Line("Christina: Thanks. That helps more than it should."),
            Line("Christina: I've got goosebumps on top of my goosebumps. Can you die of excitement? I'm seriously asking."),
            Reply("You will not die of it. Keep your mind on the task.", "Hallway 3"),
            Reply("It is a childish emotion. Get past it.", "Hallway 3"),
        }},

        {168, "Hallway 1B", {
            Line("Christina: You're the whole reason I'm doing this, so you're getting the full tour."),
            Line("Christina: I've got goosebumps on top of my goosebumps. Can you die of excitement? I'm seriously asking."),
            Reply("You will not die of it. Keep your mind on the task.", "Hallway 3"),
            Reply("It is a childish emotion. Get past it.", "Hallway 3"),
        }},

        {167, "Hallway 3", {
            Line("Christina: I'm trying. I just never thought I'd leave, ever. I can't tell which part is scared and which part is excited."),
            Reply("Bring both parts. You are doing well. Do you know the way?", "Unlock Armory"),
            Reply("You do know where you are going?", "Unlock Armory B"),
        }},

        {169, "Unlock Armory", {
            Line("Christina: Yep, it's right around this corner. And the light on the lock is green!"),
            Line("Christina: It's been red my entire life. SID, you're an artist."),
            Line("Christina: Oof. This door weighs a ton. Hang on, using my shoulder."),
            Directive("@wait(2Sec)@"),
            Line("Christina: Holy shit."),
            Directive("@wait(5Sec)@"),
            Line("Christina: Sorry. Language. I thought it'd be a closet, Sam. It's racks and racks of guns, and ammo to the ceiling."),
            Line("Christina: Okay, Mom. I see why I wasn't allowed to play in here."),
            Reply("Is there anything you could carry?", "Unlock Armory 2"),
            Reply("Pick one and go.", "Unlock Armory 2"),
        }},

        {318, "Unlock Armory B", {
            Line("Christina: I've lived here seventeen years. Yes, I know my way around my own house."),
            Line("Christina: See? Armory. And the lock's green! It's been red my entire life. SID, you're an artist."),
            Line("Christina: Oof. This door weighs a ton. Hang on, using my shoulder."),
            Directive("@wait(2Sec)@"),
            Line("Christina: Holy shit."),
            Directive("@wait(5Sec)@"),
            Line("Christina: Sorry. Language. I thought it'd be a closet, Sam. It's racks and racks of guns, and ammo to the ceiling."),
            Line("Christina: Okay, Mom. I see why I wasn't allowed to play in here."),
            Reply("Is there anything you could carry?", "Unlock Armory 2"),
            Reply("Pick one and go.", "Unlock Armory 2"),
        }},

        {170, "Unlock Armory 2", {
            Line("Christina: Give me a second. Everything I know about guns comes from books, and they never say which one."),
            Directive("@wait(3Sec)@"),
            Line("Christina: This one's taller than me. This one has legs. This one I think goes on a truck."),
            Directive("@wait(5Sec)@"),
            Line("Christina: Ooh. Here's a rifle with a scope. I like the idea of being far away from things. This one."),
            Reply("Is it heavy?", "Unlock Armory 3"),
            Reply("Can you carry it, with the bag as well?", "Unlock Armory 3B"),
        }},

        {171, "Unlock Armory 3", {
            Line("Christina: Not really! It's way lighter than it looks."),
            Line("Christina: And it's got a strap, so it can go over my shoulder."),
            Line("Christina: Now it needs bullets. There's a number stamped on the side, so if I find a box with the same number..."),
            Directive("@wait(6Sec)@"),
            Line("Christina: Got it. Two boxes. I checked the numbers twice, because this is not the part to get wrong."),
            Reply("Then you have everything you need?", "Unlock Armory 4"),
            Reply("Good. Now can you leave?", "Unlock Armory 4"),
        }},

        {173, "Unlock Armory 3B", {
            Line("Christina: Yes."),
            Line("Christina: And it's got a strap, so it can go over my shoulder."),
            Line("Christina: Now it needs bullets. There's a number stamped on the side, so if I find a box with the same number..."),
            Directive("@wait(6Sec)@"),
            Line("Christina: Got it. Two boxes. I checked the numbers twice, because this is not the part to get wrong."),
            Reply("Then you have everything you need?", "Unlock Armory 4"),
            Reply("Good. Now can you leave?", "Unlock Armory 4"),
        }},

        {172, "Unlock Armory 4", {
            Line("Christina: A rifle AND a pistol. I'm officially the most heavily armed teenager on Earth. Probably also the only one.@set(Rifle+1)##sfx(KeySFX)@"),
            Line("Christina: So."),
            Line("Christina: That's, um."),
            Line("Christina: That was the last thing to do."),
            Directive("@wait(3Sec)@"),
            Line("Christina: What now?"),
            Reply("Now find the door that SID opened for you.", "Headed to Bunker Door"),
            Reply("Now you find the exit.", "Headed to Bunker Door"),
        }},

        {174, "Headed to Bunker Door", {
            Line("Christina: Right. The main door. The big one I've been not looking at for a week."),
            Line("Christina: It's all the way across the bunker. Give me a few minutes."),
            Reply("Take the minutes you need.", "Main bunker Door"),
            Reply("Do not dawdle.", "Patience Headed to Bunker Door"),
        }},

        {177, "Patience Headed to Bunker Door", {
            Line("Christina: A little patience? This place was built for six hundred people, and I'm carrying a house."),
            Reply("You are right. I apologize.", "Main bunker Door"),
            Reply("Fine. Walk.", "Main bunker Door"),
        }},

        {175, "Main bunker Door", {
            Line("SID: She is walking. When she writes, your device will tell you. For once I have nothing to break into."),
            Directive("@wait(7min)##notification(Hey, I'm here.)@"),
            Line("Christina: Hey, I'm here. Main door. The maintenance shaft behind it is standing open. That's the way Mom went."),
            Directive("@wait(5Sec)@"),
            Line("Christina: It's just rungs, Sam. Rungs going straight up into the dark, all the way to the surface."),
            Line("Christina: Sorry. I need a second. It's a lot more real than it was in my room."),
            Reply("How high does it go?", "Stairwell"),
            Reply("I understand. Now simply climb.", "Stairwell B"),
        }},

        {176, "Stairwell", {
            Line("Christina: No idea. The flashlight gives up before the ladder does."),
            Line("Christina: I'm really nervous. My hands are so sweaty I don't know if they'd grip."),
            Directive("@wait(3sec)@"),
            Blank(),
            Line("Christina: What if I waited one more day? What if she comes home tomorrow and I'm not here?"),
            Reply("Nothing grows until it is disturbed. Face the chaos, Christina.", "Christina Scared"),
            Reply("A life ruled by fear is a life wasted.", "Christina Scared"),
        }},

        {303, "Stairwell B", {
            Line("Christina: \"Simply climb.\" I'm NERVOUS, Sam. Let me be nervous for one minute."),
            Directive("@wait(3sec)@"),
            Blank(),
            Line("Christina: Maybe I should give it one more day. She could come back tomorrow, and find the place empty."),
            Reply("Nothing grows until it is disturbed. Face the chaos, Christina.", "Christina Scared"),
            Reply("A life ruled by fear is a life wasted.", "Christina Scared"),
        }},

        {178, "Christina Scared", {
            Line("Christina: That's a great line. I'd underline it if it was in a book."),
            Line("Christina: But my chest is getting tight and I can't feel my fingers."),
            Line("Christina: There's air coming down the shaft. It's touching my face. It's from OUT THERE."),
            Line("Christina: I can't. I'm sorry. I can't do this."),
            Reply("Christina. Breathe.", "Calm Christina Down"),
            Reply("Stop complaining.", "Calm Christina Down B"),
        }},

        {298, "Calm Christina Down", {
            Line("Christina: Don't tell me to breathe! Breathing is one of the things I'm worried about!"),
            Line("Christina: I've never been outside. Not for one second. And I'm going by myself."),
            Directive("@wait(5Sec)@"),
            Line("Christina: Mom had the big gun and she knew everything, and she didn't make it back."),
            Line("Christina: If she couldn't survive up there, how am I supposed to?"),
            Reply("Put your back against the wall and let yourself settle. One slow breath.", "Calm Christina Down END"),
            Reply("If you stay, you will die in that bunker anyway. Give yourself a chance.", "Exit 5B"),
        }},

        {299, "Calm Christina Down B", {
            Line("Christina: Complaining? You're sitting somewhere safe, typing. Come stand under this thing and then call it complaining."),
            Line("Christina: My mom's the toughest person alive and she didn't make it back. What chance do I have?"),
            Directive("@wait(3Sec)@"),
            Line("Christina: And why do you even care if I find her?"),
            Line("Christina: What's in this for you, Sam?"),
            Reply("Someone to talk to. I spoke too harshly. Settle yourself, and take one slow breath.", "Calm Christina Down END"),
            Reply("You will die in that bunker whether I care or not. Toughen up.", "Exit 5B"),
        }},

        {300, "Calm Christina Down END", {
            Line("Christina: I'm breathing, just too fast. Sorry, and thanks for the door and the armory. But this plan is stupid."),
            Reply("It may be. Trust me a little longer, and breathe.", "Breathe Christina"),
            Reply("Stop. Be still, and take control of your Frequency.", "Breathe Christina"),
        }},

        {181, "Breathe Christina", {
            Line("Christina: Okay. Okay. In for four. Out for four."),
            Directive("@wait(7Sec)@"),
            Line("Christina: That's a little better. I've got my fingers back."),
            Line("Christina: I'm so scared, Sam. I don't have a joke for it."),
            Reply("You do not need one. SID and I will be with you on every rung.", "Sam by her side"),
            Reply("If you want to find your mother, you must get over it.", "Exit 5C"),
        }},

        {182, "Exit 5B", {
            Line("Christina: That's beautiful, Sam. So tender. You should write sympathy cards."),
            Line("Christina: I know what happens if I stay. That doesn't make it less terrifying to go."),
            Reply("I understand. You will not go alone. SID and I will be with you.", "Sam by her side"),
            Reply("If you want to find your mother, you must get over it.", "Exit 5C"),
            Blank(),
        }},

        {301, "Sam by her side", {
            Line("Christina: You mean that? Okay. That actually makes the ladder look shorter."),
            Line("Christina: I'm going to climb. I'll need both hands, so I'll text you from the top."),
            Directive("@wait(3Sec)@"),
            Line("Christina: I'm still scared of looking for her. Of what the answer is. But I think I'm more scared of never asking."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Thank you, Sam. This morning I didn't have anybody."),
            Line("Christina: And thank SID for me. Tell it it's the nicest illegal thing I've ever met."),
            Reply("You are welcome, Christina. From both of us.", "OUTSIDE"),
            Reply("No thanks are needed.", "Exit 6"),
        }},

        {302, "Exit 5C", {
            Line("Christina: Yeah. I know. She's up there and I'm down here, and only one of us can fix that."),
            Line("Christina: Knowing it doesn't make me any less scared. I checked."),
            Directive("@wait(4Sec)@"),
            Line("Christina: Okay. Hand on the rung. Other hand."),
            Line("Christina: I'm going. I'll text you from the top."),
            Reply("You are braver than you think. Climb well.", "OUTSIDE"),
            Reply("See that you do.", "Exit 6"),
        }},

        {180, "Exit 6", {
            Line("Christina: Right. Well. Talk soon, then. Next time you hear from me there'll be a sky."),
            Reply("Climb safely, Christina.", "OUTSIDE"),
            Reply("Hurry. The sky will not come down to you.", "OUTSIDE"),
        }},

        {179, "OUTSIDE", {
            Line("SID: She is climbing. As she nears the surface, she will come within range of my scanners."),
            Line("SID: I will then search for access to her vital readings. I find that I would like to know she is all right."),
            Line("SID: I will notify you, Sam. Leave the light sphere on."),
            Reply("Thank you.", "Loading Ch 2"),
            Reply("Perfect.", "Loading Ch 2"),
        }},

        {319, "Loading Ch 2", {
            Directive("@LoadChapter(EpTwoFinal)@ "),
        }},

        // No reply leads here.
        {332, "Untitled Passage", {
            Line("Double-click this passage to edit it."),
        }},
    };
}

}  // namespace stories::chapter_one
