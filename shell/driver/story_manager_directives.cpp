// The directives that act when a line is read or a reply is chosen.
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

std::optional<int> StoryManager::storyOfClass(std::string_view className) const {
    std::optional<int> found;
    for (int index = 0; index < std::ssize(stories); ++index) {
        if (stories[index]) {
            engine::Log(stories[index]->ClassName());
            if (engine::EqualsIgnoringCase(stories[index]->ClassName(), className)) {
                found = index;
            }
        }
    }
    return found;
}

void StoryManager::loadChapter(std::string_view className) {
    engine::Log("load chapter");
    if (const auto index = storyOfClass(className)) {
        ChapterStart(*index);
    } else {
        dateConversion->OpenButton();  // That chapter is not out yet.
    }
}

/// A hand-over that the player read before the game was closed or another story chosen: the chapter's
/// snapshot has been taken, and the next story has yet to begin or the countdown to be shown.
void StoryManager::takeUpHandOver(std::string_view className) {
    if (const auto index = storyOfClass(className)) {
        handOver(*index);
    } else {
        dateConversion->OpenButton();
    }
}

}  // namespace shell
