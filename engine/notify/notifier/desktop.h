#pragma once

#include "engine/notify/notification.h"

namespace engine {

/// Hands a notification to the desktop's notification server, over a session bus connection made for the
/// purpose. Throws `std::system_error` if there is no bus or no server.
void ShowOnDesktop(const NotificationChannel& channel, const Notification& notification);

}  // namespace engine
