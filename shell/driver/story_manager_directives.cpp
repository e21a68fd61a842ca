// The directives that act when a line is read or a reply is chosen.
#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "shell/app/date_conversion.h"
#include "shell/directives/pseudo_code_analyzer.h"
#include "shell/driver/story_manager.h"
#include "shell/persistence/game_over_stats_manager.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {

void StoryManager::ReadPseudo(const DialogPtr& dialog) {
    if (_gameIsOver) {
        forgetChatSinceGameOver();
        return;
    }
    engine::Guarded([&] { runDirectives(*dialog); });
}

void StoryManager::runDirectives(Dialog& dialog) {
    std::string_view subject;  // What the directive before names: the gauge that a "then" switches.
    for (PseudoCode& code : dialog.pseudoCodes) {
        const std::string_view parameter = code.parameter ? *code.parameter : std::string_view();
        if (code.Is("music")) {
            code.done = true;
            if (!musicPlayer.IsRunning()) {
                changeMusic(parameter);
            }
        } else if (code.Is("set")) {
            setParameter(code, parameter);
        } else if (code.Is("then") && !subject.empty() && (parameter == "on" || parameter == "off")) {
            onSetVital.Raise(subject, parameter == "on");
        } else if (code.Is("loadchapter")) {
            code.done = true;
            loadChapter(parameter);
        } else if (code.function == "gameover") {
            GameOver();
        } else if (code.Is("sfx")) {
            PlaySfx(parameter);
        }
        subject = parameter.substr(0, parameter.find_first_of("+-=><"));
    }
}

void StoryManager::setParameter(PseudoCode& code, std::string_view parameter) {
    const auto [name, operation, operand] = PseudoCodeAnalyzer::Set(parameter);
    if (operand) {
        code.done = true;
        statsManager->AddNewKey(name);
        PlayVitalSfx(name, operation);
        onUpdateVital.Raise(name);
    }
}

void StoryManager::loadChapter(std::string_view className) {
    engine::Log("load chapter");

    std::optional<int> loadStory;
    for (int index = 0; index < std::ssize(stories); ++index) {
        if (stories[index]) {
            engine::Log(stories[index]->ClassName());
            if (engine::EqualsIgnoringCase(stories[index]->ClassName(), className)) {
                loadStory = index;
            }
        }
    }
    if (loadStory) {
        ChapterStart(*loadStory);
    } else {
        // That chapter is not out yet. The next game start asks for it again, but retells no earlier line.
        Prefs().SetInt(keys::kLastDialogIndex, std::max(0, Prefs().GetInt(keys::kLastDialogIndex) - 1));
        dateConversion->OpenButton();
    }
}

}  // namespace shell
