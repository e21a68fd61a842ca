#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/core/story.h"
#include "shell/app/addresses.h"

namespace game {

/// All in which one run of the game can differ from another.
struct Settings {
    using MakeStory = std::function<std::unique_ptr<Vantle::Story>()>;

    /// The game as it ships, for a program that lies in `programFolder`.
    static Settings Shipped(const std::filesystem::path& programFolder);

    std::filesystem::path dataFolder;
    std::filesystem::path soundsFolder;
    std::filesystem::path notifier;
    shell::Addresses addresses;
    std::vector<MakeStory> chapters;
    /// The story that the chooser offers beside the chapters.
    MakeStory sideStory;
};

}  // namespace game
