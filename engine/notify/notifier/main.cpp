// tolvane-notifier FOLDER: delivers the notifications scheduled in FOLDER, and exits when none is left.
// The command returns as soon as a notifier is in charge of the folder; the work goes on in the background.

#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/notify/notifier/alarm.h"
#include "engine/notify/notifier/deliveries.h"
#include "engine/notify/schedule.h"

namespace {

using engine::NotificationSchedule;

void Report(const std::exception& error) {
    syslog(LOG_WARNING, "%s", error.what());
}

void DeliverUntilNoneIsLeft(NotificationSchedule& schedule, engine::Alarm& alarm) {
    engine::Deliveries deliveries(schedule);
    while (const auto next = deliveries.Advance()) {
        alarm.SleepUntil(*next, deliveries.Wakeup());
    }
}

void Serve(NotificationSchedule schedule) {
    auto post = schedule.TakeNotifierPost();
    if (!post) {
        return;
    }
    engine::Alarm alarm(schedule.Folder());
    if (daemon(0, 0) != 0) {
        throw std::system_error(errno, std::generic_category(), "daemon");
    }
    while (post) {
        DeliverUntilNoneIsLeft(schedule, alarm);
        // A game that scheduled something just now saw the post taken and started nobody:
        // leave first, then look once more.
        post.reset();
        if (!schedule.Pending().empty()) {
            post = schedule.TakeNotifierPost();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("Usage: tolvane-notifier FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    openlog("tolvane-notifier", LOG_PERROR, LOG_USER);
    // What the schedule passes over goes where the notifier's own complaints go.
    const engine::LogSink toSyslog([](engine::LogLevel level, std::string_view line) {
        syslog(level == engine::LogLevel::Info ? LOG_INFO : LOG_WARNING, "%.*s",
               static_cast<int>(line.size()), line.data());
    });
    try {
        Serve(NotificationSchedule(std::filesystem::absolute(argv[1])));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Report(error);
        return EXIT_FAILURE;
    }
}
