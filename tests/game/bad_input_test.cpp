// Saves, directives and date files that are not what the game wrote or expects.
#include <algorithm>
#include <climits>
#include <deque>
#include <variant>

#include "engine/core/text.h"
#include "shell/app/scene_names.h"
#include "tests/game/dice.h"
#include "tests/play/playing.h"
#include "tests/play/playthrough.h"
#include "tests/support/eventually.h"
#include "tests/support/web_server.h"

namespace play {
namespace {

using engine::SettingsStore;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class BadInput : public Playing {
protected:
    // Range leaves out its upper bound here, so the pick stays inside the list, which must not be
    // empty. The element comes back as a copy.
    template <class Items>
    auto AnyIn(const Items& items) {
        return items[random.Range(0, static_cast<int>(items.size()))];
    }

    // Any byte can turn up, zero and 0x1f included, so the result must be handled by its length
    // and not as a C string.
    std::string Noise(int bytes) {
        std::string noise(bytes, '\0');
        std::generate(noise.begin(), noise.end(), [this] { return static_cast<char>(random.Range(0, 256)); });
        return noise;
    }

    /// Answers at random, for that many replies or until there are none.
    void PlayOn(int replies) {
        for (; replies > 0 && !Replies().empty(); --replies) {
            ChooseAt(random.Range(0, static_cast<int>(OfferedReplies().size())));
        }
    }

    // The picks made here all draw on this one generator, so adding or reordering a draw changes
    // the ones that follow.
    engine::Random random = Dice();
};

// A test plays to some point and calls KeepSave once. Each case then goes through WriteSave or
// EditSave, which start again from the kept bytes, so damage never adds up from case to case.
class BadSave : public BadInput {
protected:
    /// Closes the game with replies waiting, and keeps the save as the one that each case begins from.
    void KeepSave() {
        // The replies are read while the game still runs, and the file only after Quit.
        replies = Replies();
        history = History();
        Quit();
        _sound = support::ReadFile(file());
    }

    void WriteSave(const std::function<void(std::string& bytes)>& damage) {
        // The game of the previous case is closed before its file is replaced. In the first case
        // KeepSave has already quit, so Quit must bear being called twice.
        Quit();
        // Whatever a case finds in the log afterwards is its own.
        log.clear();
        std::string bytes = _sound;
        damage(bytes);
        support::WriteFile(file(), bytes);
    }

    void EditSave(const std::function<void(SettingsStore&)>& edit) {
        // Damaging nothing puts the sound save back, so that only the edited keys differ from it.
        // The store is gone on return, before the caller starts the game.
        WriteSave([](std::string&) {});
        SettingsStore save(file());
        edit(save);
        save.Commit();
    }

    void ExpectAWayOn() {
        // A failed ASSERT leaves only this function, which keeps ChooseAt from picking out of an
        // empty list; the calling test carries on.
        ASSERT_THAT(Replies(), Not(IsEmpty()));
        ChooseAt(0);
        EXPECT_THAT(Replies(), Not(IsEmpty()));
    }

    Texts replies;
    Texts history;

private:
    std::filesystem::path file() const { return settings.dataFolder / "save.db"; }

