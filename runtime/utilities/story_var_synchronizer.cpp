/*
 * Works in two rounds, so that the changes of all stories are gathered before any story is written
 * to.
 */
#include "runtime/utilities/story_var_synchronizer.h"

namespace Vantle::Utilities {

void StoryVarSynchronizer::Update() {
    _changes.clear();
    for (const Story* story : Stories) {
        noteChanges(*story);
    }
    for (Story* story : Stories) {
        applyChanges(*story);
    }
}

void StoryVarSynchronizer::noteChanges(const Story& story) {
    Values& previous = _previousValues[&story];
    for (const auto& [name, value] : story.Vars().Entries()) {
        // A name seen for the first time is only recorded, so starting values do not spread.
        if (const auto before = previous.find(name); before != previous.end() && value != before->second) {
            _changes.try_emplace(name, value);
        }
        previous[name] = value;
    }
}

void StoryVarSynchronizer::applyChanges(Story& story) const {
    for (const auto& [name, value] : _changes) {
        // `SetMember` throws for an unknown name, hence the check.
        if (story.Vars().ContainsKey(name)) {
            story.Vars().SetMember(name, value);
        }
    }
}

}  // namespace Vantle::Utilities
