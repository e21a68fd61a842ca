/*
 * Runs the game until its window is done, and turns a failure into a line on stderr and a failing
 * exit code.
 */
#include <cstdio>
#include <cstdlib>

#include "engine/ui/application.h"
#include "game/game.h"

int main() try {
    const engine::ui::Application application("tolvane");
    const engine::SystemClock clock;
    try {
        // The temporary Game lives to the end of this statement, so for all of Run().
        game::Game(game::Settings::Shipped(application.programFolder()), clock).window.Run();
        return EXIT_SUCCESS;
    } catch (const engine::AlreadyRunning& refusal) {
        std::fprintf(stderr, "%s\n", refusal.what());
        game::ShowAlreadyRunning(clock);
        return EXIT_FAILURE;
    }
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
