// autoplay DATA_FOLDER SEED REPLIES_GIVEN
// Plays a saved game on until it is killed, and prints each state that it has saved.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "tests/play/playthrough.h"

int main(int count, char** arguments) try {
    if (count != 4) {
        throw std::invalid_argument("Usage: autoplay DATA_FOLDER SEED REPLIES_GIVEN");
    }
    play::Player player;
    player.settings.dataFolder = arguments[1];
    play::Playthrough game(player, std::stoi(arguments[2]), std::stoi(arguments[3]));

    for (std::size_t printed = 0; player.errors.empty(); game.Step()) {
        for (; printed < game.moments().size(); ++printed) {
            std::puts(game.moments()[printed].progress.c_str());
        }
        std::fflush(stdout);
        if (game.IsOver()) {
            pause();
        }
    }
    throw std::runtime_error(player.errors.front());
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
