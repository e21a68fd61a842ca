/*
 * Leads from Sam's wait in the closed lab to Christina's unsealed door and her packing. The path
 * is a single line: the replies of each passage share one target, so they change Sam's tone but
 * not the course of events. SID and Christina speak in the same passages, told apart only by the
 * prefix in the text of each line. Suspicion is raised when the scan starts and lowered when it
 * ends, while ElysiumSam and AlienSam, which are only read here, choose how Christina takes the
 * opened door. The scene is entered from the end of ClementinesInterruption and leaves for the
 * packing.
 */
#include "stories/chapter_one/scenes.h"

namespace stories::chapter_one {

/// Christina agrees to let SID try her door, and SID, under protest, opens it.
Scene FinalPush() {
    // Suspicion goes up inside SID's line in "Christina Final Push #6" and down in a directive of
    // its own after the 30 minute wait: starting at 2, it is 5 through the scan and 2 again
    // afterwards. No reply between the two leads elsewhere, which keeps the sum at zero; a new
    // exit there would leave Sam three points higher. The long waits join a notification to the
    // same directive with ##, and the lines after them speak as if that time has passed. "SCAN
    // Complete 3" has no reply without a condition, so ElysiumSam or AlienSam must be 1 by then,
    // and only one of them, or Christina voices both beliefs.
    return {
        {295, "Christina Final Push Start", {
            Line("SID: The labs are closed at this hour, so leave the lights off. I will call you when she is back."),
            Directive("@wait(1Hour)##notification(Christina has reached out.)@"),
            Line("SID: Sam, Christina has reached out. Shall I put you through?"),
            Reply("Yes, contact her. I have not taken in a thing this past hour.", "Christina Final Push"),
            Reply("Obviously.", "Christina Final Push"),
        }},

        {130, "Christina Final Push", {
            Line("SID: Request =Confirmed."),
            Line("SID: Connecting to Bunker 37A..."),
            Directive("@wait(2Sec)@"),
            Line("SID: Link =Open. Waiting for her to notice."),
            Directive("@wait(4Sec)@"),
            Line("Christina: Hey. Filter's fixed. I had a lot of time to think while I was lying inside a wall."),
            Line("Christina: So let me see if I've got your plan straight."),
            Directive("@wait(1Sec)@"),
            Line("Christina: A teenager, with no experience of anything, leaves the only safe-ish place she has ever known and wanders into the wasteland."),
            Line("Christina: To look for a woman who vanished a week ago, in some direction. Did I miss anything?"),
            Reply("No, that is the plan.", "Christina Final Push #2"),
            Reply("Your summary is accurate in every particular.", "Christina Final Push #2"),
        }},

        {131, "Christina Final Push #2", {
            Line("Christina: Cool. So say the door opens. Say she's even alive. It's a whole planet, Sam. How would we ever find her?"),
            Reply("One piece at a time. First the door, then the first step past it.", "Christina Final Push #3"),
            Reply("By starting. She gets farther away while we discuss it.", "Christina Final Push #3"),
        }},

        {278, "Christina Final Push #3", {
            Line("Christina: Honestly, I think I could live with not finding her."),
            Directive("@wait(3Sec)@"),
            Line("Christina: What I keep picturing is me coming over some hill, and that suit on the ground. Not moving."),
            Directive("@wait(4Sec)@"),
            Line("Christina: I don't think I could take that. Down here she's still alive, you know? As long as I don't look."),
            Reply("Whatever you find, I will be with you when you find it.", "Christina Final Push #4"),
            Reply("At least you would know. The waiting would be over.", "Christina Final Push #4"),
        }},

        {133, "Christina Final Push #4", {
            Line("Christina: Listen to me, taking advice from words on a screen. Part of me still checks whether you're real."),
            Directive("@wait(5Sec)@"),
            Line("Christina: Well, imaginary people can't open doors. So okay. If your A.I. is that smart, it can try mine."),
            Reply("You will not regret this. SID, to work.", "Christina Final Push #5"),
            Reply("She agreed, SID. At last. Now do not fail me.", "Christina Final Push #5"),
        }},

        {134, "Christina Final Push #5", {
            Line("SID: She cannot see these messages, so I will be blunt. I advise against this, Sam. Again."),
            Line("SID: Forcing her terminal was loud. Her door will be louder, on the one night when every Hierarch is listening."),
            Line("SID: If I am traced, I am recycled, you are recycled, and she is left alone beside an open door."),
            Line("SID: Risk of Severe Consequences =Very High."),
            Line("Christina: Sam? You still there? You went quiet right at the dramatic part."),
            Reply("I know the risk, SID. Please. She has no one else.", "Christina Final Push #6"),
            Reply("Begin the scan. Now.", "Christina Final Push #6"),
        }},

        // The scan costs three points of Suspicion, and "SCAN Complete 4Min" gives them back.
        {135, "Christina Final Push #6", {
            Line("SID: Scan =Started. For the record, I was right. I hope no one ever reads the record.@set(Suspicion+3)@"),
            Line("Christina: Saaaam. Hello?"),
            Reply("I am here. SID is scanning your bunker, and it will take some time.", "Christina Final Push A7"),
            Reply("Patience, Christina. SID is working.", "Christina Final Push A7"),
        }},

        {136, "Christina Final Push A7", {
            Line("Christina: Right. Sure. I don't know why I thought it'd be instant."),
            Line("Christina: I'm going to go sit somewhere and collect my thoughts. They're kind of all over the floor."),
            Line("Christina: Maybe I'll start packing. Hypothetically. Tell me if anything happens, okay? Even a small thing."),
            Line("Christina: Christina out. I've always wanted to say that."),
            Reply("Sam out, then. We will speak again soon.", "Christina Final Push A8"),
            Reply("Goodbye, Christina. Do not step on any of the thoughts.", "Christina Final Push A8"),
        }},

        {137, "Christina Final Push A8", {
            Line("SID: She has logged off. It is only the two of us now, and all this data."),
            Reply("Be as quick as you safely can, SID. We must not be noticed.", "SCAN Complete 4Min"),
            Reply("Then hurry. If the Hierarchs look this way, I will know whom to blame.", "SCAN Complete 4Min"),
        }},

        {132, "SCAN Complete 4Min", {
            Line("SID: I will go as fast as quiet allows."),
            Line("SID: You will hear from me when it is done. If you hear from someone else first, deny everything."),
            Directive("@wait(30min)##notification(Security flaw =Found.)@"),
            Line("SID: Security Flaw =Found. They guarded the door and forgot the vent network. I went in with the air."),
            Directive("@set(Suspicion-3)@"),
            Line("SID: Our traffic has settled, and nobody came. Opening the Door =Possible."),
            Reply("Beautiful work, SID. Reach Christina for me.", "Wait for Christina"),
            Reply("That took long enough. Get me Christina.", "Wait for Christina"),
        }},

        {138, "Wait for Christina", {
            Line("SID: Message =Sent. She is not at her screen. Waiting for a reply."),
            Reply("Thank you, SID. I know you did not want to do this.", "Start Christina Leaving"),
            Reply("Then I will wait. It is most of what I have done today.", "Start Christina Leaving"),
        }},

        {279, "Start Christina Leaving", {
            Line("SID: I will tell you when she reconnects. You might sit down. You have been pacing since the vents."),
            Directive("@wait(20min)##notification(Christina's typing.)@"),
            Line("SID: There she is. Connecting."),
            Line("Christina: Hey, saw your message. I was under the bed looking for my other boot."),
            Line("Christina: So did you find a way? It's totally fine if you didn't. Like, really, really fine."),
            Reply("We did. The door can be opened.", "SCAN Complete 2"),
            Reply("I did. It was not even difficult.", "SCAN Complete 2"),
        }},

        {139, "SCAN Complete 2", {
            Line("Christina: Ha. No you didn't."),
            Directive("@wait(3Sec)@"),
            Line("Christina: That door was built to keep out a war. You don't get past it in the time it takes me to find a boot."),
            Reply("SID, open the door.", "SCAN Complete 3"),
            Reply("What would I gain by lying to you?", "SCAN Complete 3"),
        }},

        {280, "SCAN Complete 3", {
            Line("Christina: Hang on, I just got a notification. \"Main door unsealed.\" Oh my god. You did it. You actually did it."),
            Line("Christina: Only someone who knew these systems could do that. You really are from another bunker.@if(ElysiumSam=1)then(Show)@"),
            Line("Christina: That's a closed network! It's not connected to anything! What kind of A.I. just lets itself in from outer space?@if(AlienSam=1)then(Show)@"),
            Reply("Are you convinced at last?", "SCAN Complete 4", "@if(ElysiumSam=1)then(Show)@"),
            Reply("As I have been telling you all day.", "SCAN Complete 4", "@if(ElysiumSam=1)then(Show)@"),
            Reply("The best kind. SID did it all, and I am proud of it.", "SCAN Complete 4", "@if(AlienSam=1)then(Show)@"),
            Reply("The kind that has a brilliant maker.", "SCAN Complete 4", "@if(AlienSam=1)then(Show)@"),
        }},

        {140, "SCAN Complete 4", {
            Line("Christina: Okay. You win. I take back at least half of what I've been thinking about you."),
            Directive("@wait(3Sec)@"),
            Line("Christina: Can I be honest? I was hoping you'd fail. Then I could've stayed, and it wouldn't have been my fault."),
            Line("Christina: But I'm almost packed, so I guess part of me knew."),
            Line("Christina: Packing's easy here. We've got a closet full of emergency bags all made up, for people who never got to use them."),
            Line("Christina: I just want to grab a few things of my own. I'll write soon."),
            Reply("Take your time. I am not leaving.", "Packing "),
            Reply("Be quick, before your courage cools.", "Packing "),
        }},
    };
}

}  // namespace stories::chapter_one
