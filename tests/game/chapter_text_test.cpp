// The chapters as they are written, read with the game's own cast and clips.
#include <map>

#include "engine/core/text.h"
#include "game/cast.h"
#include "shell/directives/pseudo_code_analyzer.h"
#include "shell/driver/passage_dialogs.h"
#include "shell/driver/story_manager.h"
#include "tests/play/playing.h"
#include "tests/play/walk.h"

namespace play {
namespace {

using shell::DialogPtr;
using shell::PseudoCode;
using shell::PseudoCodeAnalyzer::IsNullOrWhiteSpace;
using testing::AllOf;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Totals = std::map<std::string, int>;

// The fixture runs the real game as far as the main menu, then reads the stories straight from its
// story manager, so no chat has to be played to check a passage.
class ChapterText : public Playing {
protected:
    void SetUp() override {
        ReachMainMenu();
        driver = game().world.FindComponent<shell::StoryManager>();
        cast = game::Cast(game().window);
    }

    /// Calls `check` with the dialogs of each passage of each chapter, the story standing in that passage.
    void ForEachPassage(const std::function<void(const Vantle::Story&, const shell::Dialogs&)>& check) {
        // Only the first chapterCount entries of stories are visited, so a story further along the
        // list escapes each check built on this loop.
        for (int chapter = 0; chapter < driver->chapterCount; ++chapter) {
            Vantle::Story& story = *driver->stories[chapter];
            for (const Vantle::PassagePtr& passage : story.Passages) {
                SCOPED_TRACE(passage->Name);
                // DialogsOf runs before the body of check, as its argument, and leaves the story
                // in this passage. Callbacks that read the story's current text, links or output
                // depend on that.
                check(story, DialogsOf(story, passage->Name, cast));
            }
        }
    }

    // Sorts a piece of raw text by its first character, then by whether it is blank, and otherwise
    // by its speaker. The mark must come first: a text with a space before its @ is counted under
    // a speaker.
    std::string KindOf(const std::string& text) const {
        if (text.starts_with('@')) {
            return "directives";
        }
        return IsNullOrWhiteSpace(text) ? "blanks"
                                        : shell::PassageDialogs(cast).GetCurrentCharacter(text).characterName;
    }

    // Names are lowered here but directive parameters are compared as they stand, so a clip
    // matches only if the parameter arrives in lower case.
    static Texts NamesOf(const std::vector<engine::AudioClip>& clips) {
        Texts names;
        for (const engine::AudioClip& clip : clips) {
            names.push_back(engine::ToLower(clip.name));
        }
        return names;
    }

