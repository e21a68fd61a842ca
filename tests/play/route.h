#pragma once

#include <string>
#include <vector>

namespace play {

/// One choice of the player's: the replies that are on offer, and the position of the one to take.
struct Turn {
    std::vector<std::string> offered;
    std::size_t chosen = 0;
};

using Route = std::vector<Turn>;

}  // namespace play
