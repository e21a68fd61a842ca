/*
 * Flattens nested threads into one stream by keeping a stack of levels whose back is the innermost
 * running body. Next draws from the back, pushes a level when it meets an embed and pops one when
 * its thread ends, so the outer thread resumes just after its embed.
 */
#include "runtime/core/collapsed_thread.h"

namespace Vantle {

void CollapsedThread::Start(StoryThread thread) {
    Release();
    _levels.push_back({std::move(thread), nullptr});
}

OutputPtr CollapsedThread::Next() {
    for (; !_levels.empty(); _levels.pop_back()) {
        OutputPtr output = drawInnermost();
        if (!output) {
            continue;
        }
        output->EmbedInfo = _levels.back().outermostEmbed;
        if (output->Kind() == OutputKind::EmbedPassage) {
            descend(output, _passages.Get(output->Name)->MainThread);
        } else if (output->Kind() == OutputKind::EmbedFragment) {
            descend(output, static_cast<const EmbedFragment&>(*output).GetThread);
        }
        return output;
    }
    return nullptr;
}

void CollapsedThread::Release() {
    while (!_levels.empty()) {
        _levels.pop_back();
    }
    _insideBody = false;
}

OutputPtr CollapsedThread::drawInnermost() {
    _insideBody = true;
    OutputPtr output = _levels.back().thread.Next();
    _insideBody = false;
    return output;
}

void CollapsedThread::descend(const OutputPtr& embed, const ThreadFunction& body) {
    // When A embeds B and B embeds C, outputs of C still carry the embed of B.
    _levels.push_back({body(), embed->EmbedInfo ? embed->EmbedInfo : std::static_pointer_cast<Embed>(embed)});
}

}  // namespace Vantle