    // Points into the running game's world and is not owned here. It is null until SetUp has
    // reached the main menu.
    shell::StoryManager* driver = nullptr;
    shell::CharactersAsset cast;
};

TEST_F(ChapterText, NothingIsMissing) {
    // The keys are views, not copies, so the class names must outlive this map.
    std::map<std::string_view, Totals> totals;
    ForEachPassage([&](const Vantle::Story& story, const shell::Dialogs&) {
        Totals& chapter = totals[story.ClassName()];
        ++chapter["passages"];
        chapter["links"] += static_cast<int>(story.GetCurrentLinks().size());
        for (const auto& text : story.GetCurrentText()) {
            ++chapter[KindOf(text->Text)];
        }
    });
    // clang-format off
    EXPECT_EQ(totals["EpOneFinal"], (Totals{
        {"passages", 340}, {"links", 740}, {"directives", 382}, {"blanks", 24},
        {"Christina", 432}, {"SID", 286}, {"System", 173},
        {"HI-CLEM", 159}, {"HI-FIELDS", 60}, {"HI-COUNCIL", 24}, {"HI-ESTHER", 15},
        {"Narrator", 1}}));
    // Whole maps are compared, so one text more or fewer fails, and so does a speaker not listed,
    // such as a misspelt name. An intended change to the script needs its count changed here too.
    EXPECT_EQ(totals["EpTwoFinal"], (Totals{
        {"passages", 344}, {"links", 796}, {"directives", 1046}, {"blanks", 10},
        {"Christina", 1247}, {"SID", 108}, {"System", 5}, {"HI-CLEM", 67}}));
    // clang-format on
}

TEST_F(ChapterText, NoMarkOfTheScriptOrOfTheSaveReachesThePlayer) {
    ForEachPassage([&](const Vantle::Story&, const shell::Dialogs& dialogs) {
        for (const DialogPtr& dialog : dialogs) {
            const std::string words = engine::ToLower(dialog->text);
            EXPECT_THAT(words, Not(AnyOf(HasSubstr("@"), HasSubstr("))"))));
            for (const shell::Character& speaker : cast.characters) {
                // Both sides are lowered, so a speaker's mark left in the middle of a line is
                // found however it was typed.
                EXPECT_THAT(words, Not(HasSubstr(engine::ToLower(speaker.characterName) + ":")));
            }
            // These two rules hold for replies only, since ordinary lines may contain an equals
            // sign.
            if (dialog->link) {
                EXPECT_THAT(words, Not(HasSubstr("=")));
                EXPECT_FALSE(IsNullOrWhiteSpace(words));
            }
        }
    });
}

TEST_F(ChapterText, DatesAndDurationsAgreeFromPassageToPassage) {
    // Joins all the output of a chapter one passage, directives included, which is how a wait can
    // be searched for like spoken words.
    const auto script = [&](const std::string& passage) {
        Vantle::Story& chapterOne = *driver->stories.front();
        chapterOne.GoTo(passage);
        std::string text;
        for (const Vantle::OutputPtr& output : chapterOne.Output()) {
            text += output->Text;
        }
        return engine::ToLower(text);
    };
    for (const char* passage :
         {"Log Library", "HydroFarm Question", "Just answer the question", "First Question Distract"}) {
        // The space before the date keeps a longer day, such as 17/7/2078, from matching.
        EXPECT_THAT(script(passage), AllOf(HasSubstr(" 7/7/2078"), Not(HasSubstr("7/7/2104")))) << passage;
    }
    // The spoken duration and the wait in the other passage have to change together.
    EXPECT_THAT(script("Monitoring Package Gain  #3"), HasSubstr("two hours"));
    EXPECT_THAT(script("Monitoring Package Complete #3 B"), HasSubstr("wait(2hour)"));
}

// The chat passes over an unknown keyword, an unknown clip and an unreadable wait without a word.
TEST_F(ChapterText, EveryDirectiveMeansSomething) {
    const Texts keywords{"if",    "then", "set",         "wait",    "notification",
                         "music", "sfx",  "loadchapter", "gameover"};
    ForEachPassage([&](const Vantle::Story&, const shell::Dialogs& dialogs) {
        for (const DialogPtr& dialog : dialogs) {
            for (const PseudoCode& code : dialog->pseudoCodes) {
                if (code.Is("music") || code.Is("sfx")) {
                    // Each directive is looked up in its own list, so a music clip named in an sfx
                    // directive fails.
                    EXPECT_THAT(NamesOf(code.Is("sfx") ? driver->sfx : driver->musics),
                                Contains(*code.parameter));
                } else if (code.Is("wait")) {
                    EXPECT_GT(shell::PseudoCodeAnalyzer::CalculateWaitTime(*code.parameter), 0);
                } else if (!IsNullOrWhiteSpace(code.function)) {
                    EXPECT_THAT(keywords, Contains(code.function));
                }
            }
        }
    });
}

// Anything else would be moved ahead of the replies, and a directive would come off the reply that it is for.
TEST_F(ChapterText, AfterTheFirstReplyComeOnlyRepliesTheirDirectivesAndBlanks) {
    ForEachPassage([&](const Vantle::Story& story, const shell::Dialogs&) {
        bool amongReplies = false;
        bool afterBlank = false;
        for (const Vantle::OutputPtr& output : story.Output()) {
            if (output->Kind() == Vantle::OutputKind::Link) {
                amongReplies = true;
                // Each reply starts afresh: reply, directive, blank, reply, directive passes, but
                // reply, blank, directive fails, because after a blank only blanks may follow
                // until the next reply.
                afterBlank = false;
            } else if (amongReplies && output->Kind() == Vantle::OutputKind::Text) {
                const std::string kind = KindOf(output->Text);
                afterBlank |= kind == "blanks";
                EXPECT_EQ(kind, afterBlank ? "blanks" : "directives") << output->Text;
            }
        }
    });
}

}  // namespace
}  // namespace play
