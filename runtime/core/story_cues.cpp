/*
 * Looks up cue methods on components and calls them at the story's steps and on each Update. The
 * finder is built at the first lookup from the story's own object and `AdditionalCues`, then kept
 * until CuesClear drops it. Lookups return lists of cues that refer weakly to their tables, and
 * cuesInvoke resolves each one just before its call.
 */
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "runtime/core/story.h"

namespace Vantle {
namespace {

using CueTables = std::vector<std::weak_ptr<const CueTable>>;

void CollectCues(const engine::Component& component, CueTables& tables) {
    if (const auto* target = dynamic_cast<const CueTarget*>(&component)) {
        tables.push_back(target->Cues());
    }
}

void CollectCues(const engine::GameObject& object, CueTables& tables) {
    for (const auto& component : object.components()) {
        CollectCues(*component, tables);
    }
}

}  // namespace

void Story::Update() {
    // A copy, since a cue may move the story on.
    cuesInvoke(std::vector(_passageUpdateCues));
}

CueFinder& Story::cueFinder() {
    if (!_cueFinder) {
        CueTables tables;
        if (IsAttached()) {
            CollectCues(gameObject(), tables);
        } else {
            // Without a game object, the story can still hear cues of its own if it is a
            // CueTarget.
            CollectCues(*this, tables);
        }
        for (const engine::GameObject* object : AdditionalCues) {
            CollectCues(*object, tables);
        }
        _cueFinder.emplace(std::move(tables));
    }
    return *_cueFinder;
}

/// The cues of one passage, or of a link in it.
std::vector<Cue> Story::cuesGet(const std::string& passageName, CueType type, const StoryLink* link) {
    if (!cueFinder().HasTargets()) {
        return {};
    }
    return cueFinder().CuesGet({passageName, link ? std::make_optional(link->Name) : std::nullopt, type});
}

/// The cues of the current passage, then of those embedded in it. Passages are left in the reverse order.
std::vector<Cue> Story::cuesFind(CueType type, const StoryLink* link) {
    if (!_currentPassage || !cueFinder().HasTargets()) {
        return {};
    }
    std::vector<Cue> cues = cuesGet(_currentPassage->Name, type, link);
    for (const OutputPtr& output : _output) {
        if (output->Kind() == OutputKind::EmbedPassage) {
            const std::vector<Cue> embedded = cuesGet(output->Name, type, link);
            // With A and then B embedded in P, cues run in the order P, A, B, but on exit B, A, P.
            // The cues of a single passage keep their order either way.
            cues.insert(type == CueType::Exit ? cues.begin() : cues.end(), embedded.begin(), embedded.end());
        }
    }
    return cues;
}

void Story::cuesInvoke(const std::vector<Cue>& cues, const OutputPtr& output) {
    for (const Cue& cue : cues) {
        // A table may have gone since the lookup, even through an earlier cue in this list; its
        // cues are skipped. The lock keeps the table alive while its method runs.
        const std::shared_ptr<const CueTable> table = cue.target.lock();
        if (!table) {
            continue;
        }
        const CueMethod& method = table->Methods[cue.method];
        // A method that takes an output fits calls that carry one, and no others; a mismatch is
        // logged and the remaining cues still run.
        if (method.TakesOutput != (output != nullptr)) {
            engine::LogWarning("The cue '" + method.Name +
                               "' doesn't have the right parameters so it is being ignored.");
        } else if (std::optional<engine::Routine> routine = method.Call(output)) {
            StartRoutine(std::move(*routine));
        }
    }
}

}  // namespace Vantle
