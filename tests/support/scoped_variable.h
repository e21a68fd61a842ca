#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace support {

/// Sets or unsets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::optional<std::string>& value) : _name(std::move(name)) {
        if (const char* previous = std::getenv(_name.c_str())) {
            _previous = previous;
        }
        assign(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { assign(_previous); }

private:
    void assign(const std::optional<std::string>& value) const {
        if (value) {
            setenv(_name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

    std::string _name;
    std::optional<std::string> _previous;
};

}  // namespace support
