#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notify/notification.h"
#include "engine/posix/descriptor.h"

namespace engine {

/// The folder through which the game and the notifier talk: a file `ID.pending` for each notification to
/// come, and an empty `ID.delivered` for each that was shown, each written in the folder `new` and renamed
/// into place. Only small regular files count: anything else named like them is left alone, and logged once.
/// Failures are `std::system_error`s.
class NotificationSchedule {
public:
    struct Entry {
        int id{};
        NotificationChannel channel;
        Notification notification;
    };

    explicit NotificationSchedule(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }

    void Put(const Entry& entry);
    void Remove(int id);
    NotificationStatus Status(int id) const;
    /// Earliest first. A file that cannot be understood is passed over.
    std::vector<Entry> Pending() const;

    /// Takes the earliest entry off the schedule if it is due, so that it is delivered at most once.
    std::optional<Entry> TakeDue(std::chrono::system_clock::time_point now);
    void MarkDelivered(int id);

    /// Whoever holds the result is the schedule's one notifier; nothing if there is one already.
    std::optional<posix::Descriptor> TakeNotifierPost() const;

private:
    [[nodiscard]] posix::Descriptor lock() const;
    void writeByRenaming(const std::filesystem::path& path, std::string_view contents,
                         const std::optional<std::filesystem::path>& outdated);
    std::vector<Entry> readAll() const;
    std::filesystem::path fileOf(int id, const char* extension) const;

    std::filesystem::path _folder;
    /// Files named like notifications that are not. Changed only under the folder's lock, which also keeps
    /// the threads of one process apart.
    mutable std::set<std::string> _passedOver;
};

}  // namespace engine
