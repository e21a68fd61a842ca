/*
 * Schedules and cancels local notifications through the one instance of the controller. The static
 * methods reach the device service through service(), which sees to it that the channel is
 * registered first.
 */
#include "shell/app/notification_controller_android.h"

#include "engine/core/world.h"

namespace shell {

bool NotificationControllerAndroid::Initialize() {
    // The exchange sets the flag and yields its old value, so the channel is registered on the
    // first call and later calls skip it. The result is true either way.
    if (!std::exchange(Instance()->initialized, true)) {
        Instance()->_service.RegisterChannel({.id = "tolvane_channel_id",
                                              .name = "Tolvane Notifications",
                                              .importance = engine::NotificationChannel::kDefaultImportance,
                                              .description = "Generic notifications"});
    }
    return true;
}

engine::Notifications& NotificationControllerAndroid::service() {
    Initialize();
    return Instance()->_service;
}

void NotificationControllerAndroid::SendNotification(int id, std::chrono::milliseconds delay,
                                                     std::string_view title, std::string_view text,
                                                     engine::Color color) {
    // The service takes a point in time, not a delay: a delay of 5000 milliseconds becomes the
    // clock's present time plus 5 seconds.
    service().Schedule(id, {.title = std::string(title),
                            .text = std::string(text),
                            .color = color,
                            .fireTime = Instance()->world().clock().Now() + delay});
}

bool NotificationControllerAndroid::CancelNotification(int id) {
    // An unknown id is reported to the caller and never passed on to Cancel.
    if (service().Status(id) == engine::NotificationStatus::Unknown) {
        return false;
    }
    service().Cancel(id);
    return true;
}

void NotificationControllerAndroid::CancelAllNotifications() {
    for (const auto& pending : service().Pending()) {
        service().Cancel(pending.first);
    }
}

}  // namespace shell
