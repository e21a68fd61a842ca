/*
 * Builds the end of the chase, the fall of the beast and the quiet talk that follows. Several
 * running and shooting routes all come together in the passage named status, where the outcome is
 * told once and story values change. From there the replies pass through a rest, then through
 * Christina's doubts about sacrifice, and end with her leaving for a cave. Which Sam is speaking,
 * held in AlienSam and ElysiumSam, matters only near the end, where it picks lines and replies.
 * The talk also remembers one question of Sam's through AskedHurt.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// The chase ends at the cliff, and Christina finds that she is sorry for what fell.
Scene Cliff() {
    // No reply in this list leads to Cliff2B, so it is entered from outside, and it is the widest
    // fork of the chase. It offers another shot, a shot on the way to the edge, or the edge
    // itself. The links run only forward: Shoot again and Shoot again cliff each lead to Shoot 3
    // or Cliff, and neither leads back to Cliff2B. That is why the chase cannot go round in
    // circles. A new reply that pointed backwards would let a player repeat the shots and the
    // lines that go with them.
    return {
        {226, "Shoot again", {
            Line("Christina: tried--just made it--madder--still coming--"),
            Line("Christina: what do I--Sam--tell me what--to DO--"),
            Reply("One more shot. Then lead it to the drop.", "Shoot 3"),
            Reply("Forget the gun. Keep running!", "Cliff"),
        }},

        {227, "Cliff2B", {
            Line("Christina: nothing else--just trees--it'll catch me--in the trees--cliff's all--I've got--"),
            Reply("Then turn and fire at it again!", "Shoot again"),
            Reply("Slow it with another shot, then draw it to the edge.", "Shoot again cliff"),
            Reply("Yes. Yes, you are right! The cliff! Go!", "Cliff"),
            Reply("I do not like it. But if there is nothing else, the cliff.", "Cliff"),
        }},

        {237, "Shoot again cliff", {
            Line("Christina: fired--can't hear it--maybe it--dropped back--"),
            Line("Christina: no--off to the side--it's keeping--pace with me--"),
            Reply("Stand and fire once more.", "Shoot 3"),
            Reply("Forget the gun. Keep running!", "Cliff"),
        }},

        // Also reached from the stick's route, on which she has not fired.
        {228, "Cliff", {
            Line("Christina: that's it--that's the edge--no more--ground--"),
            Line("Christina: right behind--I can feel it--on my neck--"),
            Line("Christina: AAAH--kkhh--KIKIKIKIKREEEEEEeeeeee--"),
            Directive("@wait(5sec)@"),
            Reply("Did it reach you? Please tell me it did not.", "status"),
            Reply("Christina. Christina! Tell me what happened!", "status"),
        }},

        {229, "Shoot 3", {
            Directive("@set(Steps=1)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: I'm at the edge. I've turned around and there's nothing to aim at. How do you lose something that big?"),
            Line("Christina: It's roaring somewhere in the trees. It goes straight through my skull."),
            Directive("@set(Steps=1)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: Before, it was only hungry. I think shooting it made this personal."),
            Directive("@wait(5Sec)@"),
            Line("Christina: There. I think. One of the trunks just took a step."),
            Reply("Fire! Now!", "Shoot A"),
            Reply("Hold still. Wait until you are sure of your aim.", "Shoot B"),
        }},

        {230, "Shoot A", {
            Line("Christina: Missed! I hit a tree! An actual one!"),
            Line("Christina: It's out of the woods, it's heading straight for me--"),
            Reply("Again. Sting it, so that it comes too fast to stop.", "Stand"),
            Reply("Save your bullets. Stay at the edge, let it come, and leap aside.", "Stand bulletless"),
        }},

        {231, "Shoot B", {
            Line("Christina: Holding. Cheek on the stock. Holding."),
            Line("Christina: It's coming out of the trees. One leg, two, three... come on, all of you..."),
            Line("Christina: HIT it! Right in the neck! Oh no. Oh, here it comes."),
            Reply("Keep firing. Make it too angry to notice the edge.", "Stand"),
            Reply("Save your bullets. Stay at the edge, let it come, and leap aside.", "Stand bulletless"),
        }},

        {232, "Stand", {
            Line("Christina: Sam, Sam, Sam, if this doesn't work I am going to haunt you so much."),
            Directive("@wait(5sec)@"),
            Line("Christina: Another hit! Ha! Take... oh. Oh, it didn't like that."),
            Directive("@wait(3sec)@"),
            Line("Christina: Head down, all six legs, it's CHARGING"),
            Directive("@set(Steps=4)@\u00A0"),
            Line("Christina: so big--can't see the--sky--Sam I--"),
            Line("Christina: AAAH--kkhh--KIKIKIKIKREEEEEEeeeeee--"),
            Directive("@wait(5sec)@"),
            Reply("Did it reach you? Please tell me it did not.", "status"),
            Reply("Christina. Christina! Tell me what happened!", "status"),
        }},

        {233, "Stand bulletless", {
            Line("Christina: Rifle down. Heels on the edge. Not yet. Not yet. Not yet."),
            Directive("@set(Steps=4)@\u00A0"),
            Line("Christina: Sam, if I don't--tell my mom--"),
            Directive("@wait(3sec)@"),
            Line("Christina: AAAH--kkhh--KIKIKIKIKREEEEEEeeeeee--"),
            Directive("@wait(5sec)@"),
            Reply("Did it reach you? Please tell me it did not.", "status"),
            Reply("Christina. Christina! Tell me what happened!", "status"),
        }},

        {234, "status", {
            Directive("@set(Steps=1)@"),
            Directive("@wait(2Sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: AAAAAAAAAH! NEVER AGAIN! NEVER, EVER, EVER!"),
            Directive("@music(MainTrack)@"),
            Line("Christina: I'm here. It was so close it stepped on my bootlace. I dove, and I honestly didn't expect to land."),
            Line("Christina: And it just kept going. Straight off the edge, legs still running. We did that, Sam, you and me. I couldn't have kept my head without you.@set(Trust+1)@"),
            Line("Christina: hang on. air. need some"),
            Directive("@set(Steps=1)@"),
            Directive("@wait(3sec)@"),
            Line("Christina: WOOOOO!"),
            Line("Christina: You see that, Mom? The girl who held the flashlight just threw a monster off a CLIFF!@set(Mindset-2)@"),
            Line("Christina: Half a second, though. Half a second slower and we'd have gone down together."),
            Directive("@wait(5sec)@"),
            Line("Christina: I have to sit. I'm shaking so hard my buckles are rattling."),
            Directive("@set(Steps=0)@"),
            Reply("Not here. On your feet, and keep moving.", "Move"),
            Reply("You were magnificent, Christina.", "Rest Good Job"),
            Reply("Sit, then. But you must find shelter before the night deepens.", "Rest"),
        }},

        {235, "Move", {
            Line("Christina: I just missed being eaten by one bootlace. I'm pretty sure that comes with a five-minute break."),
            Reply("Take it, then. But be quick.", "Rest"),
            Reply("It does. You were very brave. Sit down.", "Rest"),
            Reply("A fair claim. You may have three minutes.", "Rest"),
        }},

        {236, "Rest", {
            Line("Christina: Permission to collapse! Thank you, Commander. Collapsing."),
            Directive("@wait(3sec)@"),
            Line("Christina: I've never run like that in my life. We had a rule about running in the corridors. There's nothing left in me."),
            Directive("@wait(3sec)@"),
            Line("Christina: Sam? I should be happy, and I was for a minute. But something about it is bothering me."),
            Reply("About what, exactly?", "rest2"),
            Reply("Are you unwell? Were you injured?", "rest2", "@set(AskedHurt=1)@"),
            Reply("Tell me what is troubling you.", "rest2"),
        }},

        {239, "Rest Good Job", {
            Line("Christina: I kind of was, wasn't I? Give me a minute and I'll go be magnificent somewhere with a roof."),
            Directive("@wait(3sec)@"),
            Line("Christina: I've never run like that in my life. We had a rule about running in the corridors. There's nothing left in me."),
            Directive("@wait(3sec)@"),
            Line("Christina: Sam? I should be happy, and I was for a minute. But something about it is bothering me."),
            Reply("About what, exactly?", "rest2"),
            Reply("Are you unwell? Were you injured?", "rest2", "@set(AskedHurt=1)@"),
            Reply("Tell me what is troubling you.", "rest2"),
        }},

        // AskedHurt is 1 when Sam has asked whether she is hurt, which his other two replies never asked.
        {238, "rest2", {
            Line("Christina: No, nothing's broken. It's not me.@if(AskedHurt=1)then(Show)@"),
            Line("Christina: It's that thing. It cried the whole way down, and I feel sorry for it."),
            Line("Christina: It didn't hate me. It woke up hungry and I was walking by."),
            Line("Christina: A hundred years ago its family probably ate leaves and minded its own business. We're the ones who did that to it."),
            Reply("You are not to blame. You did what kept you alive.", "Sacrifice"),
            Reply("Where is this leading, Christina?", "Sacrifice"),
        }},

        {240, "Sacrifice", {
            Line("Christina: I don't just mean tonight. People had a disagreement and picked war, and said it was for the good of everyone."),
            Directive("@wait(5sec)@"),
            Line("Christina: Well, I've been walking through it all day. Dead roads, dead cars, a town full of weeds. Which everyone?"),
            Directive("@wait(5sec)@"),
            Line("Christina: All I see is a huge mistake, and the bill went to a bunch of animals who never got asked."),
            Directive("@wait(5sec)@"),
            Line("Christina: Somebody sat in a meeting and decided they were an acceptable loss. Our history book calls it the Great Sacrifice."),
            Line("Christina: Is that what that was, though? A sacrifice?"),
            Reply("It was, and a righteous one. The lesser is given up so that the greater may live.", "Not"),
            Reply("What else would you call it? Explain.", "Not"),
            Reply("I truly do not know.", "Not"),
        }},

        {241, "Not", {
            Line("Christina: Well, I don't think we get to use that word. It's too pretty for what we did."),
            Line("Christina: The animals weren't on anybody's side. They were standing in a field, and we happened to them."),
            Directive("@wait(5sec)@"),
            Line("Christina: Do you see what I mean? It has to be yours, and you have to want to give it."),
            Line("Christina: If the one on the altar didn't say yes, it's just killing."),
            Directive("@wait(5sec)@"),
            Line("Christina: Sorry. You almost get eaten, you want to give a speech. Do you have wars on your planet?@if(AlienSam=1)then(Show)@"),
            Line("Christina: Sorry. You almost get eaten, you want to give a speech. Your bunker must have had the same history book. What do you think?@if(ElysiumSam=1)then(Show)@"),
            Line("Christina: If you'd been in that meeting, would you have put your hand up with the rest of them?@if(ElysiumSam=1)then(Show)@"),
            Reply("There has never been a war here. No one disagrees aloud.", "No wars", "@if(AlienSam=1)then(Show)@"),
            Reply("I truly do not know.", "Needed", "@if(ElysiumSam=1)then(Show)@"),
            Reply("Whatever else is true, there are times when one must give oneself up for the rest.", "Needed"),
        }},

        {242, "No wars", {
            Line("Christina: Not one? A whole world that nobody ever broke. I'm so jealous I could cry."),
            Directive("@wait(3sec)@"),
            Line("Christina: Okay, enough philosophy. My legs work again, mostly."),
            Directive("@set(Steps=1)@"),
            Line("Christina: There's a cave a little way along the cliff. I'll camp there tonight and write when I'm settled."),
            Reply("Go safely, and stay well back from the edge.", "SID Mutated Life B"),
            Reply("Walk quickly. That noise will have carried.", "SID Mutated Life B"),
        }},

        {243, "Needed", {
            Line("Christina: Hm. I go back and forth. Giving yourself up for somebody, that's the bravest thing there is."),
            Line("Christina: But pointing at somebody else and saying \"you, go die for me\"? You don't get a statue for that."),
            Directive("@wait(3sec)@"),
            Line("Christina: Those are different, right? They have to be."),
            Directive("@wait(3sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: Anyway. My legs have stopped shaking, so I'm moving. There's a cave a little way along the cliff. I'll write once I've made camp."),
            Reply("Go safely, and stay well back from the edge.", "SID Mutated Life B"),
            Reply("Walk quickly. That noise will have carried.", "SID Mutated Life B"),
        }},
    };
}

}  // namespace stories::chapter_two
