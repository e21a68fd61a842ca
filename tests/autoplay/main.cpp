// autoplay DATA_FOLDER SEED REPLIES_GIVEN
// Plays a saved game on to its end and prints each state that it has saved. SIGTERM, SIGINT or SIGHUP ends it
// at any moment, its save closed as the game closes it, and it waits for one once the game is over.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <system_error>

#include "tests/play/playthrough.h"

namespace {

/// The signals that end the game. Held back from every thread, so that this one takes them between steps.
sigset_t HoldEndSignals() {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaddset(&ending, signal);
    }
    if (const int failure = pthread_sigmask(SIG_BLOCK, &ending, nullptr); failure != 0) {
        throw std::system_error(failure, std::generic_category(), "Cannot hold back the signals that end it");
    }
    return ending;
}

/// Whether one of them has come, waiting for it if `wait`.
bool EndIsAsked(const sigset_t& ending, bool wait) {
    static constexpr timespec kAtOnce{};
    const int taken = wait ? sigwaitinfo(&ending, nullptr) : sigtimedwait(&ending, nullptr, &kAtOnce);
    if (taken < 0 && errno != EAGAIN && errno != EINTR) {
        throw std::system_error(errno, std::generic_category(), "Cannot take the signals that end it");
    }
    return taken > 0;
}

}  // namespace

int main(int count, char** arguments) try {
    // Before the game starts any thread, since each inherits what this one holds back.
    const sigset_t ending = HoldEndSignals();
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
        if (EndIsAsked(ending, game.IsOver())) {
            return EXIT_SUCCESS;
        }
    }
    throw std::runtime_error(player.errors.front());
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
