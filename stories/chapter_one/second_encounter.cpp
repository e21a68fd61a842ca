/*
 * Builds the second talk with the girl as a table of passages linked by title. The first passage
 * reads the quiz flags and the path left by earlier play and sends Sam down one of two tracks,
 * survivor or alien. The tracks share no passage after that until both leave through Mom's
 * reasoning. No passage here sets a flag, so what Sam says in this scene is kept only as the
 * passages passed through. Within the alien track, conditions on single lines fit her words to
 * what Sam told her before.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// The girl in the bunker writes back, gives her name, and wants to know who Sam is.
Scene SecondEncounter() {
    // Each reply in Encounter 2-Begin appears only under its own condition, and none is
    // unconditional. One of QuizPassed, QuizFail, QuizDenied or AlienSam must therefore be 1
    // before the scene starts, or Sam has nothing to answer with. QuizFail alone is not enough:
    // its two replies also need Quiz Failed or Denied Test B2 on the path. With QuizFail=1 and
    // Quiz Failed on the path, Sam speaks of whatever was failed; with Denied Test B2 instead, Sam
    // speaks of having told the truth. Both lead to Quiz Fail Follow up.
    return {
        // A passed quiz makes Sam a survivor of Elysium; every other outcome makes Sam an alien. Sam may have
        // failed her test, or never been set one and told her the truth instead.
        {102, "Encounter 2-Begin", {
            Line("SID: The life form came back, Sam. It wrote several times while I was dormant, and did not wait for answers."),
            Reply("Show me.", "Quiz Pass Follow up A", "@if(QuizPassed=1)then(Show)@"),
            Reply("So whatever I failed back there is past. Show me, SID.", "Quiz Fail Follow up", "@if(QuizFail=1)##if(PathContains=Quiz Failed)then(Show)@"),
            Reply("I told it the truth, and it took me for a joke. Show me, SID.", "Quiz Fail Follow up", "@if(QuizFail=1)##if(PathContains=Denied Test B2)then(Show)@"),
            Reply("I refuse its questions, it storms off, and now it writes back? Pitiful. Show me, SID.", "Quiz Denied Follow up", "@if(QuizDenied=1)then(Show)@"),
            Reply("Show me.", "Sam Alien", "@if(AlienSam=1)then(Show)@"),
        }},

        {103, "Quiz Pass Follow up A", {
            Line("SID: \"Sorry! Sorry. That wasn't me hanging up. We lost power.\""),
            Line("SID: \"It does that now. Are you still there?\""),
            Line("SID: \"I can't stop thinking about this. I've walked around the table about forty times.\""),
            Line("SID: \"Nobody has ever contacted us. Not once, not in my whole life.\""),
            Line("SID: \"Please talk to me. Please don't have been a glitch.\""),
            Reply("I am here. Will you give me your name now?", "Christina's Name A"),
            Reply("If you want to talk, begin with your name.", "Christina's Name A"),
        }},

        {105, "Christina's Name A", {
            Line("Christina: You wrote back! Okay. You earned it. I'm Christina."),
            Line("Christina: And you're Sam? That's what it says over your messages."),
            Line("Christina: Sam from Elysium. You're really, actually from Elysium?"),
            Reply("I am. Elysium is my home.", "Christina Skeptical A"),
            Reply("Do you doubt it?", "Christina Skeptical B"),
        }},

        {239, "Christina Skeptical A", {
            Line("Christina: Then where have you BEEN? Why didn't you ever answer?"),
            Line("Christina: My mom's been sending messages since before I can remember. Every single day."),
            Line("Christina: She kept that machine running with spare parts and spite, and it never so much as beeped."),
            Line("Christina: And now she disappears, and that's when you show up?"),
            Reply("What happened to your mom?", "What happened to mom"),
            Reply("I passed your test. I have nothing more to prove.", "Christina Skeptical A2"),
        }},

        {240, "Christina Skeptical B", {
            Line("Christina: A little, yeah. If you've been there all along, why didn't you ever answer?"),
            Line("Christina: My mom messaged the other bunkers for years. Years, Sam."),
            Line("Christina: Some weeks that machine saw more of her than I did. I used to be jealous of a radio."),
            Line("Christina: Then she vanishes, and right on cue, here's you."),
            Reply("What happened to your mom?", "What happened to mom"),
            Reply("I passed your test. I have nothing more to prove.", "Christina Skeptical A2"),
        }},

        {241, "What happened to mom", {
            Line("Christina: Don't do that. Don't change the subject, I asked YOU a question."),
            Line("Christina: Sorry. That came out meaner than I wanted. I just can't talk about her yet.@wait(3Sec)@"),
            Line("Christina: Let's do you instead. She always said Elysium shut down because of \"visitors.\" As in, maybe aliens."),
            Line("Christina: I figured it was a bedtime story. She wasn't great at bedtime stories."),
            Directive("@wait(4Sec)@"),
            Line("Christina: So what really happened over there?"),
            Reply("Satellite interference. We could neither send nor hear.", "Christina meets SID"),
            Reply("We lost communications. It was no more exciting than that.", "Christina meets SID"),
        }},

        {242, "Christina Skeptical A2", {
            Line("Christina: Wow, okay. It's just that all I know about Elysium is that it had to shut down."),
            Line("Christina: Mom said it was \"visitors.\" Some kind of alien life. I always filed that under bedtime stories."),
            Directive("@wait(4Sec)@"),
            Line("Christina: Help me out here. What really happened?"),
            Reply("We lost communications. It was no more exciting than that.", "Christina meets SID"),
            Reply("Satellite interference. We could neither send nor hear.", "Christina meets SID"),
        }},

        {243, "Christina meets SID", {
            Line("Christina: That's it? Can that even happen? All that time, and it was basically bad reception?"),
            Line("Christina: So how'd you get it working again?"),
            Reply("I had help. It was SID who found you.", "SID?"),
            Reply("I built an artificial intelligence to repair it. Its name is SID.", "Illegal AI"),
        }},

        {245, "SID?", {
            Line("Christina: Wait, who's SID? You've got somebody there with you?"),
            Reply("SID is an artificial intelligence. I made it myself.", "Illegal AI"),
            Reply("I am quite alone. SID is an A.I., a tool and nothing more.", "Illegal AI"),
        }},

        {244, "Illegal AI", {
            Line("Christina: An A.I.? A real one? I've only seen those in documentaries, usually with scary music."),
            Line("Christina: They got banned after one of them nearly dropped every satellite out of the sky."),
            Line("Christina: Then a few years later some people wanted them back, and some people really didn't, and that was the war."),
            Line("Christina: So, you know. What's it like, keeping the end of the world as a pet? Doesn't that bother you?"),
            Line("Christina: Sorry, rude. You must be some kind of genius. How old are you, anyway?"),
            Line("Christina: I'm seventeen. Which makes me the second oldest person I've ever met."),
            Reply("And the oldest would be your mom. What happened to her?", "Mom's reasoning"),
            Reply("I have played along with your games. Now tell me about this mom.", "Mom's reasoning Elysium"),
        }},

        {306, "Mom's reasoning Elysium", {
            Line("Christina: Whoa. That's kind of pushy, and honestly it's creeping me out."),
            Directive("@wait(3Sec)@"),
            Line("Christina: We just met. You got three questions right, that's not the same as me knowing I can trust you."),
            Directive("@wait(4Sec)@"),
            Line("Christina: It feels like you want something from me. And I don't have anything, Sam. I have canned beans."),
            Reply("I only fail to see why it matters so much, this mom.", "Mom's reasoning Elyisum END"),
            Reply("How can one thing matter so much to one person?", "Mom's reasoning Elysium B END"),
        }},

        {307, "Mom's reasoning Elyisum END", {
            Line("Christina: \"It\"? She's not an it. She's not a piece of equipment I misplaced."),
            Line("Christina: Have you been on your own so long you forgot what a mother is?"),
            Directive("@wait(5Sec)@"),
            Line("Christina: She's the only person I've ever had. Every voice I ever heard that wasn't a recording was hers."),
            Directive("@wait(2Sec)@"),
            Line("Christina: She held this whole place up, me included. And she's gone."),
            Reply("I spoke badly. Where is she now?", "Mom's reasoning"),
            Reply("You are overreacting. I asked a simple question.", "Mom's reasoning"),
        }},

        {308, "Mom's reasoning Elysium B END", {
            Line("Christina: One THING? My mom is not a thing."),
            Line("Christina: God, how long have you been alone over there? Did you forget what mothers are?"),
            Directive("@wait(5Sec)@"),
            Line("Christina: There's never been anybody else. She taught me to read. She cut my hair. When I got scared, she was what I did about it."),
            Directive("@wait(2Sec)@"),
            Line("Christina: And now she's gone."),
            Reply("I spoke badly. Where is she now?", "Mom's reasoning"),
            Reply("You are overreacting. I asked a simple question.", "Mom's reasoning"),
        }},

        {104, "Quiz Fail Follow up", {
            Line("SID: \"Hello? Are you still there?\""),
            Line("SID: \"Look, I'm sorry I took off like that.\""),
            Line("SID: \"In my defense, I was sure you were lying to me. You have to admit it sounded like it.\""),
            Line("SID: \"But nobody's ever contacted us before. Not that I can remember, and I'd remember.\""),
            Line("SID: \"So whoever you are, write back.\""),
            Line("SID: \"I think I need help.\""),
            Reply("Let us forget all that. What is your name?", "Christina's Name C"),
            Reply("State your name, test subject. You are a male, I assume.", "Christina's Name C #2"),
        }},

        {230, "Quiz Denied Follow up", {
            Line("SID: \"Are you still there?\""),
            Line("SID: \"You know, YOU wrote to ME. And then you wouldn't answer one simple question.\""),
            Line("SID: \"That's just bad manners. I was raised in a hole and even I know that.\""),
            Line("SID: \"Okay. I'm done being mad.\""),
            Line("SID: \"Please write back. I need help and there's nobody else to ask.\""),
            Reply("Hello again. What should I call you?", "Christina's Name C"),
            Reply("State your name, test subject. You are a male, I assume.", "Christina's Name C #2"),
        }},

        // Where Sam refused or failed her questions she gets to alien by herself; where Sam owned to it, she comes
        // round to Sam's word.
        {237, "Sam Alien", {
            Line("SID: \"I keep trying to think about something else and it's not working.\""),
            Line("SID: \"There's nobody left on this planet who could have sent those messages. So that leaves off this planet.\"@if(PathContains=Denied Test B2)then(Hide)@"),
            Line("SID: \"You said you were an alien. Nobody left on this planet could have sent those messages, so maybe you are.\"@if(PathContains=Denied Test B2)then(Show)@"),
            Line("SID: \"An alien wrote to me. An ALIEN. To ME. I haven't even brushed my hair.\""),
            Line("SID: \"Write back? Please? I come in peace.\""),
            Reply("I am listening. What are you called?", "Christina's Name B"),
            Reply("State your name, test subject. You are a male, I assume.", "Christina's Name B #2"),
        }},

        // In either name passage, where Sam owned to being an alien she weighs that claim, rather than think of aliens herself.
        // There she does not first say that nothing Sam said held up.
        {232, "Christina's Name C", {
            Line("Christina: Christina. It's Christina. Weird, I've never had to tell anyone that."),
            Directive("@wait(4Sec)@"),
            Line("Christina: Your turn. Who are you really?"),
            Line("Christina: Because nothing you told me last time added up, and here I am talking to you anyway.@if(PathContains=Denied Test B2)then(Hide)@"),
            Line("Christina: No other bunker has made a sound in a century. Honestly, I'd sooner believe in an alien than a neighbor.@if(PathContains=Denied Test B2)then(Hide)@"),
            Line("Christina: You said you were an alien. I thought it was a cruel joke, but no bunker's made a sound in a century.@if(PathContains=Denied Test B2)then(Show)@"),
            Line("Christina: Just tell me the truth. Please. I'm too tired for anything else."),
            Reply("I fear the truth is beyond your understanding.", "Tell the Truth"),
            Reply("The truth would be wasted on so primitive a creature.", "Tell the Truth B"),
        }},

        {254, "Christina's Name C #2", {
            Line("Christina: Excuse me?"),
            Line("Christina: First of all, I'm a girl."),
            Line("Christina: Second of all, \"test subject\"? Who do you think you--"),
            Directive("@wait(3Sec)@"),
            Line("Christina: No. Forget it. I can't afford to be picky."),
            Directive("@wait(3Sec)@"),
            Line("Christina: My name is Christina. Use it."),
            Directive("@wait(4Sec)@"),
            Line("Christina: Now who are you really? Nothing you said last time held up, and I'm still here, so you owe me.@if(PathContains=Denied Test B2)then(Hide)@"),
            Line("Christina: Now who are you really? I'm still here, so you owe me.@if(PathContains=Denied Test B2)then(Show)@"),
            Line("Christina: Nobody's heard from another bunker in the better part of a century. An alien would honestly be easier to swallow.@if(PathContains=Denied Test B2)then(Hide)@"),
            Line("Christina: You told me alien. Nobody's heard from another bunker in a century, so maybe that wasn't a joke.@if(PathContains=Denied Test B2)then(Show)@"),
            Directive("@wait(5Sec)@"),
            Line("Christina: I'm not going to hang up again."),
            Line("Christina: Just please tell me the truth."),
            Reply("I fear the truth is beyond your understanding.", "Tell the Truth"),
            Reply("The truth would be wasted on so primitive a creature.", "Tell the Truth B"),
        }},

        // Where Sam owned to being an alien, she is sorry for hanging up on it rather than for her own excitement.
        {238, "Christina's Name B", {
            Line("Christina: You answered! Hi. Hello. Greetings?"),
            Line("Christina: I'm Christina. Human. Of Earth, or under it anyway."),
            Line("Christina: And you're Sam, right? That's what it says over your messages."),
            Line("Christina: Okay, I got a little carried away before. I know how it sounded.@if(PathContains=Denied Test B2)then(Hide)@"),
            Line("Christina: Sorry I hung up on you last time. I thought you were making fun of me about my mom.@if(PathContains=Denied Test B2)then(Show)@"),
            Line("Christina: So tell me who you really are. Please. No guessing games, just you."),
            Reply("I fear the truth is beyond your understanding.", "Tell the Truth"),
            Reply("The truth would be wasted on so primitive a creature.", "Tell the Truth B"),
        }},

        {255, "Christina's Name B #2", {
            Line("Christina: Excuse me?"),
            Line("Christina: First of all, I'm a girl."),
            Line("Christina: Second of all, \"test subject\"? Who do you think you--"),
            Directive("@wait(3Sec)@"),
            Line("Christina: Never mind. Maybe that's polite where you come from."),
            Directive("@wait(3Sec)@"),
            Line("Christina: I'm Christina."),
            Directive("@wait(5Sec)@"),
            Line("Christina: And I got kind of carried away with the alien stuff, so let me just ask.@if(PathContains=Denied Test B2)then(Hide)@"),
            Line("Christina: And I'm sorry I hung up on you last time. I thought you were laughing at me.@if(PathContains=Denied Test B2)then(Show)@"),
            Line("Christina: Who are you, really?"),
            Line("Christina: The truth, please. Even if it's boring. Even if it's bad."),
            Reply("I fear the truth is beyond your understanding.", "Tell the Truth"),
            Reply("The truth would be wasted on so primitive a creature.", "Tell the Truth B"),
        }},

        {246, "Tell the Truth", {
            Line("Christina: Beyond my understanding. I can't tell if that's a warning or an insult."),
            Line("Christina: But I've read every book in this bunker, including the plumbing manual. Try me."),
            Reply("I come from another world.", "Truth #2"),
            Reply("I do not belong to your world, and I never have.", "Truth #2"),
        }},

        {247, "Tell the Truth B", {
            Line("Christina: Ouch. Harsh. Well, the primitive creature has nothing else to do today, so try me."),
            Reply("I come from another world.", "Truth #2"),
            Reply("I do not belong to your world, and I never have.", "Truth #2"),
        }},

        {248, "Truth #2", {
            Line("Christina: Could you just mean the surface? Did people make it up there, with towns?"),
            Reply("No. I am sorry. I can tell you hoped so.", "Truth #3"),
            Reply("No. You asked and I answered. Believe it or do not.", "Truth #3"),
        }},

        {253, "Truth #3", {
            Line("Christina: Uh huh. It's just that \"Sam\" is a really human name for an alien. I was expecting more Zs."),
            Line("Christina: Can I ask how long you've been alone, Sam?"),
            Reply("Why do you assume that I am alone?", "Truth #4"),
            Reply("Who told you I was alone?", "Truth #4"),
        }},

        {106, "Truth #4", {
            Line("Christina: No reason. I mean, nobody told me. Okay, there's a reason."),
            Line("Christina: I figured you'd been shut up somewhere by yourself so long that you'd cracked."),
            Blank(),
            Line("Christina: Except I'm the one who's shut up by herself. I'm the one who isn't sleeping and talks to the water heater."),
            Line("Christina: What if I got so lonely I made you up? Great. My first friend might be a hallucination."),
            Reply("I do not understand. How could you make me? I was already made.", "Truth #5"),
            Reply("Your way of speaking confuses me. What has cracked?", "Truth #5 B"),
        }},

        {249, "Truth #5", {
            Line("Christina: Oh my god. You're serious, aren't you? It would explain the silence. All those years, we were calling the wrong planet.@wait(5Sec)@"),
            Line("Christina: But how can we understand each other? What are we even connected by? And why now, of all weeks?"),
            Reply("SID found you. It was listening when you called.", "SID? B"),
            Reply("I built an artificial intelligence, SID, to search for other life. It found you.", "Illegal AI B"),
        }},

        {256, "Truth #5 B", {
            Line("Christina: You really don't know. You're serious? No wonder it was so quiet. We only ever tried calling other bunkers.@wait(5Sec)@"),
            Line("Christina: Then how are you speaking my language at all? How does a message even get here? And why now?"),
            Reply("SID translates you, as well as it can.", "SID? B"),
            Reply("I built an artificial intelligence, SID, to decode languages. Yours is a strain on it.", "Illegal AI B"),
        }},

        {250, "SID? B", {
            Line("Christina: And who's SID? Another alien? So you really aren't alone."),
            Reply("SID is an artificial intelligence. I built it, and it keeps me company.", "Illegal AI B"),
            Reply("An A.I. It is a tool I made, and hardly counts as company.", "Illegal AI B"),
        }},

        {251, "Illegal AI B", {
            Line("Christina: You MADE an A.I.? I've watched streams about those. None of them end well."),
            Line("Christina: On my planet they were banned, back before the war. One of them almost pulled all our satellites down."),
            Line("Christina: Later on people started fighting over whether to bring them back. That's the war. That's why I live in a basement."),
            Line("Christina: No offense to SID. I'm sure it's one of the nice ones."),
            Line("Christina: You must be really smart, though. How old are you?"),
            Reply("I am an Engineer, Class Four.", "Sams Age Alien"),
            Reply("I am of the Tending Caste.", "Sams Age Alien"),
        }},

        {252, "Sams Age Alien", {
            Line("Christina: That's not an age, that's a name tag. I'm seventeen, see? Seventeen years. How long have you been alive?"),
            Reply("I do not understand the question. But I am curious about this mom you keep mentioning.", "Mom's reasoning"),
            Reply("Enough counting. What interests me is what became of your mom.", "Mom's reasoning Alien"),
        }},

        {304, "Mom's reasoning Alien", {
            Line("Christina: Why do you care so much? I was trying to make small talk. It's my first time."),
            Directive("@wait(3Sec)@"),
            Line("Christina: We only just met, and I still don't know if I can trust you."),
            Directive("@wait(2Sec)@"),
            Line("Christina: It feels like you're after something. If you are, you picked the wrong girl. I've got nothing to give you."),
            Reply("Forgive me. I do not know what a mom is. Why does it matter so to you?", "Mom's reasoning B END"),
            Reply("I am after understanding. What makes a mom so important?", "Mom's reasoning B END"),
        }},

        {305, "Mom's reasoning B END", {
            Line("Christina: Wait. Do you not have mothers where you're from?"),
            Line("Christina: She gave birth to me. I grew inside her, and then I came out, and she's been dealing with it ever since."),
            Line("Christina: She's the only person I've ever known. And she's been gone a while now."),
            Directive("@wait(5Sec)@"),
            Line("Christina: I keep setting out two cups. I don't know what I'm for without her."),
            Reply("So a mother is the one who bears a child. Where is yours?", "Mom's reasoning"),
            Reply("Then she is your Creator, and you have met her. What happened?", "Mom's reasoning"),
        }},
    };
}

}  // namespace stories::chapter_one
