#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/core/world.h"
#include "engine/ui/item.h"
#include "engine/ui/template.h"

class QQuickWindow;

namespace engine::ui {

/// A resizable portrait window that plays a world's frames and shows its screens.
/// It must outlive the world's objects; `World::Clear` ends them.
class Window {
public:
    /// The canvas is this many units wide and at least that many high, whatever the window's size.
    static constexpr int kCanvasWidth = 1080;
    static constexpr int kLeastCanvasHeight = 1920;

    Window(World& world, std::string_view title);
    ~Window();

    /// Shows the window and plays frames, while it can be seen, until it is closed. There are about
    /// 60 a second, or 30 while nothing changes but colours and texts.
    void Run();
    void Close();

    /// Plays one frame: the components have their turn, then the animators catch up with them.
    void Frame();

    /// The item that screens are made under.
    Item canvas() const;
    QQuickWindow& native() const;

    /// `file` is a path among the compiled-in QML modules, such as "Tolvane/Terms.qml".
    Template Load(std::string_view file) const;
    Template LoadInBackground(std::string_view file) const;
    /// Whether a file of `LoadInBackground` is still being read.
    bool IsLoading() const;

    /// The colour behind and beside the canvas.
    void SetBackgroundColor(Color color);
    /// `file` is a picture among the compiled-in resources.
    void SetIcon(std::string_view file);
    /// Keeps the screen from sleeping whenever this window is the active one.
    void KeepScreenAwake(bool keep);

    /// Whether a finger or the first mouse button has gone down since the frame before.
    bool WasPointerPressed() const;
    /// Whether the key of a capital letter has. Typing into an input field does not count.
    bool WasKeyPressed(char letter) const;

    /// The window has gone out of sight, and the frames have stopped.
    Event<> hidden;

private:
    class Native;
    std::unique_ptr<Native> _native;
};

}  // namespace engine::ui
