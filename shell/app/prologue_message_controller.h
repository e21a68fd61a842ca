#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/widgets.h"

namespace shell {

class LogonAnimation;
class StoryManager;
class TextFade;

/// The pages of text between the intro frames and the log-on.
class PrologueMessageController : public engine::Component {
public:
    struct Page {
        engine::ui::CanvasGroup group;
        std::vector<TextFade*> texts;
    };

    // What the scene provides.
    StoryManager* storyManager = nullptr;
    LogonAnimation* logon = nullptr;
    std::vector<Page> pages;
    float timePerPage = 0;  ///< How long a page takes to fade, once all its words are there.

    void StartPage();
    void EndOrNextPage();

private:
    engine::Routine turnPage();

    std::size_t actualPage = 0;
};

}  // namespace shell
