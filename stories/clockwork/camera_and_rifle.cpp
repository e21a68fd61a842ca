// First sight, and the meeting with the human.

#include "stories/clockwork/clockwork.h"

namespace stories::clockwork {

/// "Camera."
StoryThread Clockwork::FirstSight() {
    co_yield Hidden(kRestoreSight);
    co_yield Paragraph("A single-lens reflex. You harvest it into the front of your head, stand up, and open the shutter.");
    co_yield Paragraph("A sea of broken things runs to the horizon. Whatever lived here has drowned in it. Here and there a bombed-out building breaks the surface, as if coming up for air.");
    co_yield Line("You have stretched your junk into two arms, two legs and a head. You do not know why; it seemed to be the custom. You are standing in a hollow, and beyond its north ridge something is moving. You could be aggressive and go and look at it now, or be defensive and prepare for it to look at you.");
    // Cleared here because the link to "or do you head North?" can be followed without passing
    // through MakeShield, which sets the flag. Heard then finds false and offers the rifle instead
    // of the shield.
    vars.shield = false;
    co_yield lineBreak();
    // With two arguments, Link shows the first and leads to the passage named by the second:
    // "defensive" goes to "Do you wait,", comma included. The names must match the table in the
    // Clockwork constructor character for character.
    co_yield Words("Be ",
                   Either(Link("defensive", "Do you wait,"), Link("aggressive", "or do you head North?")),
                   "?");
}

/// "Do you wait,"
StoryThread Clockwork::MakeShield() {
    co_yield Paragraph("You dig up the lid of a cooking pot, thick and barely dented, and bond it to your left arm. A shield. Nothing else here is worth preparing. It is time, you decide, and ",
                       Link("you head North", "or do you head North?"), " ", "to spy on the noise.");
    vars.shield = true;
}

/// "or do you head North?"
StoryThread Clockwork::OverTheRidge() {
    co_yield Paragraph("Over the ridge a figure is picking through the trash. It is shaped like you, but all of one piece: a human. It has a backpack full of junk, a rifle under its right arm, and a jumpsuit with a round logo on the shoulder and a great many pockets. Whatever it likes the look of goes into one of them.");
    // Heard is a fragment with no entry in the passage table. Reveal plays it in place of this
    // link, so the description of the human stays above the outcome.
    co_yield Reveal("h00001", "You sneak up behind it.", &Clockwork::Heard);
}

StoryThread Clockwork::Heard() {
    co_yield Paragraph("You are made of cans. The thing hears you at once, spins round hugging its rifle, lets out a strangled cry, and shoots.");
    // A style built from the flag doubles as the condition, and naming it here lets the scope
    // below apply it. With shield true the reader gets only the shield link; with false, only the
    // rifle link.
    if (const Style shielded = style(vars.shield)) {
        const StyleScope hook = styleScope(shielded);
        co_yield Link("You duck behind your shield.", "Shielded");
    } else {
        co_yield Link("You try to snatch the rifle from it.", "Take rifle");
    }
    co_yield lineBreak();
    // Starting values for both routes. "Shielded" changes neither, so it reaches Greetings with
    // "hers" and 0; "Take rifle" goes on to overwrite the rifle, and its two outcomes move the
    // bond to -1 or 1.
    vars.rifle = "hers";
    vars.bond = 0;
}

/// "Shielded"
StoryThread Clockwork::Shielded() {
    co_yield Paragraph("The shots rattle off the pot lid. You keep walking. The thing backs away, catches its heel on a toaster and goes down. It sits there with the rifle in its lap, still pointed at you, having run out of ideas after the first.");
    // The label scene is embedded, not linked. HarvestRifle and ReturnRifle end the same way, so
    // the three routes meet in ReadLabel, whose single link carries them on to Greetings.
    co_yield passage("Read Label");
}

/// "Take rifle"
StoryThread Clockwork::TakeRifle() {
    if (vars.strong) {
        co_yield Words("Two shots tear through your torso, where you keep nothing important. You take hold of the rifle and wrench it away. The thing falls, scrabbles backwards on its elbows, and stares up at you.");
    } else if (vars.quick) {
        co_yield Words("You step around one shot, then another, catch the barrel and lift the rifle out of the human's grasp. A small poke with the stock is enough to put the thing on its behind.");
    }
    co_yield lineBreak();
    // Set before the reader decides. HarvestRifle can therefore leave the value alone, while
    // ReturnRifle has to put "hers" back.
    vars.rifle = "mine";
    co_yield lineBreak();
    // The second label brings its own "or".
    co_yield Words(Link("Do you harvest the rifle", "Do you harvest the rifle,"), " ",
                   Link("or give the rifle back", "or give the rifle back?"), "?");
}

/// "Do you harvest the rifle,"
StoryThread Clockwork::HarvestRifle() {
    co_yield Paragraph("You take the rifle apart and bond the pieces along your arm. Now it fires when you wish.");
    co_yield Paragraph(R"(The thing watches in horror. "No!" it cries. "That's mine!")");
    if (vars.strong) {
        co_yield Words("It jumps up and hauls on the barrel with all its weight. You push, a little. It returns to a seated position. Neither of you makes a sound.");
    } else if (vars.quick) {
        co_yield Words("It jumps up and grabs for your arm. You raise the arm. It jumps again, and you raise the arm again. At last you give it a gentle nudge, and it returns to a seated position. There is a silence.");
    }
    co_yield lineBreak();
    vars.bond -= 1;
    co_yield lineBreak();
    co_yield passage("Read Label");
}

/// "or give the rifle back?"
StoryThread Clockwork::ReturnRifle() {
    co_yield Paragraph("You hold the rifle out. The thing gets up, takes it, and gapes at it, then at you.");
    co_yield Line(R"("Thanks," it says, and sits down again to study you, head tilted.)");
    vars.bond += 1;
    // Undoes the "mine" of TakeRifle. Greetings tests this value, and without the reset would
    // describe empty arms for a human who has just been handed her rifle.
    vars.rifle = "hers";
    co_yield lineBreak();
    co_yield passage("Read Label");
}

/// "Read Label"
StoryThread Clockwork::ReadLabel() {
    co_yield Paragraph("A label is stitched to the left breast of its jumpsuit. You know all of the letters, but cannot place the word. You try it on your speaker.");
    co_yield Paragraph(R"("Custodian?" you say.)");
    co_yield Paragraph(R"(It looks down at the label. "It was the only one they had in my size," it says defensively.)");
    co_yield Link("Then it stares at you in astonishment.", "Greetings");
}

/// "Greetings"
StoryThread Clockwork::Greetings() {
    co_yield Paragraph(R"("Hang on. Structs don't talk.")");
    co_yield Paragraph(R"("What is a struct?" you ask.)");
    co_yield Words(R"("The monsters. Out here in the Junkyard." )");
    if (vars.rifle == "hers") {
        co_yield Words("On the word monsters it hugs its rifle a little closer.");
    } else {
        co_yield Words("It hugs itself. Its arms leave room for a rifle that is not there, and the hug sits badly.");
    }
    // The Words above leave their paragraph open, so this text runs on from them and needs the
    // leading space to part the sentences.
    co_yield Paragraph(" ", R"("How long have you been here?")");
    co_yield Paragraph(R"("Not long. Do I look like a struct?")");
    co_yield Paragraph(R"("You look exactly like one. Are you going to attack me?")");
    co_yield Paragraph("You consider its face, which is soft and made of meat. Meat has something to do with your purpose; you can feel the place where the reason used to be. But meat is not a thing you can harvest.");
    co_yield Paragraph(R"("No. I have no need.")");
    co_yield Paragraph("It eyes you cautiously.");
    co_yield Paragraph(R"("You are not a struct," you observe. "What kind of it are you?")");
    co_yield Paragraph(R"("I'm a girl," it says. "And a junkrunner. I come out here, I find things, I take the finds home. Like this." It digs in its backpack and holds up a camera, much like the one you are looking through. "All mechanical, see? No batteries, nothing to go bad. They're worth more, because they last. Best find I've had all year.")");
    co_yield Line("You could use another camera.");
    // One camera and no zoom is the state that later scenes compare against. Sprint shows more of
    // the approaching danger to a zoom lens or a second eye, and HitInTheHead blinds the reader if
    // eyes is still 1.
    vars.eyes = 1;
    vars.zoom = false;
    co_yield lineBreak();
    // Link with a single argument uses its words as both label and passage name, so rewording
    // either one means renaming its entry in the constructor too.
    co_yield Words(Either(Link("Snatch the camera"), Link("ask for the camera")), "?");
}

}  // namespace stories::clockwork
