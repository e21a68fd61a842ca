#pragma once

#include <QObject>
#include <optional>

namespace engine::ui {

/// Asks the desktop not to blank the screen (org.freedesktop.ScreenSaver). Never waits for the answer,
/// and does nothing on a desktop without that service.
class ScreenSaver : public QObject {
public:
    ~ScreenSaver() override { SetInhibited(false); }

    void SetInhibited(bool inhibited);

private:
    void inhibit();

    bool _wanted = false;
    bool _asking = false;
    std::optional<uint> _cookie;
};

}  // namespace engine::ui
