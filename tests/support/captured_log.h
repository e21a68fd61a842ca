#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace support {

/// Collects the warnings and errors logged while it lives.
struct CapturedLog {
    std::vector<std::string> complaints;
    engine::LogSink sink{[this](engine::LogLevel level, std::string_view line) {
        if (level != engine::LogLevel::Info) {
            complaints.emplace_back(line);
        }
    }};
};

}  // namespace support
