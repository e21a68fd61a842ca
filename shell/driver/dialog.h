#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/clock.h"
#include "shell/directives/pseudo_code.h"

namespace Vantle {
class StoryLink;
}

namespace shell {

struct Character;
class Dialog;
using DialogPtr = std::shared_ptr<Dialog>;
using Dialogs = std::vector<DialogPtr>;

/// A chat line, a reply option or a line of directives, with all that decides when and whether it shows.
class Dialog {
public:
    Dialog() = default;
    /// A chat line; `speaker` must outlive it.
    Dialog(std::string_view line, const Character& speaker);
    /// A line of directives only.
    explicit Dialog(std::string_view directives);
    /// A reply option.
    explicit Dialog(std::shared_ptr<Vantle::StoryLink> option);

    std::string RemoveCharacterName(std::string_view line) const;
    /// Returns `line` without its runs from `begin` to `end`, and compiles the first of them.
    std::string RemoveBetween(std::string_view line, char begin, char end);
    void PseudoCompiler(std::string_view block);
    void AddPseudoCodes(const std::vector<std::string>& statements);

    void AddDialogOption(DialogPtr option) { dialogOptions.push_back(std::move(option)); }
    void ClearDialogues() { dialogOptions.clear(); }

    void SetTime(engine::Instant due);
    /// `timeOfDialog` read back, so to the whole second.
    engine::Instant DueTime() const;

    const Character* character = nullptr;
    std::string text;
    std::shared_ptr<Vantle::StoryLink> link;
    float delay = 1;        ///< Seconds of typing.
    float wait = 1;         ///< Seconds before the typing begins.
    Dialogs dialogOptions;  ///< Of the first reply option: the others.
    std::vector<PseudoCode> pseudoCodes;
    bool Show = false;
    int index = 0;  ///< Its number within the passage, from 1.
    std::string timeOfDialog;
    bool customNot = false;  ///< It has a notification of its own.
    float nofiticationTime = 0;
    std::string notificationText;
    bool timeSet = false;  ///< Its due time comes from the save and stands.
};

}  // namespace shell
