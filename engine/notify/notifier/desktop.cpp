#include "engine/notify/notifier/desktop.h"

#include <systemd/sd-bus.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

namespace engine {
namespace {

constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kObject = "/org/freedesktop/Notifications";

using Message = std::unique_ptr<sd_bus_message, decltype(&sd_bus_message_unref)>;
using Slot = std::unique_ptr<sd_bus_slot, decltype(&sd_bus_slot_unref)>;

int Check(int result) {
    if (result < 0) {
        throw std::system_error(-result, std::generic_category(), kService);
    }
    return result;
}

/// Whether the answer to a question for the server's capabilities names markup in the body; not if it is
/// an error, or not the list that it should be.
bool SaysItReadsMarkup(sd_bus_message* capabilities) {
    if (sd_bus_message_is_method_error(capabilities, nullptr) != 0 ||
        sd_bus_message_enter_container(capabilities, SD_BUS_TYPE_ARRAY, "s") <= 0) {
        return false;
    }
    const char* capability = nullptr;
    while (sd_bus_message_read(capabilities, "s", &capability) > 0) {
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

std::string ErrorOf(sd_bus_message* reply) {
    const sd_bus_error* error = sd_bus_message_get_error(reply);
    return std::string(error->name) + ": " + (error->message != nullptr ? error->message : "");
}

}  // namespace

/// One notification on its way. The server's capabilities are asked first, since they decide how its text
/// is written; nothing is shown before the second call.
class Desktop::Call {
public:
    Call(int id, NotificationChannel channel, Notification notification, std::chrono::microseconds patience)
        : _id(id),
          _channel(std::move(channel)),
          _notification(std::move(notification)),
          _patience(patience) {}

    void Begin(sd_bus* bus) {
        sd_bus_slot* slot = nullptr;
        Check(sd_bus_call_method_async(bus, &slot, kService, kObject, kService, "GetCapabilities",
                                       OnCapabilities, this, ""));
        _asking.reset(slot);
    }

    /// Once it is answered, or can be no longer.
    const std::optional<Answered>& Result() const { return _result; }
    void Fail(const std::string& reason) {
        if (!_result) {
            _result = {.id = _id, .answer = Answer::Refused, .reason = reason};
        }
    }

private:
    // Called by the bus, which must not see an exception: a failure to go on is a refusal.

    static int OnCapabilities(sd_bus_message* reply, void* call, sd_bus_error* /*error*/) {
        auto& self = *static_cast<Call*>(call);
        try {
            // A server that will not say what it reads is still asked to show the text, as it stands: the
            // answer to that call tells whether there is a server to take it.
            self.notify(sd_bus_message_get_bus(reply), SaysItReadsMarkup(reply));
        } catch (const std::exception& error) {
            self.Fail(error.what());
        }
        return 0;
    }

    static int OnNotified(sd_bus_message* reply, void* call, sd_bus_error* /*error*/) {
        auto& self = *static_cast<Call*>(call);
        try {
            if (sd_bus_message_is_method_error(reply, nullptr) <= 0) {
                self._result = {.id = self._id, .answer = Answer::Taken, .reason = {}};
            } else if (sd_bus_message_is_method_error(reply, SD_BUS_ERROR_NO_REPLY) > 0 &&
                       std::chrono::steady_clock::now() >= self._deadline) {
                // The bus gives the same error when the server leaves without answering, which is a refusal.
                self._result = {.id = self._id, .answer = Answer::Unanswered, .reason = ErrorOf(reply)};
            } else {
                self.Fail(ErrorOf(reply));
            }
        } catch (const std::exception& error) {
            self.Fail(error.what());
        }
        return 0;
    }

    void notify(sd_bus* bus, bool readsMarkup) {
        constexpr std::uint32_t kReplacesNothing = 0;
        constexpr const char* kNoIcon = "";
        constexpr unsigned kNoActions = 0;
        constexpr unsigned kHints = 3;
        constexpr int kLowUrgency = 0;
        constexpr int kNormalUrgency = 1;
        constexpr std::int32_t kServersOwnTimeout = -1;

        const std::string body = readsMarkup ? EscapeMarkup(_notification.text) : _notification.text;
        const std::string category = "x-tolvane." + _channel.id;
        const std::string frameColor = Hex(_notification.color);
        const int urgency =
            _channel.importance < NotificationChannel::kDefaultImportance ? kLowUrgency : kNormalUrgency;
        sd_bus_message* made = nullptr;
        Check(sd_bus_message_new_method_call(bus, &made, kService, kObject, kService, "Notify"));
        const Message call(made, sd_bus_message_unref);
        Check(sd_bus_message_append(call.get(), "susssasa{sv}i", _channel.name.c_str(), kReplacesNothing,
                                    kNoIcon, _notification.title.c_str(), body.c_str(), kNoActions,
                                    kHints,                              //
                                    "category", "s", category.c_str(),   //
                                    "frcolor", "s", frameColor.c_str(),  //
                                    "urgency", "y", urgency,             //
                                    kServersOwnTimeout));
        _deadline = std::chrono::steady_clock::now() + _patience;
        sd_bus_slot* slot = nullptr;
        Check(sd_bus_call_async(bus, &slot, call.get(), OnNotified, this,
                                static_cast<std::uint64_t>(_patience.count())));
        _notifying.reset(slot);
    }

    int _id;
    NotificationChannel _channel;
    Notification _notification;
    std::chrono::microseconds _patience;
    std::chrono::steady_clock::time_point _deadline;
    // Released only once the bus is done with them, outside their callbacks.
    Slot _asking{nullptr, sd_bus_slot_unref};
    Slot _notifying{nullptr, sd_bus_slot_unref};
    std::optional<Answered> _result;
};

void Desktop::CloseBus::operator()(sd_bus* bus) const {
    sd_bus_flush_close_unref(bus);
}

Desktop::Desktop() = default;
Desktop::~Desktop() = default;

void Desktop::Show(int id, const NotificationChannel& channel, const Notification& notification,
                   std::chrono::microseconds patience) {
    if (!_bus) {
        sd_bus* bus = nullptr;
        Check(sd_bus_open_user(&bus));
        _bus.reset(bus);
    }
    auto call = std::make_unique<Call>(id, channel, notification, patience);
    call->Begin(_bus.get());
    _calls.push_back(std::move(call));
}

std::vector<Desktop::Answered> Desktop::Collect() {
    std::vector<Answered> answered;
    if (!_bus) {
        return answered;
    }
    int processed = 0;
    while ((processed = sd_bus_process(_bus.get(), nullptr)) > 0) {
    }
    for (auto call = _calls.begin(); call != _calls.end();) {
        if (processed < 0) {
            // With the bus gone, so is the server's answer; it most likely never had the notification.
            (*call)->Fail(std::system_error(-processed, std::generic_category(), kService).what());
        }
        if ((*call)->Result()) {
            answered.push_back(*(*call)->Result());
            call = _calls.erase(call);
        } else {
            ++call;
        }
    }
    if (_calls.empty()) {
        _bus.reset();
    }
    return answered;
}

Alarm::Wakeup Desktop::Wakeup() const {
    if (!_bus) {
        return {};
    }
    const int descriptor = sd_bus_get_fd(_bus.get());
    const int events = sd_bus_get_events(_bus.get());
    std::uint64_t timeout = UINT64_MAX;
    if (descriptor < 0 || events < 0 || sd_bus_get_timeout(_bus.get(), &timeout) < 0) {
        // Whatever went wrong, reading the bus tells.
        return {.descriptor = -1, .events = 0, .deadline = std::chrono::steady_clock::now()};
    }
    Alarm::Wakeup wakeup{.descriptor = descriptor, .events = static_cast<short>(events), .deadline = {}};
    if (timeout != UINT64_MAX) {
        // On the monotonic clock, as the steady one is.
        wakeup.deadline = std::chrono::steady_clock::time_point(std::chrono::microseconds(timeout));
    }
    return wakeup;
}

}  // namespace engine
