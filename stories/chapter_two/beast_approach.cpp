/*
 * Builds the chase scene as titled passages joined by the target title in each reply. The path
 * keeps splitting on Sam's tone and closing up again: differing answers about the noise meet at
 * "You there", the two accounts of the fall lead to the same pair of breathing replies, and those
 * meet at "Survival Options". Choices therefore mostly change what Christina says, not where the
 * story goes. Steps is set along the way to follow her walking and stopping, and waits pace the
 * lines between. The scene is left through "It's here" or "Shoot it Start", neither of which is a
 * passage in this list.
 */
#include "stories/chapter_two/scenes.h"

namespace stories::chapter_two {

/// Something follows Christina through the fog, and rolls her hiding place down a hill.
Scene BeastApproach() {
    // Reply targets repeat titles character for character: "Breathe again " ends in a space both
    // as a title and in the four replies that lead to it, so change them together. The killbot
    // reply depends on PathContains=First Wreck Visit, but two unconditional replies stand beside
    // it, so Sam can go on without that visit. Steps=0 has to precede "Your steps have stopped",
    // or the reply would contradict the state. "What you know B" can loop back to "What you know",
    // where she reasons that the beast is blind, or go to "Shoot it Start", which skips that. Both
    // replies in "Useless" reach "It's here", even the one urging her to shoot.
    return {
        {161, "Creature", {
            Line("Christina: It's just that there's something behind me. Shuffling. It's been there a while.@set(Creature+1)##sfx(KeySFX)@"),
            Reply("Could it be another human?", "Something Big"),
            Reply("And you believe it is an animal?", "Something Big"),
        }},

        {186, "Something Big", {
            Line("Christina: Well, it's no person. People go under branches. This is going through them."),
            Directive("@wait(5sec)@"),
            Line("Christina: It's following me, Sam. I'm sure of it."),
            Reply("What makes you so certain?", "Irradiated"),
            Reply("You are frightened, and fear invents things. Calm yourself.", "Irradiated 2"),
        }},

        {188, "Irradiated 2", {
            Line("Christina: Oh, thanks. It must all look very calm from a whole other planet.@if(AlienSam=1)then(Show)@"),
            Line("Christina: Easy to say with a blast door and half a mile of rock over your head.@if(ElysiumSam=1)then(Show)@"),
            Line("Christina: I know what it's like when my head makes things up. This is out there, and it's close."),
            Reply("You said it was following you. Go on.", "Irradiated"),
            Reply("Very well, suppose it is real. What is your evidence?", "Irradiated"),
        }},

        {187, "Irradiated", {
            Line("Christina: I turned left, it turned left. I sped up, so did it. I think this is what being hunted feels like."),
            Directive("@wait(4Sec)@"),
            Line("Christina: And it walks WRONG. Just listening to it makes my skin want to leave without me."),
            Directive("@wait(2Sec)@"),
            Line("Christina: The bunker school had a whole unit on what the fallout did to the animals. I was the only one in it, and there were slides."),
            Directive("@set(Steps=0)@"),
            Directive("@wait(2Sec)@"),
            Line("Christina: Eyeless wolves. Boars with two jaws. Things that were half one species and half whatever it had met."),
            Directive("@set(Steps=1)@\u00A0"),
            Reply("Describe how it moves.", "It has to be"),
            Reply("Could this be one of those half-and-half creatures?", "It has to be B"),
        }},

        // Sam can only think of a killbot once Christina has found one.
        {189, "It has to be", {
            Line("Christina: Heavy. I'm on what I think used to be a road, and I can hear its feet scrape along it."),
            Line("Christina: Thud, thud, draaag. Then three quick ones. Then nothing. It never does the same thing twice."),
            Directive("@wait(4Sec)@"),
            Line("Christina: I'm so scared my mouth tastes like batteries."),
            Line("Christina: If I could just get one look. It can't be as bad as the one I'm building in my head."),
            Reply("Might it be another killbot, like the one at the tower?", "A sound Killbot", "@if(PathContains=First Wreck Visit)then(Show)@"),
            Reply("Can you truly see nothing of it?", "A sound A"),
            Reply("Then turn around and face it. Fear shrinks when examined.", "A sound B"),
        }},

        {190, "It has to be B", {
            Line("Christina: It has to be. I go left, right, left, right. Whatever this is has never heard of that system."),
            Directive("@wait(3Sec)@"),
            Line("Christina: There's old road under the moss here, and every step it takes lands like a dropped crate and scrapes."),
            Line("Christina: Slow, slow, then a scramble. Like its legs all came from different owners."),
            Directive("@wait(4Sec)@"),
            Line("Christina: I almost wish it would show itself. Then I'd only have one monster to dread instead of all the slides."),
            Reply("Might it be another killbot, like the one at the tower?", "A sound Killbot", "@if(PathContains=First Wreck Visit)then(Show)@"),
            Reply("Can you truly see nothing of it?", "A sound A"),
            Reply("Then turn around and face it. Fear shrinks when examined.", "A sound B"),
        }},

        {191, "A sound Killbot", {
            Line("Christina: I can't see a thing in this murk, so maybe. But I don't think so."),
            Line("Christina: A machine wouldn't hesitate. This keeps stopping like it's making up its mind."),
            Directive("@wait(5Sec)@"),
            Line("Christina: SAM"),
            Directive("@wait(4sec)@ "),
            Line("Christina: It just let out this NOISE. Right off the side of the road. I felt it in my ribs."),
            Directive("@set(Steps=2)@\u00A0"),
            Directive("@wait(5sec)@"),
            Directive("@set(Steps=1)@\u00A0"),
            Line("Christina: Clicks, hundreds of them, so high they hurt. And a scratching under it, like a fork down a tray."),
            Directive("@wait(3sec)@"),
            Line("Christina: There it goes again."),
            Directive("@wait(5sec)@"),
            Line("Christina: That one was closer. Sam, that was a lot closer."),
            Directive("@set(Steps=0)@\u00A0"),
            Reply("Your steps have stopped. Where are you?", "You there"),
            Reply("Have you found somewhere to hide?", "You there"),
        }},

        {192, "A sound A", {
            Line("Christina: Nothing. The light's gone and the fog's so thick I keep losing my own boots."),
            Directive("@wait(3Sec)@"),
            Line("Christina: And everything up here has had decades to mutate. It could have started as a cow. It could have started as two cows."),
            Directive("@wait(5Sec)@"),
            Line("Christina: The slides were only guesses, you know? Nobody ever told 37A what actually lives up here."),
            Directive("@wait(4sec)@ "),
            Line("Christina: SAM"),
            Directive("@wait(5sec)@ "),
            Line("Christina: It just let out this NOISE. Right off the side of the road. I felt it in my ribs."),
            Directive("@set(Steps=2)@\u00A0"),
            Directive("@wait(2Sec)@"),
            Line("Christina: Clicks, hundreds of them, so high they hurt. And a scratching under it, like a fork down a tray."),
            Directive("@wait(3sec)@"),
            Line("Christina: There, again. Closer. Oh, that was so much closer."),
            Directive("@set(Steps=0)@\u00A0"),
            Reply("Your steps have stopped. Where are you?", "You there"),
            Reply("Have you found somewhere to hide?", "You there"),
        }},

        {322, "A sound B", {
            Line("Christina: Beautiful. Put it on a poster. I'm going to keep walking."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Everything up here has had decades to mutate. There's no upper limit on what I'd be examining."),
            Directive("@wait(3Sec)@"),
            Line("Christina: For once in my life I'm exactly as scared as I should be. This is my brain WORKING."),
            Directive("@wait(4sec)@ "),
            Line("Christina: SAM"),
            Directive("@wait(5sec)@ "),
            Line("Christina: It just let out this NOISE. Right off the side of the road. I felt it in my ribs."),
            Directive("@set(Steps=2)@\u00A0"),
            Directive("@wait(2Sec)@"),
            Line("Christina: Clicks, hundreds of them, so high they hurt. And a scratching under it, like a fork down a tray."),
            Directive("@wait(3sec)@"),
            Line("Christina: There, again. Closer. Oh, that was so much closer."),
            Directive("@set(Steps=0)@\u00A0"),
            Reply("Your steps have stopped. Where are you?", "You there"),
            Reply("Have you found somewhere to hide?", "You there"),
        }},

        // She does not answer.
        {193, "You there", {
            Directive("@wait(7sec)@"),
            Reply("Stay with me, Christina. One word will do.", "Falling"),
            Reply("Report! What is happening?", "Falling"),
        }},

        {194, "Falling", {
            Line("Christina: shh. can't talk, it's--"),
            Line("Christina: I'm hiding and it's right next to me. it smells like a wet air filter"),
            Directive("@wait(5sec)@"),
            Line("Christina: I can't look. I can't make my eyes open. please go away please go away please"),
            Directive("@set(Steps=0)@\u00A0"),
            Directive("@wait(5sec)@"),
            Line("Christina: no no NO NO AAAAAAHHH"),
            Reply("Christina! Are you all right?", "Fell down a hill"),
            Reply("Has it caught you?", "Fell down a hill B"),
        }},

        {195, "Fell down a hill", {
            Line("Christina: ow. owww. my shoulder"),
            Directive("@wait(5Sec)@"),
            Line("Christina: \"All right\" is a stretch. I'm alive. I'm upside down, but I'm alive."),
            Directive("@wait(4Sec)@"),
            Line("Christina: I hid in an old car. It leaned on the door and the whole thing went down the hill with me inside."),
            Line("Christina: It's still up there, pawing around where the car used to be."),
            Directive("@wait(4Sec)@"),
            Line("Christina: Climbing out through the window. So that was my first car ride."),
            Directive("@wait(7Sec)@"),
            Line("Christina: Everything hurts. I had a bed, Sam. I had a door that locked. Why did I ever leave?"),
            Directive("@wait(2Sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: This is what happened to Mom, isn't it? She came down that road and that thing killed her."),
            Directive("@wait(2Sec)@"),
            Line("Christina: She's not afraid of anything, and she had the bigger gun. If she didn't make it, there's no way I do."),
            Reply("Breathe, Christina. Slowly. In, and then out.", "Breathe again "),
            Reply("You are being emotional, and it is going to get you killed.", "Breathe again 2"),
        }},

        {196, "Fell down a hill B", {
            Line("Christina: ow. no. ow, I think I bit through my lip"),
            Directive("@wait(3Sec)@"),
            Line("Christina: \"Has it caught you.\" Please, Sam, try to hold yourself together."),
            Directive("@wait(3Sec)@"),
            Line("Christina: I hid in an old car and it shoved the car down a hill. I counted four rolls."),
            Line("Christina: I can't stay in here. It's rust and ferns. I just put my elbow through the roof."),
            Directive("@wait(5Sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: Crawling out where the windshield was."),
            Directive("@set(Steps=0)@"),
            Directive("@wait(7Sec)@"),
            Line("Christina: My whole side is on fire. And I can still hear it up there, clicking around for me."),
            Directive("@wait(5Sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: I want to go home. I should never have climbed that stupid shaft."),
            Directive("@wait(2Sec)@"),
            Line("Christina: This is what happened to Mom, isn't it? She came down that road and that thing killed her."),
            Directive("@wait(2Sec)@"),
            Line("Christina: She's not afraid of anything, and she had the bigger gun. If she didn't make it, there's no way I do."),
            Reply("Breathe, Christina. Slowly. In, and then out.", "Breathe again "),
            Reply("You are being emotional, and it is going to get you killed.", "Breathe again 2"),
        }},

        {197, "Breathe again ", {
            Line("Christina: I AM breathing! I know what order it goes in! Do not tell me to breathe again."),
            Directive("@set(Steps=0)@"),
            Line("Christina: Breathing's the problem. I sound like a broken pump. Between that and my heart, it has to be able to hear me."),
            Reply("Anyone would be terrified. But I need you steady, and I need you thinking.", "Survival Options"),
            Blank(),
            Reply("Enough. Panic later. Concentrate now.", "Survival Options"),
        }},

        {198, "Breathe again 2", {
            Line("Christina: EMOTIONAL?"),
            Line("Christina: Something the size of a storeroom just threw a car with me in it, and it isn't finished! When would be a good time?"),
            Directive("@set(Steps=0)@"),
            Directive("@wait(3sec)@"),
            Line("Christina: Go to hell, Sam."),
            Reply("Anyone would be terrified. But I need you steady, and I need you thinking.", "Survival Options"),
            Blank(),
            Reply("Enough. Panic later. Concentrate now.", "Survival Options"),
        }},

        {199, "Survival Options", {
            Line("Christina: Okay. Okay okay okay."),
            Line("Christina: You're right. I hate it, but you're right."),
            Directive("@wait(5sec)@"),
            Line("Christina: There. That's as calm as I come. Now I get to be eaten with my full attention."),
            Directive("@wait(4sec)@"),
            Directive("@set(Steps=1)@"),
            Line("Christina: I don't see a way out of here. It's all trees and fog, and sooner or later it'll try the right tree."),
            Directive("@wait(1sec)@"),
            Line("Christina: It's still at the top of the slope, at least. For now."),
            Directive("@set(Steps=0)@"),
            Line("Christina: Which is weird, actually. Why hasn't it just come down and gotten me? I don't know what it's waiting for."),
            Reply("You need to focus on what you do know.", "What you know"),
            Reply("Can you shoot it?", "What you know B"),
        }},

        // She works out that it is blind, unless Sam talks her straight into shooting.
        {200, "What you know", {
            Line("Christina: Okay. Think. It's hunting me, but I don't think it sees well."),
            Reply("Because the fog?", "why"),
            Reply("Because it's dark?", "why"),
        }},

        {201, "What you know B", {
            Line("Christina: Shoot where? It's all fog, and it gets darker by the second."),
            Line("Christina: If I get close enough to see it, it'll have seen me first, and by then it's too late."),
            Reply("So what can you do then?", "What you know"),
            Reply("I think you should try.", "Shoot it Start"),
        }},

        {202, "why", {
            Line("Christina: I thought so, but it hunts at night, so you'd think it could see in the dark. And when I was in the car it was right there, a foot off, and it missed me. Sam, I think it's blind."),
            Directive("@set(Steps=1)@"),
            Directive("@wait(4sec)@"),
            Directive("@set(Steps=0)@"),
            Line("Christina: That clicking, scraping noise it made when it got close. It's echolocation! It shouts at the world and listens for the part that's me."),
            Directive("@wait(3sec)@"),
            Line("Christina: That's horrible. And kind of amazing."),
            Reply("Good job. That sounds useful.", "Useful"),
            Reply("I don't think that helps you. What else do you know?", "Useless"),
        }},

        {203, "Useful", {
            Line("Christina: It's the only useful thing I've got. If I stay quiet and keep something solid between us, maybe I can pick out a safe path and tiptoe my way past it."),
            Line("Christina: I have eyes and it doesn't. Please, let that be enough."),
            Reply("Let's hope so.", "It's here"),
            Reply("If you say so.", "It's here"),
        }},

        {204, "Useless", {
            Line("Christina: What do you mean, what else? That's the one useful thing I DO know!!"),
            Directive("@wait(3Sec)@"),
            Line("Christina: If I stay quiet and stay hidden, maybe I can spot a safe way out. I can see and it can't. That's the one edge I've got."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Unless you've got a better idea?"),
            Reply("I guess you're right.", "It's here"),
            Reply("I think you should try and shoot it.", "It's here"),
            Breaks(1),
        }},
    };
}

}  // namespace stories::chapter_two
