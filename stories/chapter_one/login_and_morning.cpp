/*
 * Lays out a branching conversation as one nested table that is built and returned whole. An entry
 * has a number, a title and its ordered content, and a Reply picks the next entry by repeating its
 * title, so the titles carry the control flow and the numbers do not follow the order of play. The
 * path runs from the password loop through weather and announcements to breakfast, then circles
 * among the orders until the player leaves for "Daniels Message". Text between @ signs holds the
 * effects and conditions: Suspicion counts wrong passwords, and PathContains tests which titles
 * the player has already passed through.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// Sam logs on, hears the morning cycle and is handed three punishments.
Scene LoginAndMorning() {
    // Renaming a title means changing the replies and PathContains tests that spell it. The
    // password loop ends after two misses: PraiseThem adds 1 and opens PS1, Ibrida42 adds 1 and
    // opens PS2, where PS1 in the path hides PraiseThem and leaves only Freq7Rise. Freq7Rise
    // carries no condition, so the player can't get stuck. "Assignments Main" has no unconditional
    // reply; that works because only "Breakfast" leads to it here, before any order is read.
    // Reading an order goes on to "Assignments Return", whose last reply stays available once the
    // other three are hidden.
    return {
        // Each wrong password costs a point of Suspicion. Both retries hint at the right one.
        {1, "Password Select", {
            Line("System: Good morning, Sam."),
            Line("System: Password =Required"),
            Reply("PraiseThem", "PS1", "@set(Suspicion+1)@"),
            Reply("Freq7Rise", "Password Correct"),
            Reply("Ibrida42", "PS2", "@set(Suspicion+1)@"),
        }},

        {2, "PS1", {
            Line("System: Password =Incorrect. Your Praise Has Been Forwarded."),
            Line("System: Let Your Frequency Rise, and Enter It Again."),
            Line("System: !FINAL ATTEMPT. A HIERARCH IS STANDING BY!@if(PathContains=PS2)then(Show)@"),
            Reply("Freq7Rise", "Password Correct"),
            Reply("Ibrida42", "PS2", "@set(Suspicion+1)##if(PathContains=PS2)then(Hide)@"),
        }},

        {4, "PS2", {
            Line("System: Password =Incorrect. Your Forgetfulness Has Been Noted."),
            Line("System: Breathe. Steady Your Frequency. Enter It Again."),
            Line("System: !FINAL ATTEMPT. A HIERARCH IS STANDING BY!@if(PathContains=PS1)then(Show)@"),
            Reply("Freq7Rise", "Password Correct"),
            Reply("PraiseThem", "PS1", "@set(Suspicion+1)##if(PathContains=PS1)then(Hide)@"),
        }},

        {3, "Password Correct", {
            Line("System: Access =Granted"),
            Line("System: Welcome, Sam, User 4471. You Were Watched Over as You Slept."),
            Line("System: Privilege Level =Engineer Class Four, Tending Caste"),
            Reply("Good morning, System.", "Start wake up"),
            Reply("Boot morning cycle.", "Start wake up"),
        }},

        // The weather and the announcements each offer the other until it has been heard.
        {320, "Start wake up", {
            Line("System: Morning Cycle =Booting"),
            Line("System: Do You Wish to Hear the Weather That Has Been Scheduled for You?  "),
            Line("System: Are You Curious About the General Announcements? This Curiosity Is Permitted."),
            Line("System: Or Will You Begin Your Day, for Siblings, the Hierarchs and The Naoum?"),
            Reply("Give me the weather, please.", "A.I. District Weather End"),
            Reply("Announcements.", "Announcements"),
            Reply("Start my day.", "Breakfast"),
        }},

        {321, "Announcements", {
            Line("System: Announcements =Accessing"),
            Line("System: \"Rejoice, children! Tomorrow the transportation rails are shut for maintenance. Take it as a blessing. The Naoum gave you legs; exercise them with gratitude, and complete each task your governing Hierarch has assigned. Lateness is not excused.\" -HIERARCH COUNCIL-"),
            Directive("@wait(4sec)@"),
            Reply("Be thankful or be recycled. Some choice. Stay strong out there, my siblings.", "Announcements2"),
            Reply("They control every step, and yet there's wisdom in a walk.", "Announcements2"),
        }},

        {324, "Announcements2", {
            Line("System: \"Sunset worship will be upon C:67.\" "),
            Line("System: \"We encourage all to meditate upon the verse during today's tasks. We look forward to worshipping with you this evening, and to counting you.\" -HIERARCH COUNCIL-  "),
            Directive("@wait(4sec)@"),
            Line("System: Scripture =Sacrifice"),
            Line("System: Announcements =Ended. You Now Know All You Need."),
            Directive("@wait(2sec)@"),
            Line("System: Confirm Weather?@if(PathContains=A.I. District Weather End)then(Hide)@"),
            Reply("No, heat breakfast.", "Breakfast", "@if(PathContains=A.I. District Weather End)then(Hide)@"),
            Reply("Another \"oh praise the Naoum\" scripture. Access weather.", "A.I. District Weather End", "@if(PathContains=A.I. District Weather End)then(Hide)@"),
            Reply("I don't know C:67. I will look it up before anybody asks. System, please heat my breakfast now.", "Breakfast", "@if(PathContains=A.I. District Weather End)then(Show)@"),
            Reply("Likely another \"oh praise the Naoum\" scripture. My Ration Bar, System.", "Breakfast", "@if(PathContains=A.I. District Weather End)then(Show)@"),
        }},

        {322, "A.I. District Weather End", {
            Line("System: =A.I. Warehouse District"),
            Line("System: Sunny Skies All Day, With Clouds Scattered Where They Will Not Distract. Upper Teens to Lower Twenties, in Grades."),
            Line("System: =Waste District"),
            Line("System: Another Blessed Day of Heavy Rain, Just as Promised. Temperatures Between 7 and 9 Grades. "),
            Line("System: =Hydro-Farm and Mess Hall District"),
            Line("System: Ibrida Here Will Be Blessed With Sunlight, and Some Refreshing Rain in the Hottest Hours. Please Look Refreshed. Temperatures Between 19 and 22 Grades."),
            Line("System: Be Joyous, for The Naoum Have Blessed Every One of You With the Sky You Deserve."),
            Line("System: =End of Weather"),
            Line("System: Confirm Announcements?@if(PathContains=Announcements)then(Hide)@"),
            Reply("No, I don't have time; heat my Breakfast.", "Breakfast", "@if(PathContains=Announcements)then(Hide)@"),
            Reply("Yes, announcements.", "Announcements", "@if(PathContains=Announcements)then(Hide)@"),
            Reply("I wish I still believed in their blessings. Breakfast, please.", "Breakfast", "@if(PathContains=Announcements)then(Show)@"),
            Reply("Nothing but lies; heat up my Ration Bar.", "Breakfast", "@if(PathContains=Announcements)then(Show)@"),
        }},

        // The player's first real wait, and first notification.
        {323, "Breakfast", {
            Line("System: Ration Bar =Heating"),
            Line("System: Estimated Time =Two Minutes. Patience Is Also Nourishment."),
            Line("System: You May Put Your Device Down. You Will Be Notified When the Bar Is Heated."),
            Directive("@wait(2min)##notification(Ration Bar =Heated)@"),
            Line("System: May This Bar Nourish Your Frequency. It Is the Same as Yesterday's. Enjoy."),
            Reply("I do love the crunch. Now, what must be done today, System?", "Assignments Main"),
            Reply("I loathe the crunch. Give me my assignments.", "Assignments Main"),
        }},

        {5, "Assignments Main", {
            Line("System: Daily Assignments =Three (Customary Number =One) "),
            Line("System: Update A.I. Mainframes =Under Hierarch Clementine@if(PathContains=Assignments AI)then(Hide)@"),
            Line("System: Cooking =Under Hierarch Fields@if(PathContains=Assignments Fasting)then(Hide)@ "),
            Line("System: Waste Duty =Under Hierarch Esther@if(PathContains=Assignments Wasteful)then(Hide)@"),
            Reply("Updates, again?", "Assignments AI", "@if(PathContains=Assignments AI)then(Hide)@"),
            Reply("They have me doing waste?", "Assignments Wasteful", "@if(PathContains=Assignments Wasteful)then(Hide)@"),
            Reply("Really, cooking?", "Assignments Fasting", "@if(PathContains=Assignments Fasting)then(Hide)@"),
        }},

        // The unusual activity is SID.
        {6, "Assignments AI", {
            Line("System: \"Dear Sam, something has been stirring in the A.I. warehouse at night, and we must watch it more closely. On your rounds, install the new Monitoring Package on the servers, test it, and report to me. I can think of no one who knows those servers as you do.\" -HIERARCH CLEMENTINE-"),
            Reply("That something is SID. I hope its upgrade withstands this package.", "Assignments Return"),
            Reply("If SID has not upgraded, this package will get us both recycled.", "Assignments Return"),
        }},

        {7, "Assignments Wasteful", {
            Line("System: \"Last week you were judged wasteful. You will process waste until further notice. Bring boots.\" -HIERARCH ESTHER-"),
            Reply("I did leave the light sphere on. For one night.", "Assignments Return"),
            Reply("Wasting my skill on waste duty.", "Assignments Return"),
        }},

        {8, "Assignments Fasting", {
            Line("System: \"Today you will cook for your brothers and sisters under my personal supervision, that each mouthful may remind them of the beauty of this life. You will not eat with them. You will fast, and watch, and feel your poor discipline grow strong.\" -HIERARCH FIELDS-"),
            Reply("Fasting will be good for my Frequency.", "Assignments Return"),
            Reply("My vibration always grows heavy within earshot of dear Hierarch Fields.", "Assignments Return"),
        }},

        // Sam may leave after one, two or all three orders, so the heading must also stand alone.
        {309, "Assignments Return", {
            Line("System: Daily Assignments =Three (Customary Number =One) "),
            Line("System: Update A.I. Mainframes =Under Hierarch Clementine@if(PathContains=Assignments AI)then(Hide)@"),
            Line("System: Cooking =Under Hierarch Fields@if(PathContains=Assignments Fasting)then(Hide)@ "),
            Line("System: Waste Duty =Under Hierarch Esther@if(PathContains=Assignments Wasteful)then(Hide)@"),
            Reply("Let me see the updates.", "Assignments AI", "@if(PathContains=Assignments AI)then(Hide)@"),
            Reply("Let me see what Esther has to say.", "Assignments Wasteful", "@if(PathContains=Assignments Wasteful)then(Hide)@"),
            Reply("Let's check the message from Fields.", "Assignments Fasting", "@if(PathContains=Assignments Fasting)then(Hide)@"),
            Reply("The amount of assignements is worrisome.", "Daniels Message"),
        }},
    };
}

}  // namespace stories::chapter_one
