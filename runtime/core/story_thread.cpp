#include "runtime/core/story_thread.h"

namespace Vantle {

StoryThread::~StoryThread() {
    if (_handle) {
        // Left to the coroutine, the inner thread would end last, and its scopes close out of order.
        _handle.promise()._inner = {};
        _handle.destroy();
    }
}

OutputPtr StoryThread::Next() {
    while (_handle && !_handle.done()) {
        promise_type& body = _handle.promise();
        if (OutputPtr inner = body._inner.Next()) {
            return inner;
        }
        _handle.resume();
        if (body._error) {
            std::rethrow_exception(body._error);
        }
        if (body._output) {
            return std::move(body._output);
        }
    }
    return nullptr;
}

StoryThread ThreadFunction::operator()() const {
    if (!_callable) {
        return {};
    }
    StoryThread thread = _callable->Call();
    if (thread._owner) {
        // This function only passed on the thread of another; the run may need the captures of both.
        using Owner = std::shared_ptr<const void>;
        thread._owner = std::make_shared<std::pair<Owner, Owner>>(_callable, thread._owner);
    } else {
        thread._owner = _callable;
    }
    return thread;
}

bool ThreadFunction::operator==(const ThreadFunction& other) const {
    return _callable == other._callable ||
           (_callable && other._callable && _callable->Equals(*other._callable));
}

}  // namespace Vantle
