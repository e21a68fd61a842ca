#pragma once

#include <chrono>
#include <string>

#include "engine/core/color.h"

namespace engine {

/// The heading under which the system files the game's notifications.
struct NotificationChannel {
    static constexpr int kDefaultImportance = 3;

    std::string id;
    std::string name;
    int importance = kDefaultImportance;  ///< Below the default, the desktop treats them as not urgent.
    std::string description;

    bool operator==(const NotificationChannel&) const = default;
};

/// A message that the system shows at `fireTime`, whether or not the game is running.
struct Notification {
    std::string title;
    std::string text;
    Color color;  ///< An accent; the text keeps the system's colours.
    std::chrono::system_clock::time_point fireTime;

    bool operator==(const Notification&) const = default;
};

enum class NotificationStatus { Unknown, Scheduled, Delivered };

}  // namespace engine
