#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

/// It and its lock are never destroyed: a write that a closing game left to its thread may end, and be
/// logged, while the program ends.
LogSink::Receiver& CurrentReceiver() {
    static auto* const receiver = new LogSink::Receiver(WriteToStandardError);
    return *receiver;
}

/// Lines come from other threads too, such as the one that writes the notifications. A receiver that logs
/// in turn may take it again.
std::recursive_mutex& Receiving() {
    static auto* const receiving = new std::recursive_mutex;
    return *receiving;
}

void Receive(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(Receiving());
    CurrentReceiver()(level, line);
}

}  // namespace

void Log(std::string_view line) {
    Receive(LogLevel::Info, line);
}

void LogWarning(std::string_view line) {
    Receive(LogLevel::Warning, line);
}

void LogError(std::string_view line) {
    Receive(LogLevel::Error, line);
}

LogSink::LogSink(Receiver receiver) {
    const std::scoped_lock lock(Receiving());
    _previous = std::exchange(CurrentReceiver(), std::move(receiver));
}

LogSink::~LogSink() {
    const std::scoped_lock lock(Receiving());
    CurrentReceiver() = std::move(_previous);
}

}  // namespace engine
