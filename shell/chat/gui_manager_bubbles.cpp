// The two windows, the bubbles in them, and the history that they are redrawn from.
#include <algorithm>
#include <cctype>

#include "engine/core/random.h"
#include "shell/chat/gui_manager.h"
#include "shell/directives/pseudo_code_analyzer.h"
#include "shell/persistence/keys.h"
#include "shell/persistence/player_pref_manager.h"

namespace shell {
namespace {

using engine::ui::Item;
using engine::ui::ScrollView;

// What a bubble of several lines gains beyond the growth of its text.
constexpr float kLivePadding = 2;
constexpr float kRestoredPadding = 30;

constexpr float kUnfoldRate = 20;
constexpr float kUnfolded = 0.999F;

/// Whether the words hold the name as a word of its own.
bool SaysName(std::string_view words, std::string_view name) {
    const auto inWord = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    for (std::size_t at = words.find(name); at != std::string_view::npos; at = words.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !inWord(words[at - 1])) && (end == words.size() || !inWord(words[end]))) {
            return true;
        }
    }
    return false;
}

/// Only the first chapter keeps names back: it gives them before it hands over, and a game over in a later
/// chapter takes the chat back no further than that chapter's start.
bool KnowsEveryName() {
    return Prefs().GetInt(keys::kCurrentStory) != 0;
}

}  // namespace

DialogWindow GUIManager::activeWindow() const {
    return Prefs().GetInt(keys::kCurrentContainer) == 1 ? DialogWindow::POUPUP : DialogWindow::STANDART;
}

const ScrollView& GUIManager::viewOf(DialogWindow window) const {
    return scrollRect[static_cast<std::size_t>(window)];
}

void GUIManager::SetPopup() const {
    popupAnimator.SetBool("Active", activeWindow() == DialogWindow::POUPUP);
}

void GUIManager::switchWindow(DialogWindow window) {
    Prefs().SetInt(keys::kCurrentContainer, static_cast<int>(window));
    SetPopup();
    if (window == DialogWindow::POUPUP) {
        _currentVariant = 0;
        ClearDialogues();
    }
}

void GUIManager::ClearDialogues() {
    viewOf(activeWindow()).Clear();
}

void GUIManager::CreateDialog(const DialogPtr& dialog) {
    if (dialog->customNot) {
        cancelLineNotification();
    }
    if (dialog->link) {
        showReplies(dialog);
        needLerp = true;
        return;
    }
    Prefs().SetInt(keys::kLastDialogIndex, dialog->index);
    if (dialog->character && !PseudoCodeAnalyzer::IsNullOrWhiteSpace(dialog->text)) {
        showMessage(dialog);
        needLerp = true;
    }
    onReadPseudoCode.Raise(dialog);
}

void GUIManager::showMessage(const DialogPtr& dialog) {
    const Character& speaker = *dialog->character;
    currentButton = nullptr;
    clipsSource[engine::Random::Shared().Range(0, kMessageClips)]->Play();
    if (KnowsEveryName()) {
        _unnamed.clear();
    }
    hearName(speaker, dialog->text);
    const Item bubble = viewOf(activeWindow()).Add(bubbleOf(speaker, dialog->text, kLivePadding));
    Prefs().AddDialog(speaker.characterName, dialog->text);
    if (speaker.dialogWindow == DialogWindow::POUPUP && speaker.characterDialogStyleVariant) {
        StartRoutine(HierarchAnim(bubble));
    }
}

engine::Routine GUIManager::HierarchAnim(Item bubble) {
    const float full = bubble.GetFloat("widthScale");
    for (float scale = 0; bubble && scale < full * kUnfolded;) {
        scale = engine::Lerp(scale, full, deltaTime() * kUnfoldRate);
        bubble.SetFloat("widthScale", scale);
        co_await engine::EndOfFrame();
    }
    bubble.SetFloat("widthScale", full);
}

void GUIManager::LoadDialogs() {
    // Each story has a history of its own, so the one that is taken up is drawn on empty windows.
    for (const ScrollView& view : scrollRect) {
        view.Clear();
    }
    _currentVariant = 0;
    LoadDebugNotification();
    const DialogWindow leftIn = activeWindow();
    std::vector<DialogRecord> history = Prefs().GetDialogs();
    withholdNames(history);
    for (DialogRecord& record : history) {
        LoadDialog(record.speaker, std::move(record.text));
    }
    // Replies stay in the window of whoever asked, whichever window the history ends in.
    if (!dialogues.empty() && !dialogues.front()->character) {
        Prefs().SetInt(keys::kCurrentContainer, static_cast<int>(leftIn));
        SetPopup();
    }
    for (const ScrollView& view : scrollRect) {
        view.SetVerticalPosition(0);
    }
}

void GUIManager::LoadDialog(std::string_view speaker, std::string text) {
    const Character& character = characterNamed(speaker);
    if (character.dialogWindow != activeWindow() && speaker != kPlayer) {
        switchWindow(character.dialogWindow);
    }
    hearName(character, text);
    viewOf(activeWindow()).AddLazily(restoredBubbleOf(speaker, std::move(text)));
}

/// A history is drawn as it was shown: without a name until the line that gave it. A later chapter's
/// history that holds no such line has been begun again since, and every bubble in it bears the name.
void GUIManager::withholdNames(const std::vector<DialogRecord>& history) {
    _unnamed.clear();
    for (const Character& character : characters->characters) {
        const std::string& name = character.characterName;
        const auto given = [&name](const DialogRecord& record) {
            return record.speaker == name && SaysName(record.text, name);
        };
        if (character.characterDialogStyleUnnamed &&
            (!KnowsEveryName() || std::ranges::any_of(history, given))) {
            _unnamed.insert(name);
        }
    }
}

/// A speaker whose name is withheld gives it with the first line that says it, and that line bears it.
void GUIManager::hearName(const Character& speaker, std::string_view text) {
    if (SaysName(text, speaker.characterName)) {
        _unnamed.erase(speaker.characterName);
    }
}

const Character& GUIManager::characterNamed(std::string_view name) const {
    const auto& cast = characters->characters;
    const auto named = std::find_if(cast.rbegin(), cast.rend(),
                                    [name](const Character& each) { return each.characterName == name; });
    return named != cast.rend() ? *named : cast.front();
}

ScrollView::Recipe GUIManager::restoredBubbleOf(std::string_view speaker, std::string text) {
    return bubbleOf(characterNamed(speaker), std::move(text), kRestoredPadding);
}

/// Each call takes the next turn in the alternation of a character's two looks.
ScrollView::Recipe GUIManager::bubbleOf(const Character& character, std::string text, float padding) {
    const engine::ui::Template* style = &character.characterDialogStyle;
    if (character.characterDialogStyleVariant && std::exchange(_currentVariant, 1 - _currentVariant) == 1) {
        style = &character.characterDialogStyleVariant;
    }
    if (_unnamed.contains(character.characterName)) {
        style = &character.characterDialogStyleUnnamed;
    }
    return [style, text = std::move(text), padding, fontSize = currentFontValue](const Item& parent) {
        Item bubble = style->Instantiate(parent);
        if (const float growth = write(bubble, text, fontSize); growth > 0) {
            bubble.SetHeight(bubble.height() + growth + padding);
        }
        return bubble;
    };
}

float GUIManager::write(const Item& item, std::string_view text, int fontSize) {
    const auto element = item.Find<engine::ui::Text>("Text");
    element.SetFontSize(fontSize);
    const float before = element.height();
    element.SetText(text);
    element.RefreshLayout();
    return element.height() - before;
}

}  // namespace shell
