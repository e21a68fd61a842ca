#include "tests/support/notification_server.h"

#include <sstream>
#include <stdexcept>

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

}  // namespace support