    std::string _sound;
};

TEST_F(BadSave, OneThatIsCutShortOrOverwrittenIsPutAsideAndThePlayerIsTold) {
    NewGame();
    PlayOn(20);
    KeepSave();

    for (int attempt = 0; attempt < 12; ++attempt) {
        SCOPED_TRACE(attempt);
        // Even attempts cut the file and odd ones overwrite part of it, six of each.
        const bool cut = attempt % 2 == 0;
        WriteSave([&](std::string& bytes) {
            const std::string noise = Noise(256);
            // The offset starts at 1, so a cut never leaves an empty file, and it ends early
            // enough for the noise to fit without lengthening the file. With 8192 bytes it is at
            // most 7935, and the noise then ends at byte 8190. The save must be longer than 257
            // bytes.
            const int at = random.Range(1, static_cast<int>(bytes.size() - noise.size()));
            cut ? bytes.erase(at) : bytes.replace(at, noise.size(), noise);
        });
        const Playthrough resumed(*this, 0);

        // Noise may fall on unused space or within a text, where nothing can tell it from the game's own.
        if (cut || game().store.DamagedSave()) {
            EXPECT_THAT(Shown("Message").GetText("text"), HasSubstr("damaged"));
            // Exactly one error is allowed, and taking it out leaves the list empty for the next
            // attempt.
            EXPECT_THAT(std::exchange(errors, {}), testing::ElementsAre(HasSubstr("The save is damaged")));
            Tap("Message");
        }
        ExpectAWayOn();
    }
}

TEST_F(BadSave, AValueOfTheWrongTypeLeavesAWayOn) {
    NewGame();
    Choose("PraiseThem");
    PlayOn(20);
    KeepSave();

    for (const char* key : {"privacy", "started", "currentstory", "lastpassage", "lastdialogindex",
                            "lastdialogtime", "path", "dialogs", "music", "tempkeys", "startchapterstats",
                            "suspicion", "suspicionactivated", "currentday"}) {
        SCOPED_TRACE(key);
        EditSave([key](SettingsStore& save) {
            // A key missing from the sound save fails here; otherwise the case would add a new
            // value instead of spoiling one.
            ASSERT_TRUE(save.HasKey(key));
            // GetString is counted on to give back "number" when the value is not text. Such a
            // value becomes the text "seven", and a text becomes 7.5, so the type is wrong either
            // way.
            save.GetString(key, "number") == "number" ? save.SetString(key, "seven")
                                                      : save.SetFloat(key, 7.5F);
        });
        const Playthrough resumed(*this, 0);
        ExpectAWayOn();
    }
}

TEST_F(BadSave, AGarbledValueCostsAsLittleAsItCan) {
    NewGame();
    // Taken before any choice, these are what a story begun anew has to offer again.
    const Texts firstReplies = Replies();
    PlayOn(20);
    KeepSave();

    // The same place means the replies noted by KeepSave; begun anew means those of a new game.
    enum Outcome { kSamePlace, kBegunAnew };
    const struct {
        const char* key;
        std::variant<int, std::string> value;
        Outcome outcome;
    } cases[] = {
        {"currentstory", 99, kSamePlace},
        {"currentstory", -1, kSamePlace},
        {"lastpassage", "No such passage", kBegunAnew},
        {"lastpassage", Noise(300), kBegunAnew},
        {"lastdialogindex", INT_MAX, kSamePlace},
        {"lastdialogindex", INT_MIN, kSamePlace},
        {"lastdialogtime", Noise(25), kSamePlace},
        {"lastdialogtime", "0000-01-01T00:00:00+19:59", kSamePlace},
        {"lastdialogtime", "9999-12-31T23:59:59-19:59", kSamePlace},
        {"lastlinks", "0\x1f-3\x1fx\x1f", kSamePlace},
        {"dialogs", Noise(20'000), kSamePlace},
        {"dialogs", "@@@@))@@Nobody))<b>@@player))@@HI-CLEM))" + Noise(2'000), kSamePlace},
        {"currentcontainer", 7, kSamePlace},
        {"storyhistory", Noise(2'000), kSamePlace},
        {"tempkeys", Noise(2'000), kSamePlace},
        {"music", Noise(20), kSamePlace},
        {"dailynotification", INT_MAX, kSamePlace},
    };
    for (const auto& each : cases) {
        // The subtraction gives the case's index, which works only because each is a reference
        // into the array and not a copy.
        SCOPED_TRACE(testing::Message() << "case " << &each - cases << ", " << each.key);
        EditSave([&each](SettingsStore& save) {
            // The type held by the variant decides how the value is stored; get_if gives null for
            // a text.
            const int* number = std::get_if<int>(&each.value);
            number ? save.SetInt(each.key, *number)
                   : save.SetString(each.key, std::get<std::string>(each.value));
        });
        Continue();
        const engine::Instant continued = clock.Now();

        EXPECT_EQ(Replies(), each.outcome == kSamePlace ? replies : firstReplies);
        // The clock is read again after Replies() above, so time spent getting to them counts. It
        // must stay under 10800 seconds, even when the saved time lies in the year 0 or 9999.
        EXPECT_LT(engine::SecondsBetween(continued, clock.Now()), 3 * 3600);
        if (each.outcome == kBegunAnew) {
            EXPECT_THAT(log, Contains(HasSubstr("the story begins anew")));
        }
        ExpectAWayOn();
    }
}

TEST_F(BadSave, WhateverTheSideStoryRemembersItPlaysOnAndTheChapterIsKept) {
    NewGame();
    PlayOn(3);
    // Noted before the side story is picked, because every attempt must find the chapter at this
    // point again.
    const Texts chapterReplies = Replies();
    PickStory("PickSideStory");
    PlayOn(10);
    KeepSave();

    // Some of these sit at the edge of their range: one more than 2147483647 does not fit a 32-bit
    // int, and 1e308 doubled is beyond a double.
    const Texts values{"-", "b1", "i-2147483648", "i2147483647", "dnan", "d1e308", "sword", "s"};
    for (int attempt = 0; attempt < 16; ++attempt) {
        SCOPED_TRACE(attempt);
        EditSave([&](SettingsStore& save) {
            // The pieces from Split are views, so this string has to outlive the loop.
            const std::string sound = save.GetString("storyvariables");
            std::string wrong;
            for (const std::string_view variable : engine::Split(sound, "\x1f")) {
                // The name and its "=" stay and the value is swapped. Without a "=", find gives
                // npos, npos + 1 wraps to 0, and nothing is kept before the new value.
                wrong.append(variable.substr(0, variable.find('=') + 1)).append(AnyIn(values)).append("\x1f");
            }
            save.SetString("storyvariables", attempt == 0 ? Noise(200) : wrong);
            // The literal is in pieces because a digit straight after \x1f would be read as part
            // of the escape. Attempts 1, 5, 9 and 13 get the items 1, 0 and 9.
            save.SetString("lastlinks", attempt % 4 == 1 ? "1\x1f"
                                                           "0\x1f"
                                                           "9\x1f"
                                                         : "");
            if (attempt % 2 == 0) {
                save.SetString("lastpassage", "Insist");  // Its body does sums with two of them.
            }
        });
        Continue();
        PlayOn(15);
        PickStory("PickSideStory");
        EXPECT_THAT(Replies(), Not(IsEmpty()));
        PickStory("PickChapter");
        EXPECT_EQ(Replies(), chapterReplies);
    }
    // The errors of all 16 attempts are judged together. Each alone would also pass on an empty
    // list, so at least one is required.
    EXPECT_THAT(std::exchange(errors, {}), AllOf(Not(IsEmpty()), Each(HasSubstr("the story begins anew"))));
}

TEST_F(BadInput, TheChatGoesOnWhateverItsDirectiveBlocksHold) {
    // The closing bracket is listed three times to be drawn three times as often as any other
    // piece, 3 in 36.
    const Texts words{"if(",
                      "then(",
                      "set(",
                      "wait(",
                      "music(",
                      "sfx(",
                      "notification(",
                      "pathcontains",
                      "show",
                      "hide",
                      "on",
                      "off",
                      "heart",
                      "steps",
                      "suspicion",
                      "mindset",
                      "hour",
                      "sec",
                      "2147483647",
                      "-2147483648",
                      "99999999999",
                      "7",
                      "(",
                      ")",
                      ")",
                      ")",
                      "=",
                      "+",
                      "-",
                      "<",
                      ">",
                      "*",
                      "##",
                      "&&",
                      "@",
                      "\n"};
    // Every block opens with one of these, so real directives run among the rubbish. Once steps is
    // 2147483647, a later set(steps+1) asks for a number past the int range.
    const Texts wellFormed{"set(heart=2147483647)then(on)",
                           "set(steps=2147483647)then(on)",
                           "wait(-9hour)",
                           "set(steps+1)",
                           "wait(9999hour)notification()",
                           "if(heart>x)",
                           ""};
    // The scene holds views of these texts. A deque leaves its elements in place as it grows at
    // the end, whereas a vector could move them and leave the views dangling.
    std::deque<std::string> texts;
    const auto block = [&](std::string text) -> std::string_view {
        text += "@" + AnyIn(wellFormed);
        // Up to 11 pieces follow, about one in six of them three bytes of noise. A drawn "@" can
        // end the block early.
        for (int pieces = random.Range(0, 12); pieces > 0; --pieces) {
            text += random.Range(0, 6) == 0 ? Noise(3) : AnyIn(words);
        }
        return texts.emplace_back(text + "@");
    };
    constexpr int kPassages = 150;
    stories::Scene scene;
    for (int number = 0; number < kPassages; ++number) {
        const std::string_view name = texts.emplace_back(std::to_string(number));
        // Both replies lead to the next passage and the last leads back to "0", so random choices
        // still visit the passages in order.
        const std::string_view next = texts.emplace_back(std::to_string((number + 1) % kPassages));
        scene.push_back({number,
                         name,
                         {stories::Directive(block("")), stories::Line(block("SID: Noise")),
                          stories::Directive(block("")), stories::Line("SID: Still here."),
                          stories::Reply(block("One"), next, block("")), stories::Reply("Two", next)}});
    }
    UseChapters({scene});

    NewGame();
    PlayOn(kPassages - 1);
    EXPECT_THAT(Replies(), Contains("Two"));
    // The first passage plus 149 choices makes 150 passages, each of which must show its plain
    // line once.
    EXPECT_THAT(History(), Contains("SID: Still here.").Times(kPassages));
    EXPECT_THAT(std::exchange(errors, {}), AllOf(Not(IsEmpty()), Each(HasSubstr("is not a whole number"))));
    // The game is closed while the texts its scene refers to still exist; they go when the test
    // body ends, before the fixture does.
    Quit();
}

TEST_F(BadInput, ADateFileGivesADateOrAWarning) {
    support::WebServer server;
    server.Trust();
    settings.addresses.dateFile = server.Url("/date");
    const std::string sound = "<ChapterDate><date>06/02/2026 09:00:00</date></ChapterDate>";
    // A sound file is in place before the menu is first reached.
    server.Answer("/date", support::WebServer::Response("200 OK", sound));
    ReachMainMenu();

    const auto isDatedBy = [&](const std::string& file) {
        server.Answer("/date", support::WebServer::Response("200 OK", file));
        // Loading the scene again makes the game fetch the file just set.
        game().world.LoadScene(shell::kMainScene);
        Frame();
        log.clear();
        // The download takes real time, so frames are run until the log reports its end.
        EXPECT_TRUE(support::Eventually([this] {
            Frame(0);
            return TimesLogged("Finished downloading date xml") > 0;
        }));
        Frame();
        const bool dated = Find("Timer").GetText("text") != "The date is still to be announced.";
        // The bool counts as 0 or 1: no warning with a date, exactly one without.
        EXPECT_EQ(TimesLogged("The next chapter's date could not be read."), !dated);
        return dated;
    };

    EXPECT_TRUE(isDatedBy(sound));
    EXPECT_FALSE(isDatedBy(""));
    EXPECT_FALSE(isDatedBy("<ChapterDate><date>" + std::string(30'000, '1') + "</date></ChapterDate>"));
    for (int attempt = 0; attempt < 12; ++attempt) {
        EXPECT_FALSE(isDatedBy(Noise(random.Range(1, 4'000))));
        const int at = random.Range(0, static_cast<int>(sound.size()));
        // The result is not checked, since one changed byte may still leave a date: 06/02 can
        // become 06/09. The checks inside isDatedBy apply all the same.
        isDatedBy(std::string(sound).replace(at, 1, attempt % 2 == 0 ? Noise(1) : "9"));
    }
}

}  // namespace
}  // namespace play
