/*
 * Checks how a passage's stream of texts, links and line breaks is gathered into chat bubbles and
 * replies. Each case lists the pieces in a shorthand; Play sends them one after another to a fresh
 * PassageDialogs, offers the late links, takes the dialogs and writes them out as short strings to
 * compare. Order matters throughout, since a dialog's number depends on what was sent before it.
 */
#include "shell/driver/passage_dialogs.h"

#include <gmock/gmock.h>

#include "runtime/core/story.h"

namespace shell {
namespace {

using testing::ElementsAreArray;
using Texts = std::vector<std::string>;

/// What a passage sends, written short: "|" is a line break, "[words]" a link, "~words" takes the last
/// text of those words out again, "+[words]" offers a link again after the passage is done, and anything
/// else is a text.
struct Case {
    const char* name;
    Texts sent;
    /// Each dialog as "speaker: words #number", or "[label] #number" for a reply.
    Texts dialogs;
};

class PassageDialogsTest : public testing::Test {
protected:
    Texts Play(const Texts& sent) {
        PassageDialogs dialogs(cast);
        // Keeps what was sent, because a text is taken out again by handing over the same object.
        // The search runs from the end and finds the latest text with those words, so a ~ entry
        // must repeat words sent earlier in its case.
        std::vector<Vantle::OutputPtr> texts;
        std::vector<Vantle::LinkPtr> again;
        for (const std::string& each : sent) {
            if (each == "|") {
                dialogs.DisplayOutput(Vantle::Story::lineBreak());
            } else if (each.starts_with("+[")) {
                again.push_back(Vantle::Story::link(each.substr(2, each.size() - 3), "Elsewhere"));
            } else if (each.starts_with('[')) {
                dialogs.DisplayOutput(Vantle::Story::link(each.substr(1, each.size() - 2), "Elsewhere"));
            } else if (each.starts_with('~')) {
                const auto said = std::find_if(texts.rbegin(), texts.rend(), [&](const auto& text) {
                    return text->Text == each.substr(1);
                });
                dialogs.RemoveOutput(*said);
            } else {
                dialogs.DisplayOutput(texts.emplace_back(Vantle::Story::text(each)));
            }
        }
        // Comes after all the output and before Take, as links offered again belong to a finished
        // passage.
        dialogs.OfferAgain(again);
        Texts shown;
        for (const DialogPtr& dialog : dialogs.Take()) {
            // A dialog made of directives alone has no character.
            const std::string speaker = dialog->character ? dialog->character->characterName : "(directives)";
            std::string line = dialog->link ? "[" + dialog->text + "]" : speaker + ": " + dialog->text;
            shown.push_back(line.append(" #").append(std::to_string(dialog->index)));
        }
        return shown;
    }

