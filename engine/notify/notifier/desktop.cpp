#include "engine/notify/notifier/desktop.h"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kObject = "/org/freedesktop/Notifications";

using Bus = std::unique_ptr<sd_bus, decltype(&sd_bus_flush_close_unref)>;
using Message = std::unique_ptr<sd_bus_message, decltype(&sd_bus_message_unref)>;

int Check(int result) {
    if (result < 0) {
        throw std::system_error(-result, std::generic_category(), kService);
    }
    return result;
}

Bus Connect() {
    sd_bus* bus = nullptr;
    Check(sd_bus_open_user(&bus));
    return {bus, sd_bus_flush_close_unref};
}

template <typename... Arguments>
Message Call(const Bus& bus, const char* method, const char* signature, Arguments... arguments) {
    sd_bus_message* reply = nullptr;
    Check(sd_bus_call_method(bus.get(), kService, kObject, kService, method, nullptr, &reply, signature,
                             arguments...));
    return {reply, sd_bus_message_unref};
}

bool ServerReadsMarkup(const Bus& bus) {
    const Message capabilities = Call(bus, "GetCapabilities", "");
    Check(sd_bus_message_enter_container(capabilities.get(), SD_BUS_TYPE_ARRAY, "s"));
    const char* capability = nullptr;
    while (Check(sd_bus_message_read(capabilities.get(), "s", &capability)) > 0) {
        if (std::string_view(capability) == "body-markup") {
            return true;
        }
    }
    return false;
}

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            default:
                escaped += character;
        }
    }
    return escaped;
}

/// As "#rrggbb".
std::string Hex(const Color& color) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex = "#";
    for (const float part : {color.r, color.g, color.b}) {
        const auto byte = static_cast<std::size_t>(std::lround(std::clamp(part, 0.0F, 1.0F) * UINT8_MAX));
        hex += {kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]};
    }
    return hex;
}

}  // namespace

void ShowOnDesktop(const NotificationChannel& channel, const Notification& notification) {
    constexpr std::uint32_t kReplacesNothing = 0;
    constexpr const char* kNoIcon = "";
    constexpr unsigned kNoActions = 0;
    constexpr unsigned kHints = 3;
    constexpr int kLowUrgency = 0;
    constexpr int kNormalUrgency = 1;
    constexpr std::int32_t kServersOwnTimeout = -1;

    const Bus bus = Connect();
    const std::string body = ServerReadsMarkup(bus) ? EscapeMarkup(notification.text) : notification.text;
    const std::string category = "x-tolvane." + channel.id;
    const std::string frameColor = Hex(notification.color);
    const int urgency =
        channel.importance < NotificationChannel::kDefaultImportance ? kLowUrgency : kNormalUrgency;
    Call(bus, "Notify", "susssasa{sv}i", channel.name.c_str(), kReplacesNothing, kNoIcon,
         notification.title.c_str(), body.c_str(), kNoActions, kHints,  //
         "category", "s", category.c_str(),                             //
         "frcolor", "s", frameColor.c_str(),                            //
         "urgency", "y", urgency,                                       //
         kServersOwnTimeout);
}

}  // namespace engine
