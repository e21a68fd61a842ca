#pragma once

#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"

namespace support {

/// A message bus that starts no services. While it lives, it stands in for the user's session bus.
class PrivateBus {
public:
    PrivateBus();

private:
    TemporaryFolder _folder;
    ChildProcess _daemon;
    ScopedVariable _address;
};

/// dunst, ready to serve. Make a `VirtualDisplay` and a `PrivateBus` first.
class NotificationServer {
public:
    NotificationServer();

    /// One property of every notification so far, oldest first: "appname", "summary", "body" ...
    std::vector<std::string> Shown(const std::string& property = "body") const;

private:
    TemporaryFolder _folder;
    ChildProcess _dunst;
};

}  // namespace support
