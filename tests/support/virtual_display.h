#pragma once

#include "tests/support/child_process.h"
#include "tests/support/scoped_variable.h"

namespace support {

/// An X server without a screen. While it lives, it is the display of the test and of what the test starts.
class VirtualDisplay {
    ChildProcess _server = ChildProcess::Start(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"});
    ScopedVariable _display{"DISPLAY", ":" + _server.FirstLine()};
    ScopedVariable _noWayland{"WAYLAND_DISPLAY", std::nullopt};
    ScopedVariable _platform{"QT_QPA_PLATFORM", "xcb"};
};

}  // namespace support
