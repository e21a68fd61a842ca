#pragma once

#include <string_view>

namespace engine {

/// Opens an http or https address in the system's browser. Logs and returns false if it is any other kind
/// of address or no browser could be started.
bool OpenUrl(std::string_view url);

}  // namespace engine
