#pragma once

#include <string_view>

#include "runtime/core/outputs.h"
#include "shell/driver/character.h"
#include "shell/driver/dialog.h"

namespace shell {

/// Turns the outputs of a passage, as they come, into the dialogs of the chat.
class PassageDialogs {
public:
    /// `cast` must outlive the dialogs.
    explicit PassageDialogs(const CharactersAsset& cast) : _cast(cast) {}

    void DisplayOutput(const Vantle::OutputPtr& output);

    /// The first of the cast whose name, followed by ": ", occurs in `text` in any case.
    const Character& GetCurrentCharacter(std::string_view text) const;

    bool HasReplies() const;

    /// Hands over the dialogs gathered so far: lines first, then replies, numbered from 1.
    Dialogs Take();

private:
    void addText(std::string_view text);

    const CharactersAsset& _cast;
    Dialogs _dialogs;
};

}  // namespace shell
