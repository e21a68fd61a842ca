#include "engine/notify/schedule.h"

#include <fcntl.h>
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

namespace engine {
namespace {

namespace fs = std::filesystem;
using Entry = NotificationSchedule::Entry;
using std::chrono::nanoseconds;

constexpr const char* kPending = ".pending";
constexpr const char* kDelivered = ".delivered";

/// Anything may be put in the folder, so it is read only from a regular file: never through a link, and
/// never waiting on a special file for a writer that may not come. Nothing if it is not one.
std::optional<std::string> ReadRegularFile(const fs::path& path) {
    const int opened = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        return std::nullopt;
    }
    const posix::Descriptor file(opened, path.c_str());
    struct stat status {};
    if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return std::nullopt;
    }
    std::string contents;
    std::array<char, 4096> buffer{};
    for (;;) {
        const ssize_t count = read(file.Get(), buffer.data(), buffer.size());
        if (count == 0) {
            return contents;
        }
        if (count > 0) {
            contents.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return std::nullopt;
        }
    }
}

/// Writes a new file and renames it into place, so that whatever lay at `path`, a link or a special file
/// among them, is replaced rather than opened, and a reader sees the whole file or none of it. The new file
/// is written in a folder of its own, so that the notifier wakes only once it is in place.
void WriteByRenaming(const fs::path& path, std::string_view contents) {
    const fs::path folder = path.parent_path() / "new";
    fs::create_directory(folder);
    if (fs::symlink_status(folder).type() != fs::file_type::directory) {
        throw std::system_error(std::make_error_code(std::errc::not_a_directory), folder);
    }
    std::string fresh = (folder / "XXXXXX").string();
    const posix::Descriptor file(mkostemp(fresh.data(), O_CLOEXEC), path.c_str());
    ssize_t count = 0;
    while (!contents.empty() &&
           ((count = write(file.Get(), contents.data(), contents.size())) >= 0 || errno == EINTR)) {
        contents.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
    if (!contents.empty() || std::rename(fresh.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(fresh.c_str());
        throw std::system_error(error, std::generic_category(), path);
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

std::optional<Entry> Read(const fs::path& path) {
    Entry entry;
    auto& [id, channel, notification] = entry;
    Color& color = notification.color;
    nanoseconds::rep sinceEpoch = 0;
    const std::optional<std::string> contents = ReadRegularFile(path);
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
        return std::nullopt;
    }
    notification.fireTime = std::chrono::system_clock::time_point(nanoseconds(sinceEpoch));
    return entry;
}

bool Exists(const fs::path& path) {
    std::error_code outOfReach;
    return fs::exists(path, outOfReach);
}

/// Only a regular file counts: a link is not of the game's making.
bool IsRegularFile(const fs::path& path) {
    std::error_code outOfReach;
    return fs::symlink_status(path, outOfReach).type() == fs::file_type::regular;
}

}  // namespace

NotificationSchedule::NotificationSchedule(fs::path folder) : _folder(std::move(folder)) {}

void NotificationSchedule::Put(const Entry& entry) {
    fs::create_directories(_folder);
    const auto locked = lock();
    fs::remove(fileOf(entry.id, kDelivered));
    WriteByRenaming(fileOf(entry.id, kPending), Written(entry));
}

void NotificationSchedule::Remove(int id) {
    if (Status(id) != NotificationStatus::Unknown) {
        const auto locked = lock();
        fs::remove(fileOf(id, kPending));
        fs::remove(fileOf(id, kDelivered));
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

std::optional<Entry> NotificationSchedule::TakeDue(std::chrono::system_clock::time_point now) {
    const auto locked = lock();
    std::vector<Entry> entries = readAll();
    if (entries.empty() || entries.front().notification.fireTime > now) {
        return std::nullopt;
    }
    fs::remove(fileOf(entries.front().id, kPending));
    return std::move(entries.front());
}

void NotificationSchedule::MarkDelivered(int id) {
    WriteByRenaming(fileOf(id, kDelivered), "");
}

std::optional<posix::Descriptor> NotificationSchedule::TakeNotifierPost() const {
    return posix::TryLock(_folder / "notifier.lock");
}

posix::Descriptor NotificationSchedule::lock() const {
    return posix::Lock(_folder / "schedule.lock");
}

std::vector<Entry> NotificationSchedule::readAll() const {
    std::vector<Entry> entries;
    for (const fs::path& path : fs::directory_iterator(_folder)) {
        if (auto entry = path.extension() == kPending ? Read(path) : std::nullopt) {
            entries.push_back(std::move(*entry));
        }
    }
    std::ranges::sort(entries, {}, [](const Entry& entry) { return entry.notification.fireTime; });
    return entries;
}

fs::path NotificationSchedule::fileOf(int id, const char* extension) const {
    return _folder / (std::to_string(id) + extension);
}

}  // namespace engine
