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
        dialogs.OfferAgain(again);
        Texts shown;
        for (const DialogPtr& dialog : dialogs.Take()) {
            const std::string speaker = dialog->character ? dialog->character->characterName : "(directives)";
            std::string line = dialog->link ? "[" + dialog->text + "]" : speaker + ": " + dialog->text;
            shown.push_back(line.append(" #").append(std::to_string(dialog->index)));
        }
        return shown;
    }

    CharactersAsset cast{{{.characterName = "Narrator"}, {.characterName = "SID"}}};
};

TEST_F(PassageDialogsTest, TextsWithNoLineBreakBetweenThemAreOneBubbleNumberedByItsLastText) {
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
        {"nothing but the links",
         {"Ready.", "|", "[Follow]", " ", "or ", "[wait]", "?"},
         {"Narrator: Ready. #1", "[Follow] #2", "[wait] #3"}},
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

}  // namespace
}  // namespace shell
