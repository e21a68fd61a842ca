#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace engine {
namespace {

void WriteToStandardError(LogLevel level, std::string_view line) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

LogSink::Receiver& CurrentReceiver() {
    static LogSink::Receiver receiver = WriteToStandardError;
    return receiver;
}

}  // namespace

void Log(std::string_view line) {
    CurrentReceiver()(LogLevel::Info, line);
}

void LogWarning(std::string_view line) {
    CurrentReceiver()(LogLevel::Warning, line);
}

void LogError(std::string_view line) {
    CurrentReceiver()(LogLevel::Error, line);
}

LogSink::LogSink(Receiver receiver) : _previous(std::exchange(CurrentReceiver(), std::move(receiver))) {}

LogSink::~LogSink() {
    CurrentReceiver() = std::move(_previous);
}

}  // namespace engine
