#include "engine/notify/schedule.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <iomanip>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Entry = NotificationSchedule::Entry;
using posix::Check;
using std::chrono::nanoseconds;

constexpr const char* kPending = ".pending";
constexpr const char* kDelivered = ".delivered";
constexpr const char* kUnfinished = "new";
/// A notification takes a few hundred bytes. A larger file is none of the game's, and reading it whole would
/// hold up the game and the notifier, which both wait on the folder's lock.
constexpr off_t kLargestFile = off_t{64} * 1024;

/// Why a file named like a notification is passed over.
enum class Foreign { No, NotAFile, TooLarge, NotUnderstood };

/// Anything may be put in the folder, so it is read only from a small regular file: never through a link,
/// never waiting on a special file for a writer that may not come, and never further than a notification
/// can reach. Nothing if it is not one, or if it is gone.
std::optional<std::string> ReadSmallRegularFile(const fs::path& path, Foreign& foreign) {
    const int opened = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        foreign = errno == ENOENT ? Foreign::No : Foreign::NotAFile;
        return std::nullopt;
    }
    const posix::Descriptor file(opened, path.c_str());
    struct stat status {};
    if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        foreign = Foreign::NotAFile;
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 4096> buffer{};
    while (status.st_size <= kLargestFile && std::ssize(contents) <= kLargestFile) {
        const ssize_t count = read(file.Get(), buffer.data(), buffer.size());
        if (count == 0) {
            return contents;
        }
        if (count > 0) {
            contents.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            foreign = Foreign::NotUnderstood;
            return std::nullopt;
        }
    }
    foreign = Foreign::TooLarge;
    return std::nullopt;
}

void LockWhole(const posix::Descriptor& file, const fs::path& path) {
    while (flock(file.Get(), LOCK_EX) != 0) {
        Check(errno == EINTR, path);
    }
}

/// A file written in the folder `new` and not yet renamed into place. Its writer keeps it locked, so that a
/// sweep of the folder takes only what a killed writer left.
class Unfinished {
public:
    /// Writes `contents` through to the disk, so that what is renamed into place is whole after a power cut.
    Unfinished(const fs::path& folder, std::string_view contents) {
        for (;;) {
            _path = (folder / "XXXXXX").string();
            _file.emplace(mkostemp(_path.data(), O_CLOEXEC), folder.c_str());
            LockWhole(*_file, _path);
            struct stat status {};
            Check(fstat(_file->Get(), &status) == 0, _path);
            if (status.st_nlink > 0) {
                break;
            }
            // A sweep took it between its making and its locking.
        }
        ssize_t count = 0;
        while (!contents.empty() &&
               ((count = write(_file->Get(), contents.data(), contents.size())) >= 0 || errno == EINTR)) {
            contents.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        }
        if (!contents.empty() || fsync(_file->Get()) != 0) {
            const int error = errno;
            // Should this fail too, the next sweep takes it.
            unlink(_path.c_str());
            // Named by its folder, so that a full disk is one failure however many files meet it.
            throw std::system_error(error, std::generic_category(), folder);
        }
    }
    Unfinished(const Unfinished&) = delete;
    Unfinished& operator=(const Unfinished&) = delete;
    ~Unfinished() {
        // What cannot be removed now, the next sweep takes.
        if (!_placed && unlink(_path.c_str()) != 0 && errno != ENOENT) {
            LogWarning("Could not remove " + _path + ": " + std::generic_category().message(errno));
        }
    }

    /// Renames it to `path`, so that whatever lay there, a link or a special file among them, is replaced
    /// rather than opened, and a reader sees the whole file or none of it. A folder in the way is moved
    /// aside.
    void PlaceAt(const fs::path& path) {
        if (std::rename(_path.c_str(), path.c_str()) != 0) {
            Check(errno == EISDIR, path);
            moveAside(path);
            Check(std::rename(_path.c_str(), path.c_str()) == 0, path);
        }
        _placed = true;
    }

private:
    /// Keeps what the folder holds, but out of the schedule's way.
    static void moveAside(const fs::path& path) {
        std::string aside = (path.parent_path() / "foreign-XXXXXX").string();
        Check(mkdtemp(aside.data()) != nullptr, aside);
        Check(std::rename(path.c_str(), (fs::path(aside) / path.filename()).c_str()) == 0, path);
        LogWarning("Moved " + path.string() + ", which is not a notification, into " + aside);
    }

