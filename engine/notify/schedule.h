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

        bool operator==(const Entry&) const = default;
    };

    explicit NotificationSchedule(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }

    void Put(const Entry& entry);
    void Remove(int id);
    NotificationStatus Status(int id) const;
    /// Earliest first. A file that cannot be understood is passed over.
    std::vector<Entry> Pending() const;

    // The notifier delivers an entry while it stays pending, and the game may cancel or replace it meanwhile:
    // these two touch its file only if it still holds the entry as it was read.

    /// Puts the record of its delivery in place of the entry. Should the record not be written, the entry
    /// is taken off the schedule all the same, so that it is not shown twice, and that is logged. Throws
    /// only where the entry could not be taken off the schedule, which then holds it still.
    void MarkDelivered(const Entry& entry);
    /// Takes the entry off the schedule undelivered.
    void Drop(const Entry& entry);

    /// Whoever holds the result is the schedule's one notifier; nothing if there is one already.
    std::optional<posix::Descriptor> TakeNotifierPost() const;

private:
    [[nodiscard]] posix::Descriptor lock() const;
    void writeByRenaming(const std::filesystem::path& path, std::string_view contents,
                         const std::filesystem::path& outdated);
    std::vector<Entry> readAll() const;
    std::filesystem::path unfinishedFolder() const;
    bool holds(const Entry& entry) const;
    std::filesystem::path fileOf(int id, const char* extension) const;

    std::filesystem::path _folder;
    /// Files named like notifications that are not. Changed only under the folder's lock, which also keeps
    /// the threads of one process apart.
    mutable std::set<std::string> _passedOver;
};

}  // namespace engine
