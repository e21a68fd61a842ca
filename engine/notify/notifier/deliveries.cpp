#include "engine/notify/notifier/deliveries.h"

#include <algorithm>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

/// How long a reminder still means something, counted from its first try, which is at its fire time or
/// after. A server may take as long to answer; one that has not answered by then is not asked again, for
/// it holds the notification and may still show it.
constexpr std::chrono::hours kMeaningfulFor{1};
/// The pauses between tries grow from the first to the longest.
constexpr std::chrono::seconds kFirstPause{2};
constexpr std::chrono::seconds kLongestPause{60};

std::string Named(int id) {
    return "notification " + std::to_string(id);
}

}  // namespace

std::optional<Deliveries::Moment> Deliveries::Advance() {
    const Moment now = std::chrono::system_clock::now();
    for (const Desktop::Answered& answered : _desktop.Collect()) {
        record(answered, now);
    }
    const std::vector<Entry> pending = _schedule.Pending();
    forgetChanged(pending);
    for (const Entry& entry : pending) {
        const auto due = dueAt(entry);
        if (!due || *due > now) {
            continue;
        }
        if (const auto taken = attemptAt(entry); taken && _attempts.at(*taken).taken) {
            markDelivered(*taken, now);
        } else {
            handOver(entry, now);
        }
    }
    if (pending.empty() && !_desktop.Awaiting()) {
        return std::nullopt;
    }
    Moment next = Moment::max();
    for (const Entry& entry : pending) {
        next = std::min(next, dueAt(entry).value_or(Moment::max()));
    }
    return next;
}

std::optional<int> Deliveries::attemptAt(const Entry& entry) const {
    const auto attempt = std::ranges::find_if(
        _attempts, [&entry](const auto& attempt) { return attempt.second.entry == entry; });
    return attempt == _attempts.end() ? std::nullopt : std::optional(attempt->first);
}

std::optional<Deliveries::Moment> Deliveries::dueAt(const Entry& entry) const {
    const auto number = attemptAt(entry);
    if (!number) {
        return entry.notification.fireTime;
    }
    const Attempt& attempt = _attempts.at(*number);
    if (attempt.awaited) {
        return std::nullopt;
    }
    return attempt.nextTry;
}

void Deliveries::handOver(const Entry& entry, Moment now) {
    const auto tried = attemptAt(entry);
    const int number = tried ? *tried : ++_lastAttempt;
    _attempts
        .try_emplace(number, Attempt{.entry = entry, .firstTry = now, .nextTry = now, .pause = kFirstPause})
        .first->second.awaited = true;
    try {
        _desktop.Show(number, entry.channel, entry.notification, kMeaningfulFor);
    } catch (const std::system_error& error) {
        record({.id = number, .answer = Desktop::Answer::Refused, .reason = error.what()}, now);
    }
}

void Deliveries::record(const Desktop::Answered& answered, Moment now) {
    const auto found = _attempts.find(answered.id);
    if (found == _attempts.end()) {
        return;
    }
    Attempt& attempt = found->second;
    const int id = attempt.entry.id;
    attempt.awaited = false;
    switch (answered.answer) {
        case Desktop::Answer::Taken:
            markDelivered(answered.id, now);
            return;
        case Desktop::Answer::Unanswered:
            LogWarning("Gave up " + Named(id) + ", to which the desktop gave no answer: " + answered.reason);
            _schedule.Drop(attempt.entry);
            _attempts.erase(found);
            return;
        case Desktop::Answer::Refused:
            if (attempt.pause == kFirstPause) {
                LogWarning("The desktop did not take " + Named(id) +
                           ", which is tried again: " + answered.reason);
            }
            attempt.putOff(now);
            if (attempt.nextTry > attempt.firstTry + kMeaningfulFor) {
                LogWarning("Gave up " + Named(id) + ", which the desktop did not take: " + answered.reason);
                _schedule.Drop(attempt.entry);
                _attempts.erase(found);
            }
            return;
    }
}

/// What the desktop took is never handed over again. Should the schedule hold it still, its record is tried
/// again after a pause for as long as the game leaves it there, since handing it over at once would show it
/// again and again.
void Deliveries::markDelivered(int number, Moment now) {
    Attempt& attempt = _attempts.at(number);
    try {
        _schedule.MarkDelivered(attempt.entry);
        _attempts.erase(number);
    } catch (const std::system_error& error) {
        if (!std::exchange(attempt.taken, true)) {
            LogWarning("Could not take " + Named(attempt.entry.id) +
                       " off the schedule once the desktop had taken it, and tries again: " + error.what());
        }
        attempt.putOff(now);
    }
}

void Deliveries::Attempt::putOff(Moment now) {
    nextTry = now + pause;
    pause = std::min(pause * 2, kLongestPause);
}

/// An entry that the game has cancelled or replaced since it was handed over is no longer tried; one whose
/// answer is awaited is forgotten once the answer comes.
void Deliveries::forgetChanged(const std::vector<Entry>& pending) {
    std::erase_if(_attempts, [&pending](const auto& attempt) {
        const auto& [id, tried] = attempt;
        return !tried.awaited && std::ranges::find(pending, tried.entry) == pending.end();
    });
}

}  // namespace engine
