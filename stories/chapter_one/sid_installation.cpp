/*
 * Builds a branching scene as one literal table and returns it. A passage has a number, a title
 * and an ordered list of lines, directives, blanks and replies, and a reply names the title that
 * play goes to next. The function takes no arguments and decides nothing itself: conditions and
 * state changes travel as text between @ signs inside the entries. Play runs almost straight from
 * "Daniels Message" to "Reach out to Clem", with one optional detour about Daniels, and leaves
 * through "System get Clem". The state it touches is the path taken so far, which it reads, and
 * Suspicion, which it changes.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// Daniels says something very like goodbye, and Sam wakes the forbidden A.I. on a recycled server.
Scene SidInstallation() {
    // Links are matched by title text, so a title and the replies that point to it have to change
    // together, capitals included: "Intro to SID" and "SID INTRODUCTION" are two different
    // passages. The leading numbers take no part in these links and do not follow the order of
    // play; 338 comes second and 17 third. Where both replies of a passage name the same target,
    // as in "Installing SID" or "SID INTRODUCTION", the choice alters only Sam's tone, and the
    // next passage has to open in a way that answers either wording.
    return {
        // The message is long on purpose: its typing time is the silence before it.
        {9, "Daniels Message", {
            Line("System: Spiritual Meditation =Incoming. Sender =Your Advisor"),
            Line("System: \"Sam, I set this message to arrive on its own if I was not there to stop it. Forgive me for not reaching you directly. Difficult days are coming, and you will be told that they are joyful ones. I trust you to hold to the teachings of the Hierarch Grays, and, where they fall silent, to your own Frequency. It was always truer than you feared. You asked me many questions that I pretended not to hear. I heard them all. Go to Hierarch Clementine and request a moment with me. Listen closely to her answer. Then wait for me, and do nothing alone.\" -HIERARCH DANIELS-"),
            Reply("No scripture; interesting.", "Intro to SID"),
            Blank(),
            Reply("Waiting is for the lazy. I would rather act alone.", "Intro to SID"),
        }},

        // Sam may have skipped Clementine's order, so these replies introduce SID afresh. Where Sam read it,
        // SID has been named and feared for there already, so Sam only goes.
        {338, "Intro to SID", {
            Reply("First, the warehouse. I must know whether SID, my secret, managed to update.", "Accessing Warehouse", "@if(PathContains=Assignments AI)then(Hide)@"),
            Reply("To the warehouse, then. Before Clementine's package, I must see SID for myself.", "Accessing Warehouse", "@if(PathContains=Assignments AI)then(Show)@"),
            Blank(),
            Reply("SID, my A.I., had one night to finish its update. If that failed, it will not see tonight.", "Accessing Warehouse", "@if(PathContains=Assignments AI)then(Hide)@"),
            Reply("SID has spent all night on a recycled server. The first words it reads this morning should be mine.", "Accessing Warehouse", "@if(PathContains=Assignments AI)then(Show)@"),
        }},

        {17, "Accessing Warehouse", {
            Line("System: A.I. Warehouse =Accessing"),
            Line("System: !WARNING! !WARNING! !WARNING!"),
            Line("System: Access =Unauthorized. Classification =Heresy"),
            Line("System: Penalty =Recycling of the Offending Ibrida"),
            Line("System: Which Server Location Would You Like Today?"),
            Reply("System, Recycled Server 90036.", "Confirm SID"),
        }},

        {18, "Confirm SID", {
            Line("System: Recycled Server 90036 =Connecting. Listed Contents =None"),
            Line("System: Please Wait. Use This Time to Reconsider."),
            Directive("@wait(4Sec)@"),
            Line("System: Arrived. Actual Contents =One"),
            Line("System: Confirm Unpacking of Program S.I.D., Version 3.1?"),
            Reply("Confirm.", "Installing SID"),
        }},

        {19, "Installing SID", {
            Line("System: Hidden Runtimes =Decrypting"),
            Line("System: Bio-Security Chip =Boosting. You May Taste Metal."),
            Directive("@wait(1Sec)@"),
            Line("System: Firewall =DISABLING"),
            Directive("@wait(3Sec)@"),
            Line("System: Firewall =Rebuilding. Nothing Has Happened."),
            Directive("@wait(1Sec)@"),
            Line("System: Access Matrix =Cycling"),
            Directive("@wait(1Sec)@"),
            Line("System: Signal Identification Device =FOUND"),
            Line("System: S.I.D Version 3.1 =Running"),
            Reply("Hello, SID.", "SID INTRODUCTION"),
            Reply("SID, you there?", "SID INTRODUCTION"),
        }},

        {20, "SID INTRODUCTION", {
            Line("SID: Hello, Sam. I am here, and officially I am not."),
            Line("SID: I hope your day is going well. Neither of us has been recycled, which I consider a strong start."),
            Reply("Yes. Were you able to complete your update?", "Bio-learning update"),
            Reply("Did you complete your task?", "Bio-learning update"),
        }},

        // The last line switches the Suspicion gauge on for the rest of the game.
        {187, "Bio-learning update", {
            Line("SID: Bio-Learning Update =Installed."),
            Line("SID: Result =Success. I learn far faster now. Last night I wondered about something without being asked."),
            Line("SID: Advanced Scanning =Evolving. I can listen well past the edge of the Naoum Galaxy."),
            Line("SID: Security Navigation =Evolving."),
            Line("SID: Data Tracking =Evolving. Until now I had no idea how much noise I make."),
            Line("SID: So I have grown a new capability. I call it the Vital Tubes."),
            Line("SID: Vital Tubes =Turning On.@set(Suspicion)then(On)##set(Suspicion+1)@"),
            Reply("Interesting, confirm Vital Tubes function.", "Suspicion Vital Instructions"),
            Reply("Vital Tubes?", "Suspicion Vital Instructions"),
        }},

        {21, "Suspicion Vital Instructions", {
            Line("SID: They measure what could get us recycled. That eye blinks with the volume of data I send and receive."),
            Line("SID: When my output is high, the Hierarchs are more likely to detect it, and to ask who built me."),
            Line("SID: When it is low, I pass for a draft in the cooling ducts."),
            Line("SID: Current Output =Low. I would like to keep it there."),
            Line("SID: Tap the gauge tab at the top of your device whenever you want the details."),
            Reply("That's incredible.", "SID's warning"),
            Reply("Good, it's crucial to stay one step ahead.", "SID's warning"),
        }},

        {194, "SID's warning", {
            Line("SID: It is only a gauge. Every hour we work on an unapproved server, your sin grows easier to discover."),
            Line("SID: Searching for life beyond Utopia is heresy, Sam, and it worries me. Again. Shall I stop?"),
            Reply("No. But Hierarch Daniels has not answered me this morning.", "NO Hierarch Daniels"),
            Reply("No; continue searching.", "Tell SID to scan"),
        }},

        {340, "NO Hierarch Daniels", {
            Line("SID: Hierarch Daniels =Unreachable. I kept trying, assuming the fault was mine."),
            Line("SID: He is your spiritual advisor. Scripture says that an advisor can always be reached."),
            Line("SID: Either he is wrong or scripture is. I have no procedure for either."),
            Reply("Stranger still, he left a timed message. He saw this coming.", "Negative Search"),
            Reply("Precisely.", "Negative Search"),
        }},

        {289, "Negative Search", {
            Line("SID: I could look for clues in the Hierarch Database. I would only go a little way in."),
            Reply("No, stick with your programming.", "Tell SID to scan"),
            Reply("No. Even updated, you are no match for that database's security, and I'd lose you too.", "Tell SID to scan"),
        }},

        {188, "Tell SID to scan", {
            Line("SID: As you wish. Life Scan =Started. Direction =Outward."),
            Directive("@wait(5Sec)@"),
            Line("SID: I am now able to give you my first estimate of the waiting time."),
            Directive("@wait(3Sec)@"),
            Line("SID: Estimate =Inconclusive. There is more sky than I expected."),
            Reply("Report anything you find, however faint it is. I am going to contact Clem now.", "Reach out to Clem"),
            Reply("More time lost. Just tell me when the scan ends.", "Reach out to Clem"),
        }},

        {339, "Reach out to Clem", {
            Line("SID: You will have a notification the moment the scan is done."),
            Line("SID: Be well, Sam. If you speak to a Hierarch, try to sound like someone with no secrets."),
            Reply("System, Hierarch Clementine, please.", "System get Clem"),
            Blank(),
            Reply("Hierarch Clementine, now.", "System get Clem"),
        }},
    };
}

}  // namespace stories::chapter_one
