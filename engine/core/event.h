#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps a handler subscribed for as long as it lives. It may outlive the event.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : _end(std::move(end)) {}
    Subscription(Subscription&& other) noexcept { _end.swap(other._end); }
    Subscription& operator=(Subscription other) noexcept {
        _end.swap(other._end);
        return *this;
    }
    ~Subscription() {
        if (_end) {
            _end();
        }
    }

private:
    std::function<void()> _end;
};

/// A list of handlers, called in the order in which they were added.
/// A change made while the event is being raised takes effect from the next raise.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler for the rest of the event's life.
    void Subscribe(Handler handler) { add(std::move(handler)); }

    /// Adds a handler until the returned subscription is dropped.
    [[nodiscard]] Subscription Listen(Handler handler) {
        return Subscription([weak = std::weak_ptr(_state), id = add(std::move(handler))] {
            if (const auto state = weak.lock()) {
                state->Change([id](List& list) {
                    std::erase_if(list, [id](const Entry& entry) { return entry.id == id; });
                });
            }
        });
    }

    void Raise(Args... args) const {
        if (const std::shared_ptr<const List> list = _state->list) {
            for (const Entry& entry : *list) {
                entry.handler(args...);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        Handler handler;
    };
    using List = std::vector<Entry>;

    struct State {
        std::shared_ptr<const List> list;
        std::uint64_t lastId = 0;

        /// Replaces the list as a whole, so that a raise under way keeps the one it began with.
        template <class Edit>
        void Change(Edit edit) {
            auto changed = list ? std::make_shared<List>(*list) : std::make_shared<List>();
            edit(*changed);
            list = std::move(changed);
        }
    };

    std::uint64_t add(Handler handler) {
        const std::uint64_t id = ++_state->lastId;
        _state->Change([&](List& list) { list.push_back({id, std::move(handler)}); });
        return id;
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace engine
