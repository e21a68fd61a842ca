/*
 * Builds one branching dialogue scene as a list of passages, each holding a number, a title and an
 * ordered run of lines, directives and replies. A reply names the title it leads to, so the
 * titles, not the numbers or the list order, carry the flow. The opening is shared, then the path
 * splits four ways by which Sam is being played and whether he explains himself or brushes
 * Christina off. The four branches meet again in two tellings of her escape, and both of those end
 * in one good night, whose replies lead on to a title outside this scene.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// Clementine has kept Sam too long, and Christina has had to face the beast alone.
Scene BadNight() {
    // One of ElysiumSam or AlienSam must be 1 before "Bad Camping 2", because all four of its
    // replies are conditional on them. With ElysiumSam=1, the excuse leads to the Elysium Key
    // passage and leaves Trust alone, while the dismissal leads to plain Elysium and takes 3 from
    // Trust. Only the Key passages set a further flag: Mistake=2 for Elysium, AlienProof=1 for
    // Alien. "Bad Camping 4" and "4B" replace each other, so both must set UsedPistol=1 and
    // Gougedleg=1; drop either from one, and the recorded events would depend on how Sam spoke.
    // Rename a title together with every reply that targets it.
    return {
        {281, "Begin Bad Camping", {
            Directive("@music(MainTrack)@"),
            Directive("@wait(5sec)@"),
            Line("System: Hierarch Message =Closed"),
            Directive("@set(Steps=0)@"),
            Reply("SID, check on Christina. Now.", "Bad Camping"),
            Reply("Please reach out to her, SID. She must be so frightened.", "Bad Camping"),
        }},

        {225, "Bad Camping", {
            Line("SID: While you were with the Hierarch, 31 messages arrived from Christina."),
            Directive("@set(Steps=1)@"),
            Line("SID: Many are not words. I will replay the last three."),
            Directive("@set(Steps=0)@"),
            Line("SID: \"you said you'd be here. you SAID. it's right on top of me and I'm talking to nobody\""),
            Line("SID: \"I came up here because of you. I was going crazy down there but I was SAFE\""),
            Line("SID: \"Fine. Leave. Everybody does. Wherever you went, I hope it's really interesting.\""),
            Reply("Reach out to her. Keep trying until she answers.", "Bad Camping 2"),
            Reply("Thirty-one. Must she need me every moment of the day?", "Bad Camping 2"),
        }},

        // The honest excuse names a Hierarch; the dismissal costs Trust.
        {285, "Bad Camping 2", {
            Line("SID: I am telling her that you have returned. I have added nothing else."),
            Directive("@wait(5sec)@"),
            Directive("@set(Steps=0)@"),
            Line("SID: Message =Opened. She is alive, Sam. Her steps are uneven, and heavier on one side."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3sec)@"),
            Line("SID: She has begun a reply."),
            Directive("@wait(3sec)@"),
            Line("SID: She has erased it."),
            Line("SID: Awaiting her answer. I will keep the channel open for as long as it takes."),
            Directive("@set(Steps=0)@"),
            Directive("@wait(10min)##notification(Where did you go?)@"),
            Line("Christina: Where did you go? I was screaming your name. Why did you leave me alone with it?"),
            Reply("I am so sorry. A Hierarch interrupted me, and I could not get away.", "Bad Camping 3 Elysium Key", "@if(ElysiumSam=1)then(Show)@"),
            Reply("You are not the only thing I have to deal with.", "Bad Camping 3 Elysium", "@if(ElysiumSam=1)then(Show)##set(Trust-3)@"),
            Reply("I am so sorry. A Hierarch interrupted me, and I could not get away.", "Bad Camping 3 Alien Key", "@if(AlienSam=1)then(Show)@"),
            Reply("You are not the only thing I have to deal with.", "Bad Camping 3 Alien", "@if(AlienSam=1)then(Show)##set(Trust-3)@"),
        }},

        {292, "Bad Camping 3 Elysium Key", {
            Line("Christina: A Hierarch. What the hell is a Hierarch?@set(Mistake=2)##sfx(KeySFX)@"),
            Line("Christina: You're supposed to be alone in that bunker. People who are alone don't get interrupted, Sam."),
            Line("Christina: No. You know what, I can't do that one right now. I'm keeping it for later."),
            Line("Christina: It found me. About a minute after you went quiet. The clicking stopped and I thought that was good."),
            Line("Christina: It got me by the leg and picked me up. Like I was laundry."),
            Line("Christina: I was upside down in the fog, and I could smell its mouth, and I was still waiting for you to answer."),
            Reply("Christina, how did you get away?", "Bad Camping 4"),
            Reply("Yet you are alive. Stop complaining.", "Bad Camping 4B"),
        }},

        {286, "Bad Camping 3 Elysium", {
            Line("Christina: Not the only thing. I was being hunted, Sam. What have you got in that bunker that beats my life?"),
            Line("Christina: Was it a leak? Was it dinner? I'd really love to know what I came in second to."),
            Line("Christina: Because here's what I had to deal with. It came down the hill and it found me."),
            Line("Christina: It grabbed my leg and dragged me off through the trees on my back. I lost a fingernail trying to hold on to the ground."),
            Line("Christina: And the whole way I kept thinking, any second now, Sam's going to tell me what to do."),
            Reply("It had hold of you? How did you escape?", "Bad Camping 4"),
            Reply("You survived it. Complaining will not improve on that.", "Bad Camping 4B"),
        }},

        {293, "Bad Camping 3 Alien Key", {
            Line("Christina: So tell them to wait! Did you try \"Sorry, I'm helping somebody not die\"? Does your planet not have that?"),
            Directive("@set(AlienProof=1)@"),
            Line("Christina: You couldn't get away. That's funny. Neither could I."),
            Line("Christina: It came straight for me, and I kept asking you what to do. Out loud. That's probably how it found me."),
            Line("Christina: You talked me out of my home and then you left me to fight that thing by myself."),
            Reply("I did, and I cannot undo it. How did you escape?", "Bad Camping 4"),
            Reply("You fought and you lived. Enough complaining.", "Bad Camping 4B"),
        }},

        {287, "Bad Camping 3 Alien", {
            Line("Christina: No, sure. Busy planet. I'm just the thing you check on between other things."),
            Line("Christina: It caught me, Sam. I was fighting a thing with six legs, in the dark, and calling for you like an idiot."),
            Line("Christina: You were all I had out here, and you didn't even say you were going."),
            Reply("It caught you, and you are speaking to me. How?", "Bad Camping 4"),
            Reply("Stop complaining. You are evidently alive.", "Bad Camping 4B"),
        }},

        {288, "Bad Camping 4", {
            Line("Christina: Mom's pistol. I'd carried it all day like a good-luck charm. I shoved it against that thing's hide and pulled the trigger until it let go.@set(UsedPistol=1)##sfx(KeySFX)@"),
            Line("Christina: It took a strip of my leg with it. I found a cave and washed the gash out and tied it shut. I only passed out a little.@set(Gougedleg=1)##sfx(KeySFX)@"),
            Line("Christina: The bleeding's mostly stopped. I need to lie still now."),
            Line("Christina: I'll talk to you in the morning. I don't have anything nice to say tonight."),
            Reply("How badly are you hurt? Will you be all right?", "Bad good night"),
            Reply("You are alive, and stronger for it. That is so whether I was there or not.", "Bad good night"),
        }},

        {289, "Bad Camping 4B", {
            Line("Christina: Complaining? I've got my own blood in my socks. You don't get to tell me how loud to be about it."),
            Line("Christina: I'm alive because Mom gave me the pistol. I jammed it into that thing and kept firing until it dropped me. That's who helped. Her.@set(UsedPistol=1)##sfx(KeySFX)@"),
            Line("Christina: It laid my leg open from the knee down. I crawled into a cave and cleaned the gash myself, with a strap between my teeth.@set(Gougedleg=1)##sfx(KeySFX)@"),
            Line("Christina: So now I'm going to rest, if that's not too whiny."),
            Line("Christina: We can talk in the morning."),
            Reply("I spoke too quickly. Is the wound deep? Are you all right?", "Bad good night"),
            Reply("You lived, and you are the stronger for it, with me or without me.", "Bad good night"),
        }},

        {290, "Bad good night", {
            Line("Christina: I'll live. Good night, Sam."),
            Reply("Good night, Christina. I will be here when you wake.", "SID Stresses concern 2 SET TRUST"),
            Reply("Chaos builds strength. You will be fine.", "SID Stresses concern 2 SET TRUST"),
        }},
    };
}

}  // namespace stories::chapter_two
