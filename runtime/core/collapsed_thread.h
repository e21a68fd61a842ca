#pragma once

#include <memory>
#include <vector>

#include "runtime/core/outputs.h"
#include "runtime/core/passage_table.h"

namespace Vantle {

/// A running thread with its embeds spliced in: each embed comes out, and then the outputs of its body.
class CollapsedThread {
public:
    explicit CollapsedThread(const PassageTable& passages) : _passages(passages) {}
    CollapsedThread(const CollapsedThread&) = delete;
    CollapsedThread& operator=(const CollapsedThread&) = delete;
    ~CollapsedThread() { Release(); }

    void Start(StoryThread thread);

    /// The next output; null at the end.
    OutputPtr Next();

    /// Whether the caller was reached from inside a body, as the handlers of a style group are.
    bool IsInsideBody() const { return _insideBody; }

    /// Abandons the bodies that are under way, innermost first.
    void Release();

private:
    struct Level {
        StoryThread thread;
        std::shared_ptr<Embed> outermostEmbed;
    };

    OutputPtr drawInnermost();
    void descend(const OutputPtr& embed, const ThreadFunction& body);

    const PassageTable& _passages;
    std::vector<Level> _levels;
    bool _insideBody = false;
};

}  // namespace Vantle
