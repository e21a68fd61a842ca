#pragma once

#include <filesystem>

#include "tests/support/child_process.h"
#include "tests/support/eventually.h"

namespace support {

/// A database tool that holds a save's write lock for as long as this lives, or whatever else the
/// statements `begin` take hold of.
class SaveHolder {
    /// The tool waits in a shell of its own, which ends with it rather than outlive the test.
    static constexpr const char* kHoldUntilTheToolEnds =
        "while kill -0 $PPID 2>/dev/null; do sleep 0.05; done";

public:
    explicit SaveHolder(const std::filesystem::path& save, const std::string& begin = "BEGIN IMMEDIATE")
        : _tool(ChildProcess::Start({"sqlite3", "-cmd", begin, "-cmd",
                                     ".shell touch '" + _sign.string() + "'; " + kHoldUntilTheToolEnds,
                                     save})) {
        if (!Eventually([this] { return std::filesystem::exists(_sign); })) {
            throw std::runtime_error("The tool never took hold of the save:\n" + _tool.Errors());
        }
    }

private:
    TemporaryFolder _folder;
    std::filesystem::path _sign = _folder / "held";
    ChildProcess _tool;
};

}  // namespace support
