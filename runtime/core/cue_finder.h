#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "runtime/core/cue_target.h"

namespace Vantle {

/// One method of one component, ready to be called.
struct Cue {
    std::weak_ptr<const CueTable> target;
    std::size_t method;
};

/// Finds the cues of a moment among a fixed set of components, looking for each moment only once.
class CueFinder {
public:
    explicit CueFinder(std::vector<std::weak_ptr<const CueTable>> targets)
        : _cueTargets(std::move(targets)) {}

    bool HasTargets() const { return !_cueTargets.empty(); }

    /// For each target its declared methods, then the one named like "Passage_Enter" or "Passage_link_Done".
    const std::vector<Cue>& CuesGet(const StoryCueAttribute& moment);

private:
    std::vector<Cue> search(const StoryCueAttribute& moment) const;

    std::vector<std::weak_ptr<const CueTable>> _cueTargets;
    std::map<StoryCueAttribute, std::vector<Cue>> _cueCache;
};

}  // namespace Vantle
