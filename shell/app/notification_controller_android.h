#pragma once

#include <chrono>
#include <string_view>

#include "engine/core/single_instance.h"
#include "engine/notify/notifications.h"

namespace shell {

/// The shell's way to the device's local notifications.
class NotificationControllerAndroid : public engine::SingleInstance<NotificationControllerAndroid> {
public:
    explicit NotificationControllerAndroid(engine::Notifications& service)
        : SingleInstance(Lifetime::Run), _service(service) {}

    /// Registers the game's channel, the first time it is called.
    static bool Initialize();
    static void SendNotification(int id, std::chrono::milliseconds delay, std::string_view title,
                                 std::string_view text, engine::Color color);
    /// False if the service does not know the id.
    static bool CancelNotification(int id);
    static void CancelAllNotifications();

private:
    static engine::Notifications& service();

    engine::Notifications& _service;
    bool initialized = false;
};

}  // namespace shell
