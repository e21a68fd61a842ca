#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "runtime/core/story.h"

namespace Vantle::Utilities {

/// Once a frame, copies each variable that changed in one of its stories into all that have its name.
/// When several changed the same variable, the story listed first wins.
class StoryVarSynchronizer : public engine::Component {
public:
    std::vector<Story*> Stories;

protected:
    void Update() override;

private:
    using Values = std::map<std::string, StoryVar>;

    void noteChanges(const Story& story);
    void applyChanges(Story& story) const;

    std::map<const Story*, Values> _previousValues;
    Values _changes;
};

}  // namespace Vantle::Utilities
