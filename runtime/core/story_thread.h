#pragma once

#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace Vantle {

class StoryOutput;
using OutputPtr = std::shared_ptr<StoryOutput>;

/// One run of a body: a coroutine that makes each output only when it is asked for it. The body may
/// `co_yield` an output, or another thread, whose outputs then come in its place without any embed.
///
/// GCC 12 miscompiles two things inside a `co_yield`. It destroys a temporary lambda twice, which is harmless
/// for `[this]`: give a lambda that owns its captures a name first. And it frees the output that a `?:`
/// picks: write `text(a ? "x" : "y")` or an `if`, never `a ? text("x") : text("y")`.
class [[nodiscard]] StoryThread {
public:
    class promise_type;

    /// A thread without outputs.
    StoryThread() = default;
    StoryThread(StoryThread&& other) noexcept
        : _handle(std::exchange(other._handle, {})), _owner(std::move(other._owner)) {}
    StoryThread& operator=(StoryThread other) noexcept {
        std::swap(_handle, other._handle);
        _owner.swap(other._owner);
        return *this;
    }

    /// Abandons what is left of the body, which closes its open scopes, innermost first.
    ~StoryThread();

    /// Runs the body up to its next output; null at its end. An error of the body comes out here.
    OutputPtr Next();

private:
    friend class ThreadFunction;

    using Handle = std::coroutine_handle<promise_type>;
    explicit StoryThread(Handle handle) : _handle(handle) {}

    Handle _handle;
    std::shared_ptr<const void> _owner;  ///< A lambda's body reads its captures from the lambda itself.
};

class StoryThread::promise_type {
public:
    StoryThread get_return_object() { return StoryThread(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { _error = std::current_exception(); }

    std::suspend_always yield_value(OutputPtr output) {
        _output = std::move(output);
        return {};
    }
    std::suspend_always yield_value(StoryThread inner) {
        _inner = std::move(inner);
        return {};
    }

private:
    friend StoryThread;

    OutputPtr _output;
    StoryThread _inner;
    std::exception_ptr _error;
};

class ThreadFunction;

template <class Function>
concept MakesThread =
    !std::same_as<Function, ThreadFunction> && std::is_invocable_r_v<StoryThread, const Function&>;

/// Makes a fresh run of a passage's body, a link's action or a fragment; or is none.
class ThreadFunction {
public:
    ThreadFunction() = default;
    ThreadFunction(std::nullptr_t) {}

    template <MakesThread Function>
    ThreadFunction(Function function) : _callable(std::make_shared<Holder<Function>>(std::move(function))) {}

    /// A method of `object`, or a function that takes `*object`.
    template <class Object, std::invocable<Object&> Method>
    ThreadFunction(Object* object, Method method) : ThreadFunction(Bound<Object, Method>{object, method}) {}

    explicit operator bool() const { return _callable != nullptr; }

    /// The run keeps the function's captures alive. None gives a thread without outputs.
    StoryThread operator()() const;

    /// Copies are equal, and so is one method bound twice to one object.
    bool operator==(const ThreadFunction& other) const;

private:
    struct Callable {
        virtual ~Callable() = default;
        virtual StoryThread Call() const = 0;
        virtual bool Equals(const Callable& other) const = 0;
    };

    template <class Function>
    struct Holder final : Callable {
        explicit Holder(Function held) : function(std::move(held)) {}

        StoryThread Call() const override { return function(); }
        bool Equals([[maybe_unused]] const Callable& other) const override {
            if constexpr (std::equality_comparable<Function>) {
                const auto* twin = dynamic_cast<const Holder*>(&other);
                return twin != nullptr && twin->function == function;
            }
            return false;
        }

        Function function;
    };

    template <class Object, class Method>
    struct Bound {
        Object* object;
        Method method;

        StoryThread operator()() const { return std::invoke(method, *object); }
        bool operator==(const Bound&) const = default;
    };

    std::shared_ptr<const Callable> _callable;
};

}  // namespace Vantle