    std::string _path;
    std::optional<posix::Descriptor> _file;
    bool _placed = false;
};

/// Removes what writers that were killed left in `folder`: a file that its writer is still working on is
/// locked, and one that is no regular file is not of their making.
void SweepUnfinished(const fs::path& folder) {
    for (const fs::path& path : fs::directory_iterator(folder)) {
        const int opened = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (opened < 0) {
            continue;
        }
        const posix::Descriptor file(opened, path.c_str());
        struct stat locked {};
        struct stat named {};
        if (flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && fstat(file.Get(), &locked) == 0 &&
            S_ISREG(locked.st_mode) && lstat(path.c_str(), &named) == 0 && named.st_ino == locked.st_ino &&
            named.st_dev == locked.st_dev && unlink(path.c_str()) != 0 && errno != ENOENT) {
            LogWarning("Could not remove " + path.string() + ": " + std::generic_category().message(errno));
        }
    }
}

/// Only a regular file counts: a link is not of the game's making.
bool IsRegularFile(const fs::path& path) {
    std::error_code outOfReach;
    return fs::symlink_status(path, outOfReach).type() == fs::file_type::regular;
}

/// Removes the game's entry at `path`, or a link or special file that stands in its place, but no folder.
void RemoveFile(const fs::path& path) {
    if (std::error_code missing; fs::symlink_status(path, missing).type() != fs::file_type::directory) {
        fs::remove(path);
    }
}

std::string Written(const Entry& entry) {
    const auto& [id, channel, notification] = entry;
    const Color& color = notification.color;
    std::ostringstream file;
    file << id << ' ' << nanoseconds(notification.fireTime.time_since_epoch()).count() << ' '
         << channel.importance << '\n'
         << color.r << ' ' << color.g << ' ' << color.b << ' ' << color.a << '\n';
    for (const std::string* text :
         {&channel.id, &channel.name, &channel.description, &notification.title, &notification.text}) {
        file << std::quoted(*text) << '\n';
    }
    return std::move(file).str();
}

std::optional<Entry> Read(const fs::path& path, Foreign& foreign) {
    Entry entry;
    auto& [id, channel, notification] = entry;
    Color& color = notification.color;
    nanoseconds::rep sinceEpoch = 0;
    const std::optional<std::string> contents = ReadSmallRegularFile(path, foreign);
    if (!contents) {
        return std::nullopt;
    }
    std::istringstream file(*contents);
    file >> id >> sinceEpoch >> channel.importance >> color.r >> color.g >> color.b >> color.a;
    for (std::string* text :
         {&channel.id, &channel.name, &channel.description, &notification.title, &notification.text}) {
        file >> std::quoted(*text);
    }
    if (!file || path.stem() != std::to_string(id)) {
        foreign = Foreign::NotUnderstood;
        return std::nullopt;
    }
    notification.fireTime = std::chrono::system_clock::time_point(nanoseconds(sinceEpoch));
    return entry;
}

bool Exists(const fs::path& path) {
    std::error_code outOfReach;
    return fs::exists(path, outOfReach);
}

}  // namespace

NotificationSchedule::NotificationSchedule(fs::path folder) : _folder(std::move(folder)) {}

void NotificationSchedule::Put(const Entry& entry) {
    writeByRenaming(fileOf(entry.id, kPending), Written(entry), fileOf(entry.id, kDelivered));
}

void NotificationSchedule::Remove(int id) {
    if (Status(id) != NotificationStatus::Unknown) {
        const auto locked = lock();
        RemoveFile(fileOf(id, kPending));
        RemoveFile(fileOf(id, kDelivered));
    }
}

