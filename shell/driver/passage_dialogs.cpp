#include "shell/driver/passage_dialogs.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace shell {
namespace {

bool IsReply(const DialogPtr& dialog) {
    return dialog->link != nullptr;
}

/// Prose joins its links with "or" and with punctuation, which mean nothing once the links are buttons.
bool IsBareConnective(const DialogPtr& dialog) {
    if (IsReply(dialog) || !dialog->pseudoCodes.empty()) {
        return false;
    }
    std::string words = dialog->text;
    std::erase_if(words,
                  [](char c) { return std::string_view(" \t,.;:?!\"").find(c) != std::string_view::npos; });
    return words.empty() || engine::EqualsIgnoringCase(words, "or");
}

}  // namespace

void PassageDialogs::DisplayOutput(const Vantle::OutputPtr& output) {
    if (output->Kind() == Vantle::OutputKind::Text) {
        addText(output->Text);
    } else if (auto link = Vantle::As<Vantle::StoryLink>(output)) {
        _dialogs.push_back(std::make_shared<Dialog>(std::move(link)));
    } else if (output->Kind() == Vantle::OutputKind::StyleGroup) {
        engine::Log("is StyleGroup");
    }
}

void PassageDialogs::addText(std::string_view text) {
    if (!text.starts_with('@') || _dialogs.empty()) {
        _dialogs.push_back(std::make_shared<Dialog>(text, GetCurrentCharacter(text)));
    } else if (IsReply(_dialogs.back())) {
        _dialogs.back()->PseudoCompiler(text);
    } else {
        _dialogs.push_back(std::make_shared<Dialog>(text));
    }
}

const Character& PassageDialogs::GetCurrentCharacter(std::string_view text) const {
    const std::string lowerText = engine::ToLower(text);
    for (const Character& character : _cast.characters) {
        if (lowerText.find(engine::ToLower(character.characterName) + ": ") != std::string::npos) {
            return character;
        }
    }
    return _cast.characters.front();
}

bool PassageDialogs::HasReplies() const {
    return std::any_of(_dialogs.begin(), _dialogs.end(), IsReply);
}

Dialogs PassageDialogs::Take() {
    Dialogs dialogs = std::exchange(_dialogs, {});

    // Only links are replies: whatever else follows the first of them is said before it, or not at all.
    const auto firstReply = std::find_if(dialogs.begin(), dialogs.end(), IsReply);
    dialogs.erase(std::remove_if(firstReply, dialogs.end(), IsBareConnective), dialogs.end());
    std::stable_partition(dialogs.begin(), dialogs.end(), std::not_fn(IsReply));

    for (int number = 1; const DialogPtr& dialog : dialogs) {
        dialog->index = number++;
    }
    return dialogs;
}

}  // namespace shell
