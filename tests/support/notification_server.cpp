#include "tests/support/notification_server.h"

#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "tests/support/eventually.h"

namespace support {
namespace {

ChildProcess StartBus(const TemporaryFolder& folder) {
    const std::string configuration = folder / "bus.conf";
    WriteFile(configuration, "<busconfig><listen>unix:dir=" + folder.Path().string() + R"(</listen>
        <policy context="default">
            <allow own="*"/><allow send_destination="*"/><allow receive_sender="*"/>
        </policy></busconfig>)");
    return ChildProcess::Start({"dbus-daemon", "--print-address", "--config-file", configuration});
}

ChildProcess StartDunst(const TemporaryFolder& folder) {
    const std::string configuration = folder / "dunstrc";
    WriteFile(configuration, "[global]\nmarkup = full\nstack_duplicates = false\n");
    return ChildProcess::Start({"dunst", "-print", "-config", configuration});
}

constexpr const char* kService = "org.freedesktop.Notifications";

int Check(int result, const char* what) {
    if (result < 0) {
        throw std::system_error(-result, std::generic_category(), what);
    }
    return result;
}

bool ServerAnswers() {
    return ChildProcess::Start({"dbus-send", "--print-reply", "--dest=org.freedesktop.Notifications",
                                "/org/freedesktop/Notifications",
                                "org.freedesktop.Notifications.GetServerInformation"})
               .Wait() == 0;
}

}  // namespace

PrivateBus::PrivateBus()
    : _daemon(StartBus(_folder)), _address("DBUS_SESSION_BUS_ADDRESS", _daemon.FirstLine()) {}

NotificationServer::NotificationServer() : _dunst(StartDunst(_folder)) {
    if (!Eventually(ServerAnswers)) {
        throw std::runtime_error("dunst did not start. " + _dunst.Errors());
    }
}

std::vector<std::string> NotificationServer::Shown(const std::string& property) const {
    // It replies before it prints; once it answers us, it has printed all that came before.
    ServerAnswers();
    const std::string opening = '\t' + property + ": ";
    std::vector<std::string> values;
    std::istringstream printed(_dunst.Output());
    for (std::string line; std::getline(printed, line);) {
        if (line.starts_with(opening)) {
            const std::size_t quote = line.ends_with('\'') ? 1 : 0;
            values.push_back(line.substr(opening.size() + quote, line.size() - opening.size() - 2 * quote));
        }
    }
    return values;
}

ScriptedNotificationServer::ScriptedNotificationServer()
    : _bus(nullptr, sd_bus_flush_close_unref), _object(nullptr, sd_bus_slot_unref) {
    sd_bus* bus = nullptr;
    Check(sd_bus_open_user(&bus), "sd_bus_open_user");
    _bus.reset(bus);
    sd_bus_slot* object = nullptr;
    Check(sd_bus_add_object(bus, &object, "/org/freedesktop/Notifications", handle, this),
          "sd_bus_add_object");
    _object.reset(object);
    Check(sd_bus_request_name(bus, kService, 0), kService);
    _serving = std::thread([this] { serve(); });
}

ScriptedNotificationServer::~ScriptedNotificationServer() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _serving.join();
}

void ScriptedNotificationServer::AnswerWith(Answer answer) {
    const std::scoped_lock lock(_mutex);
    _answer = answer;
}

void ScriptedNotificationServer::LetGo() {
    const std::scoped_lock lock(_mutex);
    _letGo = true;
}

std::vector<std::string> ScriptedNotificationServer::Shown() const {
    const std::scoped_lock lock(_mutex);
    return _shown;
}

std::vector<std::string> ScriptedNotificationServer::Refused() const {
    const std::scoped_lock lock(_mutex);
    return _refused;
}

int ScriptedNotificationServer::Held() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(_held.size());
}

/// Called on the server's thread, which holds the mutex while it reads the bus.
int ScriptedNotificationServer::handle(sd_bus_message* call, void* server, sd_bus_error* error) {
    auto& self = *static_cast<ScriptedNotificationServer*>(server);
    if (sd_bus_message_is_method_call(call, kService, "GetCapabilities") > 0) {
        return self._answer == Answer::Mute
                   ? sd_bus_error_set(error, SD_BUS_ERROR_NOT_SUPPORTED, "Not told, as the test asked")
                   : sd_bus_reply_method_return(call, "as", 1, "body");
    }
    if (sd_bus_message_is_method_call(call, kService, "Notify") <= 0) {
        return 0;
    }
    const char* body = nullptr;
    if (const int read = sd_bus_message_read(call, "susss", nullptr, nullptr, nullptr, nullptr, &body);
        read < 0) {
        return read;
    }
    if (self._answer == Answer::Refusal) {
        self._refused.emplace_back(body);
        return sd_bus_error_set(error, SD_BUS_ERROR_FAILED, "Refused, as the test asked");
    }
    self._shown.emplace_back(body);
    if (self._answer == Answer::WhenLetGo) {
        self._held.emplace_back(sd_bus_message_ref(call), sd_bus_message_unref);
        return 1;
    }
    return sd_bus_reply_method_return(call, "u", static_cast<std::uint32_t>(self._shown.size()));
}

void ScriptedNotificationServer::serve() {
    constexpr std::uint64_t kGlanceMicroseconds = 10'000;
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        int processed = 0;
        while ((processed = sd_bus_process(_bus.get(), nullptr)) > 0) {
        }
        if (processed < 0) {
            return;  // The bus is gone, and with it whoever would call.
        }
        if (std::exchange(_letGo, false)) {
            for (const Message& held : _held) {
                sd_bus_reply_method_return(held.get(), "u", std::uint32_t{0});
            }
            _held.clear();
        }
        lock.unlock();
        sd_bus_wait(_bus.get(), kGlanceMicroseconds);
        lock.lock();
    }
}

}  // namespace support
