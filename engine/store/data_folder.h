#pragma once

#include <filesystem>

namespace engine {

/// Where the game keeps what outlasts a run: `tolvane` in `$XDG_DATA_HOME`, or else in `~/.local/share`.
/// Whoever first writes there makes the folder.
std::filesystem::path DataFolder();

}  // namespace engine