    // Words that name no speaker fall to the Narrator.
    CharactersAsset cast{{{.characterName = "Narrator"}, {.characterName = "SID"}}};
};

TEST_F(PassageDialogsTest, TextsWithNoLineBreakBetweenThemAreOneBubbleNumberedByItsLastText) {
    // Line breaks take no number. In the second case Intro. is 1 and the six pieces after it are 2
    // to 7, so the joined bubble is 7. Words taken out still count: hit you was text 2, and its
    // bubble keeps that number. A text's last blank is kept, which is why two blanks stand before
    // some numbers. The @set after Yes. gets no dialog of its own.
    const Case cases[] = {
        {"lines apart", {"SID: One.", "|", "|", "SID: Two.", "|"}, {"SID: One. #1", "SID: Two. #2"}},
        {"a sentence in pieces",
         {"Intro.", "|", "Will you be ", "strong", " ", "or ", "quick", "?", "|"},
         {"Narrator: Intro. #1", "Narrator: Will you be strong or quick? #7"}},
        {"a link inside the sentence",
         {"It is time, ", "[you head North]", " ", "to spy.", "|", "|"},
         {"Narrator: It is time, you head North to spy. #2", "[you head North] #3"}},
        {"links joined by an or",
         {"Be ", "[calm]", " ", "or ", "[quick]", "?"},
         {"Narrator: Be calm or quick? #1", "[calm] #2", "[quick] #3"}},
        {"a link in place of words already said",
         {"It doubles back to ", "hit you", "~hit you", "[hit you]", " ", "|"},
         {"Narrator: It doubles back to hit you  #2", "[hit you] #3"}},
        {"a link offered again after new words",
         {"It glints ", "+[Go on]"},
         {"Narrator: It glints  #1", "[Go on] #2"}},
        {"directive lines stand apart",
         {"SID: Hi.", "@wait(3Sec)@", "|", "[Yes.]", "@set(Trust+1)@", "|", "[No.]"},
         {"SID: Hi. #1", "(directives):  #2", "[Yes.] #3", "[No.] #4"}},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(Play(each.sent), ElementsAreArray(each.dialogs)) << each.name;
    }
}

TEST_F(PassageDialogsTest, ASentenceOfLinksAndTextsShowsWholeWhateverItBeginsOrEndsWith) {
    // When words join the links, the labels are repeated in the Narrator's sentence as well as
    // offered as replies. The first case thus gives Move on or wait? as 2, followed by its replies
    // as 3 and 4. Taking words out after their line has ended leaves the sentence as it was, full
    // stop included. Links with only a blank between them, or alone on a line, make no sentence.
    const Case cases[] = {
        {"links and connectives only",
         {"Mowgli edges away.", "|", "|", "[Move on]", " ", "or ", "[wait]", "?"},
         {"Narrator: Mowgli edges away. #1", "Narrator: Move on or wait? #2", "[Move on] #3", "[wait] #4"}},
        {"ending in a link",
         {"[Pick up the drillworm]", " ", "or ", "[leave it alone?]"},
         {"Narrator: Pick up the drillworm or leave it alone? #1", "[Pick up the drillworm] #2",
          "[leave it alone?] #3"}},
        {"a label that brings its own or",
         {"[Do you harvest the rifle]", " ", "[or give the rifle back]", "?"},
         {"Narrator: Do you harvest the rifle or give the rifle back? #1", "[Do you harvest the rifle] #2",
          "[or give the rifle back] #3"}},
        {"three links after a text",
         {"Do you ", "[disembark]", " ", "or ", "[stand and fight]", " ", "or ", "[wake up the drillworms]",
          "?"},
         {"Narrator: Do you disembark or stand and fight or wake up the drillworms? #1", "[disembark] #2",
          "[stand and fight] #3", "[wake up the drillworms] #4"}},
        {"a link first, then prose",
         {R"(["I am going north as well"])", " is all you say. North is where the music came from."},
         {R"(Narrator: "I am going north as well" is all you say. North is where the music came from. #1)",
          R"(["I am going north as well"] #2)"}},
        {"prose, then a link last",
         {"You both climb the nearest hill of junk to ", "[get a better view.]"},
         {"Narrator: You both climb the nearest hill of junk to get a better view. #1",
          "[get a better view.] #2"}},
        {"a link between texts",
         {"In the building's entrance stands ", "[another struct]", "."},
         {"Narrator: In the building's entrance stands another struct. #1", "[another struct] #2"}},
        {"words that become a reply, and the stop after them",
         {"It doubles back to ", "hit you in the head", ".", "|", "~hit you in the head",
          "[hit you in the head]"},
         {"Narrator: It doubles back to hit you in the head. #3", "[hit you in the head] #4"}},
        {"a link on a line of its own",
         {"Something rattles.", "|", "|", "[You both start moving.]"},
         {"Narrator: Something rattles. #1", "[You both start moving.] #2"}},
        {"links with only a blank between them", {"[strong]", " ", "[quick]"}, {"[strong] #1", "[quick] #2"}},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(Play(each.sent), ElementsAreArray(each.dialogs)) << each.name;
    }
}

}  // namespace
}  // namespace shell
