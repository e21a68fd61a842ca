/*
 * Lets Sam browse a small menu of screens in any order, then steers every route to the messages.
 * Each reply names the next screen, and conditions on the path and on TerminalError decide which
 * replies are offered. Screens already seen drop out of the menus, apart from the log list, which
 * serves as the hub for its entries. Opening the messages once switches the menus from the way
 * back to the way on. Two variables, Rodriguez and FarmDate, record what Sam found, and "SID
 * Disway" is the single way out, to "Weird Messages".
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// Sam browses the bunker's terminal. What is read here decides whether the quiz can be passed.
Scene BunkerTerminal() {
    // Replies that share a test come in pairs, one with Hide and one with Show on "Past 7 day
    // messages". Exactly one of the two is on offer, so a screen whose other choices are used up
    // still has a way out. Take "HL2", then "HL3", then "HL1": at the last one both other levels
    // are hidden, and only the return or the messages remain. Change one half of a pair without
    // the other and the player may see both replies or neither.
    return {
        // Once "Past 7 day messages" is on the path, every screen offers the way on in place of the way back.
        {46, "Main Screen", {
            Line("SID: Opening. I will read it to you exactly as it is written."),
            Line("SID: \"WELCOME TO THE SATELLITE BUNKER NETWORK. YOU ARE NOT ALONE.\"@wait(5Sec)@"),
            Line("SID: Connected To =Liberty City, Bunker 37A"),
            Line("SID: Bunker Status =ERROR"),
            Line("SID: A bunker seems to be a dwelling that one buries on purpose. It offers three sections."),
            Line("SID: 1 =Bunker Systems"),
            Blank(),
            Line("SID: 2 =Commander Log Archive. If we ever meet these beings, their history could be useful."),
            Line("SID: 3 =Messages (412 Unread)"),
            Reply("Show me the Bunker Systems.", "Bunker Systems"),
            Reply("Review Commander Log Archive.", "Log Library"),
            Reply("Can you access the unread messages?", "Past 7 day messages", "@if(PathContains=Past 7 day messages)then(Hide)@"),
            Reply("Never mind the menu. Go straight to the messages.", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
        }},

        {47, "Bunker Systems", {
            Line("SID: System status follows. Most of this screen is red, which I doubt is decoration."),
            Line("SID: Habitat Level 1 =WARNING"),
            Line("SID: Habitat Level 2 =WARNING"),
            Line("SID: Habitat Level 3 =WARNING"),
            Reply("Open Habitat Level 1", "HL1", "@if(PathContains=HL1)then(Hide)@"),
            Reply("Habitat Level 2", "HL2", "@if(PathContains=HL2)then(Hide)@"),
            Reply("Habitat Level 3", "HL3", "@if(PathContains=HL3)then(Hide)@"),
            Reply("The warnings can wait. Take me to the messages.", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
            Reply("Return to main screen, SID.", "Main Screen Return", "@if(PathContains=Past 7 day messages)then(Hide)@"),
        }},

        // The three levels can be opened in any order.
        {51, "HL1", {
            Line("SID: Habitat Level 1, Dormitories =Environment Warning"),
            Line("SID: Temperature =Low. The pipes have frozen."),
            Line("SID: Atmosphere =Ammonia Detected"),
            Line("SID: Status =Uninhabitable. It lists six hundred beds."),
            Reply("Take me to Habitat Level 2", "HL2", "@if(PathContains=HL2)then(Hide)@"),
            Reply("Let's check Habitat Level 3", "HL3", "@if(PathContains=HL3)then(Hide)@"),
            Reply("Nobody sleeps there now. Let's go to the messages.", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
            Reply("Ammonia? I hope they were not breathing that. Back to the main screen.", "Main Screen Return", "@if(PathContains=Past 7 day messages)then(Hide)@"),
        }},

        {52, "HL2", {
            Line("SID: Habitat Level 2, School and Commons =Environment Warning"),
            Line("SID: Temperature =Low, and Falling"),
            Line("SID: Atmosphere =Ammonia, Floor to Ceiling"),
            Line("SID: Status =Uninhabitable. A bell there still rings every morning."),
            Reply("Open Habitat Level 1", "HL1", "@if(PathContains=HL1)then(Hide)@"),
            Reply("Let's check Habitat Level 3", "HL3", "@if(PathContains=HL3)then(Hide)@"),
            Reply("Enough empty rooms, SID. I want those messages now.", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
            Reply("Take me to the main screen.", "Main Screen Return", "@if(PathContains=Past 7 day messages)then(Hide)@"),
        }},

        {53, "HL3", {
            Line("SID: Habitat Level 3 =All Sensors Offline. Anything could be down there, Sam. Or anyone."),
            Reply("Open Habitat Level 1", "HL1", "@if(PathContains=HL1)then(Hide)@"),
            Reply("Take me to Habitat Level 2", "HL2", "@if(PathContains=HL2)then(Hide)@"),
            Reply("If anyone is, the messages will say. Open them.", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
            Reply("Take me back to the main screen.", "Main Screen Return", "@if(PathContains=Past 7 day messages)then(Hide)@"),
        }},

        // Played again after each entry that Sam reads, so it may not sound like a first visit.
        {48, "Log Library", {
            Line("SID: Log Library =Scanning@wait(4Sec)@"),
            Line("SID: Corrupted =Nearly All"),
            Line("SID: It scans the whole disk whenever the archive opens, and each pass wears it a little thinner."),
            Directive("@wait(7Sec)@"),
            Line("SID: Surviving Entries =Seven"),
            Line("SID: 3/2/2071 =Bunker Status, All Normal"),
            Line("SID: 7/7/2078 =Hydro-Farm Repaired"),
            Line("SID: 11/19/2083 =Five Teens Arrested After Murder Trial"),
            Line("SID: 4/6/2091 =Bunker Door Opened"),
            Line("SID: 4/9/2091 =Bunker Door Closed"),
            Line("SID: 1/30/2096 =Founding Commander Rodriguez Relieved of Command by Commander Archibald@set(Rodriguez=1)##sfx(KeySFX)@"),
            Line("SID: 8/14/2104 =Network Error. After that, nothing."),
            Reply("Take me to Bunker Status.", "Nominal", "@if(PathContains=Nominal)then(Hide)@"),
            Reply("They have Hydro-Farms?", "HydroFarm", "@if(PathContains=HydroFarm)then(Hide)@"),
            Reply("What's a murder trial?", "Trial", "@if(PathContains=Trial)then(Hide)@"),
            Reply("Go back to the main screen.", "Main Screen Return", "@if(PathContains=Past 7 day messages)then(Hide)@"),
            Reply("That is enough history. Take me to the messages.", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
        }},

        {57, "Nominal", {
            Line("SID: 3/2/2071 =Bunker Status, All Normal"),
            Line("SID: Commander's note. \"Air good, water good, reactor purring. Biggest trouble all month was a stolen pudding. We run like a watch down here. A few more years and we'll all go up and laugh about this.\""),
            Directive("@wait(10Sec)@"),
            Line("SID: Assessment =An orderly society, led by unsophisticated minds. They never caught the pudding thief."),
            Reply("Feels that way; go back a screen.", "Log Library"),
            Reply("Interesting, go back to the Logs.", "Log Library"),
            Reply("Forget the pudding, SID. Go on to the messages.", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
        }},

        // FarmDate unlocks the date in the quiz.
        {58, "HydroFarm", {
            Line("SID: They had one, and they broke it. 7/7/2078 =Hydro-Farm Repaired.@set(FarmDate=1)##sfx(KeySFX)@"),
            Line("SID: Commander's note. \"Pumps are back. That was a scare. The pantry had nine days left in it, and I told everyone ninety. We'll restock with the first crop. Every kid here is going to learn this date. Today was a good day.\""),
            Reply("What's a pantry? Go back a screen.", "Log Library"),
            Reply("A good day, weird. Go back.", "Log Library"),
            Reply("So their leaders lie too. On to the messages.", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
        }},

        // The only mention of Elysium: without it Sam has no lie to tell.
        {59, "Trial", {
            Line("SID: I have no translation for murder. 11/19/2083 =Five Teens Arrested After Murder Trial."),
            Line("SID: Commander's note. \"When word came that Bunker Elysium had fallen, our young people went into a frenzy. We have control back from them, at a price I won't write down. I taught two of those five to read. Whoever has this desk after me, do not trust the visitors.\""),
            Reply("I wonder what happened.", "Log Library"),
            Reply("Very unique lifeforms; take me back a screen.", "Log Library"),
            Reply("Visitors? Perhaps the messages explain it. Go there now.", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
        }},

        {292, "Main Screen Return", {
            Line("SID: \"WELCOME TO THE SATELLITE BUNKER NETWORK. YOU ARE NOT ALONE.\" It says that every time."),
            Reply("Show me the Bunker Systems.", "Bunker Systems", "@if(PathContains=Bunker Systems)then(Hide)@"),
            Reply("Review Commander Log Archive.", "Log Library", "@if(PathContains=Log Library)then(Hide)@"),
            Reply("Can you access the unread messages?", "Past 7 day messages", "@if(PathContains=Past 7 day messages)then(Hide)@"),
            Reply("Let's stop wasting time, SID, and go to the messages.", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
            Reply("Take me back to the Bunker Systems.", "Error", "@if(PathContains=Bunker Systems)##if(TerminalError<1)then(Show)@"),
            Reply("Take me back to the Commander Log Archive.", "Error", "@if(PathContains=Log Library)##if(TerminalError<1)then(Show)@"),
        }},

        // A section that Sam has left cannot be opened again, and once SID has said so it is not offered again.
        {297, "Error", {
            Line("SID: Section =Unreachable@set(TerminalError=1)@"),
            Line("SID: It fails the moment I open it. This machine is very old, Sam, and nothing we leave on it will open for us again."),
            Reply("Show me the Bunker Systems.", "Bunker Systems", "@if(PathContains=Bunker Systems)then(Hide)@"),
            Reply("Review Commander Log Archive.", "Log Library", "@if(PathContains=Log Library)then(Hide)@"),
            Reply("Can you access the unread messages?", "Past 7 day messages", "@if(PathContains=Past 7 day messages)then(Hide)@"),
            Reply("Fine, let's go look at the messages", "SID Disway", "@if(PathContains=Past 7 day messages)then(Show)@"),
        }},

        {49, "Past 7 day messages", {
            Line("SID: Checking how many I can reach. I expect they are as old as everything else here."),
            Directive("@wait(7Sec)@"),
            Line("SID: Reachable =The Last Seven Days. Sam, these are not old. Someone wrote them this week."),
            Reply("Someone is there. SID, I'm overwhelmed. My hands won't keep still.", "Warning Meditate"),
            Reply("Show me.", "Open messages. Confirm"),
        }},

        {55, "Warning Meditate", {
            Line("SID: Then I recommend that you meditate first, before Clementine's desk notices."),
            Line("SID: I am only your creation. But I have learned to predict most of what you do, and you are about to ignore me."),
            Line("SID: In all your life you have known no one but your Ibrida siblings and the Hierarchs."),
            Line("SID: You have never met a thought that did not grow here. An outsider's could do grave harm to your mind."),
            Line("SID: Or to Utopia. I was asked to care about only one of the two, but you should know about both."),
            Reply("SID, show me.", "Open messages. Confirm"),
            Reply("Stop now. Show me the messages.", "Open messages. Confirm"),
        }},

        {50, "Open messages. Confirm", {
            Line("SID: Request =Acknowledged. One practical matter first."),
            Line("SID: Once we go on, I cannot reach the previous menu again. Whatever you have not read there stays unread."),
            Reply("Then go back to the main screen. I must be sure we've missed nothing.", "Main Screen Return"),
            Reply("That's fine, let's see the messages.", "SID Disway"),
        }},

        {54, "SID Disway", {
            Line("SID: I have them ready. This is my last warning, so I have worked on it: going on is dangerous."),
            Line("SID: I can delete a file, Sam. I cannot delete your having read it."),
            Line("SID: Whatever these expose stays exposed, and the order of things may not bear the weight."),
            Reply("Thank you for your concern, SID. Open them anyway.", "Weird Messages"),
            Reply("SID, I'll recycle you; open the messages.", "Weird Messages"),
        }},
    };
}

}  // namespace stories::chapter_one
