#pragma once

#include <string>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/ui/widgets.h"

namespace shell {

/// The record in the date file: when the next chapter comes out, month first and in universal time.
struct ChapterDate {
    std::string date = "11/01/2020 00:00:00";
};

/// The window that counts down to the next chapter.
class DateConversion : public engine::Component {
public:
    // What the scene provides.
    std::string dateFileAddress;
    engine::ui::Text timer;
    engine::ui::Text title;
    engine::ui::Item window;

    /// Shows the window, or hides it.
    void OpenButton() const { window.SetActive(!window.IsActive()); }

private:
    void Start() override;
    void Update() override;
    engine::Routine DownloadTxt();

    engine::Instant DataCap;
    bool ready = false;
};

}  // namespace shell
