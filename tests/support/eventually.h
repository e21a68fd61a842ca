#pragma once

#include <chrono>
#include <thread>

namespace support {

/// Waits for something that another thread or process brings about. The patience is generous, so that a
/// busy machine fails no test.
template <class Condition>
[[nodiscard]] bool Eventually(Condition condition, std::chrono::seconds patience = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace support