NotificationStatus NotificationSchedule::Status(int id) const {
    if (IsRegularFile(fileOf(id, kPending))) {
        return NotificationStatus::Scheduled;
    }
    return IsRegularFile(fileOf(id, kDelivered)) ? NotificationStatus::Delivered
                                                 : NotificationStatus::Unknown;
}

std::vector<Entry> NotificationSchedule::Pending() const {
    if (!Exists(_folder)) {
        return {};
    }
    const auto locked = lock();
    return readAll();
}

void NotificationSchedule::MarkDelivered(const Entry& entry) {
    std::optional<Unfinished> record;
    std::optional<std::string> failure;
    try {
        record.emplace(unfinishedFolder(), "");
    } catch (const std::system_error& error) {
        failure = error.what();
    }
    {
        const auto locked = lock();
        if (!holds(entry)) {
            return;
        }
        // Off the schedule first, so that an end in between leaves it undelivered rather than due again.
        RemoveFile(fileOf(entry.id, kPending));
        try {
            if (record) {
                SweepUnfinished(_folder / kUnfinished);
                record->PlaceAt(fileOf(entry.id, kDelivered));
            }
        } catch (const std::system_error& error) {
            failure = error.what();
        }
    }
    if (failure) {
        // It was shown all the same: only the game's status of it is missing, which then reads as unknown.
        LogWarning("Took " + fileOf(entry.id, kPending).string() +
                   " off the schedule without a record of its delivery: " + *failure);
    }
}

void NotificationSchedule::Drop(const Entry& entry) {
    const auto locked = lock();
    if (holds(entry)) {
        RemoveFile(fileOf(entry.id, kPending));
    }
}

std::optional<posix::Descriptor> NotificationSchedule::TakeNotifierPost() const {
    return posix::TryLock(_folder / "notifier.lock");
}

posix::Descriptor NotificationSchedule::lock() const {
    return posix::Lock(_folder / "schedule.lock");
}

/// The new file is written and synced before the folder is locked, so that the lock is held only for as long
/// as renaming takes. A power cut then leaves the old entry or the new one, each whole: the folder itself is
/// not synced, since the save that the entries follow is not synced at each commit either.
void NotificationSchedule::writeByRenaming(const fs::path& path, std::string_view contents,
                                           const fs::path& outdated) {
    Unfinished fresh(unfinishedFolder(), contents);
    {
        const auto locked = lock();
        SweepUnfinished(_folder / kUnfinished);
        RemoveFile(outdated);
        fresh.PlaceAt(path);
    }
}

/// A new file is written in a folder of its own, so that the notifier wakes only once the file is in place.
fs::path NotificationSchedule::unfinishedFolder() const {
    fs::create_directories(_folder);
    fs::path unfinished = _folder / kUnfinished;
    fs::create_directory(unfinished);
    if (fs::symlink_status(unfinished).type() != fs::file_type::directory) {
        throw std::system_error(std::make_error_code(std::errc::not_a_directory), unfinished);
    }
    return unfinished;
}

std::vector<Entry> NotificationSchedule::readAll() const {
    std::vector<Entry> entries;
    for (const fs::path& path : fs::directory_iterator(_folder)) {
        if (path.extension() != kPending) {
            continue;
        }
        Foreign foreign = Foreign::No;
        if (auto entry = Read(path, foreign)) {
            entries.push_back(std::move(*entry));
        } else if (foreign != Foreign::No && _passedOver.insert(path.filename()).second) {
            LogWarning("Left alone " + path.string() +
                       (foreign == Foreign::TooLarge   ? ", which is too large"
                        : foreign == Foreign::NotAFile ? ", which is no file"
                                                       : ", which is garbled") +
                       " for a notification");
        }
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.notification.fireTime; });
    return entries;
}

/// Call it under the folder's lock.
bool NotificationSchedule::holds(const Entry& entry) const {
    Foreign foreign = Foreign::No;
    return Read(fileOf(entry.id, kPending), foreign) == entry;
}

fs::path NotificationSchedule::fileOf(int id, const char* extension) const {
    return _folder / (std::to_string(id) + extension);
}

}  // namespace engine
