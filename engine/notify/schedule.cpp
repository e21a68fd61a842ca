#include "engine/notify/schedule.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iomanip>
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

void Write(const fs::path& path, const Entry& entry) {
    const auto& [id, channel, notification] = entry;
    const Color& color = notification.color;
    std::ofstream file(path);
    file << id << ' ' << nanoseconds(notification.fireTime.time_since_epoch()).count() << ' '
         << channel.importance << '\n'
         << color.r << ' ' << color.g << ' ' << color.b << ' ' << color.a << '\n';
    for (const std::string* text :
         {&channel.id, &channel.name, &channel.description, &notification.title, &notification.text}) {
        file << std::quoted(*text) << '\n';
    }
    if (!file.flush()) {
        throw std::system_error(errno, std::generic_category(), path);
    }
}

std::optional<Entry> Read(const fs::path& path) {
    Entry entry;
    auto& [id, channel, notification] = entry;
    Color& color = notification.color;
    nanoseconds::rep sinceEpoch = 0;
    std::ifstream file(path);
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

}  // namespace

NotificationSchedule::NotificationSchedule(fs::path folder) : _folder(std::move(folder)) {}

void NotificationSchedule::Put(const Entry& entry) {
    fs::create_directories(_folder);
    const auto locked = lock();
    fs::remove(fileOf(entry.id, kDelivered));
    // Writing over a file would make some file systems wait for the disk.
    fs::remove(fileOf(entry.id, kPending));
    Write(fileOf(entry.id, kPending), entry);
}

void NotificationSchedule::Remove(int id) {
    if (Status(id) != NotificationStatus::Unknown) {
        const auto locked = lock();
        fs::remove(fileOf(id, kPending));
        fs::remove(fileOf(id, kDelivered));
    }
}

NotificationStatus NotificationSchedule::Status(int id) const {
    if (Exists(fileOf(id, kPending))) {
        return NotificationStatus::Scheduled;
    }
    return Exists(fileOf(id, kDelivered)) ? NotificationStatus::Delivered : NotificationStatus::Unknown;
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
    const std::ofstream mark(fileOf(id, kDelivered));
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
