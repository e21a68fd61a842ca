/*
 * Builds the conversation in which Christina packs her bag, as a list of passages that each hold a
 * number, a name and the lines, directives and replies to play. Replies carry the conversation on
 * by naming the next passage, so the names are what ties the list together. The talk forks at
 * "Packing A3" into books, journal, both or neither, and no branch leads back to an earlier
 * passage. Choices are kept in story variables set by text commands between @ signs, and the
 * AlienSam and ElysiumSam flags decide which of the marked lines and replies are shown. Every
 * branch ends on the same two replies to "Armory".
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// What goes into Christina's bag. Every way through moves Trust by one, and every refusal reminds her of her
/// mother (Sammom).
Scene Packing() {
    // A reply's second argument must match a passage name character for character, so renaming a
    // passage means changing each reply that leads to it; the numbers follow no order. Keep one
    // Trust change per route: "Packing Bad" is charged on the reply that leads there, so its own
    // lines set only Sammom, while "No Books" and "No Journal" charge it inside the passage, and a
    // second charge on a reply to them would make -2. In "Good Book", AlienSam=1 swaps one pair of
    // replies for the other, leaving two. "Packing Journal" has only flagged replies, so it needs
    // AlienSam or ElysiumSam at 1 to offer one.
    return {
        // The name ends in a blank, as do the replies' targets that lead here.
        {141, "Packing ", {
            Line("SID: She has stepped away. I will wake your screen when she returns, presumably heavier."),
            Directive("@wait(15min)##notification(Christina's typing.)@"),
            Line("Christina: Sorry, sorry. That took longer than I thought. It's hard to pick when it's everything you own."),
            Line("Christina: This backpack weighs about as much as I do. I put it on and sat down by accident."),
            Line("Christina: It's got a tent, a sleeping bag, a flashlight, and enough rations to make me hate rations."),
            Line("Christina: Plus I added a couple of things. The actually important stuff."),
            Reply("Which things are those?", "Packing #2"),
            Reply("What could be more important than survival gear?", "Packing #2"),
        }},

        {142, "Packing #2", {
            Line("Christina: Well, I found more Calmerin in Mom's cabinet. It's my medicine. It turns the panic down to where I can think."),
            Line("Christina: That's the one thing I really can't go without. I'm about to take a dose, actually."),
            Line("Christina: And then my journal. And a few books."),
            Reply("The medicine, yes. But do you need the others?", "Packing A3"),
            Reply("Books and a journal are more weight on a bag you can barely lift.", "Packing A3"),
        }},

        {143, "Packing A3", {
            Line("Christina: It's hardly anything! They're paperbacks. They're mostly air."),
            Line("Christina: I'm about to walk into a wasteland, Sam. I'd like one thing with me that isn't for an emergency."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Just think about it before you say no?"),
            Reply("I cannot see how a book will help you out there.", "Packing Book"),
            Reply("When do you expect to have time to write in a journal?", "Packing Journal"),
            Reply("If you can carry them, bring them all.", "Packing All", "@set(Bookjournal=1)##sfx(KeySFX)@"),
            Reply("They are needless. They will cost you time and strength you cannot spare.", "Packing Bad", "@set(Trust-1)@"),
        }},

        {144, "Packing Book", {
            Line("Christina: I mean, it won't. You can't eat it, and it'd be a lousy hat."),
            Line("Christina: But books are what's held me together this week. Them and the Calmerin, which I wish I'd found on day one."),
            Reply("You have the medicine now. Do you need a book as well?", "Packing Book 2"),
            Reply("That space could hold a rope, or a second light.", "Packing Book 2"),
        }},

        {148, "Packing Book 2", {
            Line("Christina: I need them more than I need anything sensible. They keep me sane."),
            Line("Christina: You can give a crazy person all the tools you want. She's just going to be crazy with tools."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Tell you what. Let me tell you about my favorite one, and then we'll decide."),
            Line("Christina: It'll be quick. Quick-ish."),
            Reply("Please. I want to hear it.", "Book Summary"),
            Reply("If there is no preventing it, go on.", "Book Summary B"),
            Reply("No. Leave the books. They are not worth the effort.", "No Books"),
        }},

        {147, "Book Summary", {
            Line("Christina: Yes! Okay. It's called The Lower Decks Burn."),
            Line("Christina: Earth's wrecked, so everyone leaves on giant ark ships. The rich get the good ones, and the poor get whatever floats."),
            Directive("@wait(5Sec)@"),
            Line("Christina: There's a boy and a girl, put on different ships. They're forbidden to talk, so of course they do, and they find a plot."),
            Directive("@wait(5Sec)@"),
            Line("Christina: The poor ships were never meant to arrive. So the two of them lead a revolt, and they die together, holding the last hatch."),
            Directive("@wait(3Sec)@"),
            Line("Christina: I've read it eleven times and I still think they might make it. So? What do you think?"),
            Reply("Is that what happened to your world?", "Back Story", "@if(AlienSam=1)then(Show)@"),
            Reply("They knew what it would cost, and still they told everyone. It is magnificent.", "Good Book"),
            Reply("It seems adequate. I had hoped they would live.", "Good Book"),
            Reply("You know it by heart. Why carry it as well?", "No Books"),
        }},

        {328, "Book Summary B", {
            Line("Christina: You won't regret this. It's called The Lower Decks Burn."),
            Line("Christina: Earth's wrecked, so everyone leaves on giant ark ships. The rich get the good ones, and the poor get whatever floats."),
            Directive("@wait(5Sec)@"),
            Line("Christina: There's a boy and a girl, put on different ships. They're forbidden to talk, so of course they do, and they find a plot."),
            Directive("@wait(5Sec)@"),
            Line("Christina: The poor ships were never meant to arrive. So the two of them lead a revolt, and they die together, holding the last hatch."),
            Directive("@wait(3Sec)@"),
            Line("Christina: I've read it eleven times and I still think they might make it. So? What do you think?"),
            Reply("Is that what happened to your world?", "Back Story", "@if(AlienSam=1)then(Show)@"),
            Reply("They knew what it would cost, and still they told everyone. It is magnificent.", "Good Book"),
            Reply("It seems adequate. I had hoped they would live.", "Good Book"),
            Reply("You know it by heart. Why carry it as well?", "No Books"),
        }},

        {149, "Back Story", {
            Line("Christina: Only the wrecking-the-planet part. That's practically a documentary."),
            Line("Christina: We never got any ark ships."),
            Line("Christina: Unless you count the big bunkers. Sealed up, not enough tickets, going nowhere. Huh. I just made myself sad."),
            Line("Christina: Anyway, you're stalling. The books."),
            Line("Christina: What if I only take the one? It's the edition with both sequels in the back, but it's one cover. That's one."),
            Reply("One cover. Agreed.", "Taking Books"),
            Reply("One is still too many. Books are useless out there. Leave them.", "No Books"),
        }},

        {150, "Good Book", {
            Line("Christina: That ending wrecks me every time. It's in the top three of everything I've ever read."),
            Line("Christina: Don't you have a favorite? Something you climb into when you can't stand where you are?@if(AlienSam=1)then(Show)@"),
            Line("Christina: So what's the verdict? Are they worth the room?@if(AlienSam=1)then(Hide)@"),
            Reply("All our books are about the Naoum, our Creators.", "Sam Books Denie", "@if(AlienSam=1)then(Show)@"),
            Reply("We are given writings on the Naoum. We are not allowed anything else.", "Sam Books Denie B", "@if(AlienSam=1)then(Show)@"),
            Reply("They matter to you, so they are worth it. Keep them.", "Taking Books", "@if(AlienSam=1)then(Hide)@"),
            Reply("No. They are useless, and they will distract you. Leave them.", "No Books", "@if(AlienSam=1)then(Hide)@"),
        }},

        {333, "Sam Books Denie", {
            Line("Christina: All of them? Yikes. Okay, I won't pry. Back to mine, which have kissing. Worth taking or not?"),
            Reply("Take them. One of us should have a choice of reading.", "Taking Books B"),
            Reply("No. They are useless, and they will distract you. Leave them.", "No Books"),
        }},

        {334, "Sam Books Denie B", {
            Line("Christina: Hold on. \"Allowed\"?"),
            Line("Christina: Somebody decides which books there are, and that's all the books?"),
            Line("Christina: So you couldn't even write this down. You and me. The biggest thing that ever happened, and it can't be a book."),
            Reply("No. It cannot. Keep your books, Christina.", "Taking Books B"),
            Reply("We were speaking of your books. They are a useless distraction. Leave them.", "No Books"),
        }},

        {153, "Taking Books", {
            Line("Christina: Ha! I won you over! Into the bag, before you change your mind.@set(Books=1)##sfx(KeySFX)@"),
            Line("Christina: Thanks for not turning it into a fight."),
            Line("Christina: Mom would have. We hardly ever agreed on anything. It's strange, saying what I want and just getting it.@set(Trust+1)@"),
            Line("Christina: And now if I lose my mind out there, at least I'll have something to read while I look for it."),
            Line("Christina: Fair's fair, though. If the books come, the journal stays."),
            Directive("@wait(5Sec)@"),
            Line("Christina: I put it on my pillow, so it looks like somebody's coming back."),
            Line("Christina: That's it. I'm packed."),
            Reply("Will you have anything to defend yourself with, besides the pistol?", "Armory"),
            Reply("Are there any other weapons within your reach?", "Armory"),
        }},

        {335, "Taking Books B", {
            Line("Christina: Really? Okay. And I'll leave your library alone, I can tell it's a sore spot."),
            Line("Christina: I can't believe I won an argument with an alien."),
            Line("Christina: Thanks for not fighting me on it. Mom would've, and she'd have had charts.@set(Trust+1)@"),
            Line("Christina: I'll read you some, if we get a quiet night. We can both stay sane."),
            Line("Christina: Books come, journal stays. That's my compromise."),
            Directive("@wait(5Sec)@"),
            Line("Christina: There. It zips, if I kneel on it."),
            Line("Christina: Packing's done."),
            Reply("Will you have anything to defend yourself with, besides the pistol?", "Armory"),
            Reply("Are there any other weapons within your reach?", "Armory"),
        }},

        {151, "No Books", {
            Line("Christina: Oh. So that's a no. I didn't see that coming."),
            Directive("@set(Trust-1)@"),
            Line("Christina: Fine. They're coming out. I'm putting them back on the shelf, in order, like that matters."),
            Directive("@wait(4Sec)@"),
            Line("Christina: You know who you sound like? My mom. Same voice she used when I wanted to keep a moth."),
            Line("Christina: You two would've gotten along great.@set(Sammom=1)@"),
            Reply("Will you have anything to defend yourself with, besides the pistol?", "Armory"),
            Reply("Are there any other weapons within your reach?", "Armory"),
        }},

        {145, "Packing Journal", {
            Line("Christina: I don't know. At night? I get that it's no use for staying alive."),
            Line("Christina: But writing's what has held me together this week. That and the Calmerin. It's poems, mostly."),
            Line("Christina: Do you know what poetry is? Is that a thing where you are?@if(AlienSam=1)then(Show)@"),
            Reply("We have it. It is the business of my superiors.", "Packing Journal A", "@if(AlienSam=1)then(Show)@"),
            Reply("Only our rulers, the Hierarchs, may create. It is forbidden to the rest of us.", "Packing Journal AB", "@if(AlienSam=1)then(Show)@"),
            Reply("A journal is a fine idea. If you die, it will explain how.", "Packing Journal B", "@if(ElysiumSam=1)then(Show)@"),
            Reply("I agree. Writing is of no use on this journey.", "Packing Journal B", "@if(ElysiumSam=1)then(Show)@"),
        }},

        {155, "Packing Journal A", {
            Line("Christina: But you have it! A whole other planet, and somebody still had to go and rhyme. I knew it was universal."),
            Line("Christina: Everything down here runs on a schedule. Lights, meals, showers. A poem's the one place I get to break the line where I want."),
            Line("Christina: So can the journal come?"),
            Reply("It can. Break as many lines as you like.", "Take Journal"),
            Reply("No. It is dead weight.", "No Journal"),
        }},

        {156, "Packing Journal B", {
            Line("Christina: Do they not have tact in Elysium, or did you just run out?"),
            Line("Christina: Every minute in this bunker is scheduled. Writing's how I break out of that. And neither of us knows what I'll need up there."),
            Directive("@wait(3Sec)@"),
            Line("Christina: But I can hear you weighing it from here. You're leaning toward leaving it, aren't you?"),
            Reply("Take it. It may ease your mind.", "Take Journal"),
            Reply("On reflection, yes. It would only distract you.", "No Journal"),
        }},

        {157, "Packing Journal AB", {
            Line("Christina: Forbidden? You're not allowed to make things up?"),
            Line("Christina: Sam, that's awful. I'm so sorry. I live in a hole and I feel sorry for you."),
            Line("Christina: My whole life's been bells and checklists, and writing is the only way I ever got out of them. I couldn't do without it."),
            Directive("@wait(5Sec)@"),
            Line("Christina: Which I guess is me asking. Can the journal come?"),
            Reply("Yes. Write something for me, since I cannot.", "Take Journal"),
            Blank(),
            Reply("One learns to do without. It is dead weight. Leave it.", "No Journal"),
        }},

        {158, "Take Journal", {
            Line("Christina: Yes! Thank you! It's going in the top pocket, where I can get at it.@set(Journal=1)##sfx(KeySFX)@"),
            Line("Christina: Now if I go insane, it'll be really well documented."),
            Directive("@wait(3sec)@"),
            Line("Christina: Okay, so the journal comes and the books stay. I know how they all end anyway."),
            Line("Christina: It's nice that you didn't argue me down. Mom always did. I'd usually lost before I finished the sentence.@set(Trust+1)@"),
            Line("Christina: And that's the zipper. Packing is officially done.@wait(3sec)@"),
            Reply("Will you have anything to defend yourself with, besides the pistol?", "Armory"),
            Reply("Are there any other weapons within your reach?", "Armory"),
        }},

        {159, "No Journal", {
            Line("Christina: Oh. Okay. I'll put it back."),
            Directive("@set(Trust-1)@"),
            Line("Christina: You're probably right. I need to be watching where I'm going."),
            Line("Christina: Can't fall in a crater because I was looking for a rhyme for crater."),
            Line("Christina: You remind me of my mom, you know. She called it my \"paper habit.\"@set(Sammom=1)@"),
            Line("Christina: Well. I'm packed, then.@wait(3sec)@"),
            Reply("Will you have anything to defend yourself with, besides the pistol?", "Armory"),
            Reply("Are there any other weapons within your reach?", "Armory"),
        }},

        {146, "Packing All", {
            Line("Christina: Wait, really? No argument? I'd already taken a big breath for it. Thank you.@set(Trust+1)@"),
            Line(R"(Christina: Mom would've had the bag upside down on the floor by now, sorting it into "essential" and "Christina.")"),
            Line("Christina: Medicine, journal, books. That's everything. I've got everything."),
            Reply("Will you have anything to defend yourself with, besides the pistol?", "Armory"),
            Reply("Are there any other weapons within your reach?", "Armory"),
        }},

        {281, "Packing Bad", {
            Line("Christina: Yeah. No, you're right. It was a dumb idea."),
            Line("Christina: Mom would've said the same thing. Pretty much word for word, actually.@set(Sammom=1)@"),
            Line("Christina: They're out. Just the gear and the medicine. All packed."),
            Reply("Will you have anything to defend yourself with, besides the pistol?", "Armory"),
            Reply("Are there any other weapons within your reach?", "Armory"),
        }},
    };
}

}  // namespace stories::chapter_one
