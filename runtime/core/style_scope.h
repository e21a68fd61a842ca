#pragma once

#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "runtime/core/outputs.h"

namespace Vantle {

/// Keeps a style group open for as long as it lives. Scopes close in the reverse order of their opening.
class [[nodiscard]] StyleScope {
public:
    StyleGroupPtr Group;

    /// Tells the story that opened the scope of its closing.
    std::function<void(const StyleScope&)> OnDisposed;

    /// A scope that keeps nothing open.
    StyleScope() = default;
    StyleScope(StyleGroupPtr group, std::function<void(const StyleScope&)> onDisposed)
        : Group(std::move(group)), OnDisposed(std::move(onDisposed)) {}
    StyleScope(StyleScope&& other) noexcept : Group(std::move(other.Group)) {
        OnDisposed.swap(other.OnDisposed);
    }
    StyleScope& operator=(StyleScope&&) = delete;

    /// Closing out of order is logged here, where it cannot be thrown.
    ~StyleScope() {
        engine::Guarded([this] { Dispose(); });
    }

    /// Closes the scope now; later calls do nothing. Throws when an inner scope is still open.
    void Dispose() {
        if (const auto close = std::exchange(OnDisposed, nullptr)) {
            close(*this);
        }
    }
};

}  // namespace Vantle
