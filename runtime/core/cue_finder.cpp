/*
 * Resolves a moment to the methods that should be called for it and remembers the answer. On a
 * cache miss, the search walks the live targets in order, gathers candidate methods by declaration
 * and by name, and keeps those whose return type suits the moment. A cue holds a weak reference
 * and an index, so callers must lock the table again before each call.
 */
#include "runtime/core/cue_finder.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Vantle {
namespace {

std::string CueName(const StoryCueAttribute& moment) {
    // The order must match `CueType`, whose value is the index here.
    static constexpr std::array kTypeNames{"Enter", "Exit", "Update", "Output", "Aborted", "Done"};
    return moment.PassageName + "_" + (moment.LinkName ? *moment.LinkName + "_" : "") +
           kTypeNames.at(static_cast<std::size_t>(moment.Cue));
}

bool IsIdentifier(std::string_view name) {
    const auto isLetter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
    return !name.empty() && isLetter(name.front()) &&
           std::ranges::all_of(name, [&](char c) { return isLetter(c) || (c >= '0' && c <= '9'); });
}

/// The positions in `table` of the methods that are meant for `moment`.
std::vector<std::size_t> Candidates(const CueTable& table, const StoryCueAttribute& moment) {
    std::vector<std::size_t> candidates;
    // A method that declares the same moment twice is still added once.
    for (std::size_t i = 0; i < table.Methods.size(); ++i) {
        if (std::ranges::count(table.Methods[i].Declarations, moment) > 0) {
            candidates.push_back(i);
        }
    }
    // A passage called "Dark Room" or "2nd" cannot begin a method name, so only declarations can
    // serve it.
    if (IsIdentifier(moment.PassageName)) {
        const auto named =
            std::ranges::find_if(table.Methods, [name = CueName(moment)](const CueMethod& method) {
                return engine::EqualsIgnoringCase(method.Name, name);
            });
        // A method with declarations answers to those alone, even if its name fits, which also
        // keeps it from being listed twice.
        if (named != table.Methods.end() && named->Declarations.empty()) {
            candidates.push_back(static_cast<std::size_t>(named - table.Methods.begin()));
        }
    }
    return candidates;
}

}  // namespace

const std::vector<Cue>& CueFinder::CuesGet(const StoryCueAttribute& moment) {
    auto cached = _cueCache.find(moment);
    if (cached == _cueCache.end()) {
        // Empty results are stored too, so a moment without cues costs one search and a mismatch
        // is logged once per moment. Map nodes stay put, so the returned reference survives later
        // insertions.
        cached = _cueCache.emplace(moment, search(moment)).first;
    }
    return cached->second;
}

std::vector<Cue> CueFinder::search(const StoryCueAttribute& moment) const {
    // A routine started on every frame would pile up.
    const bool routinesAllowed = moment.Cue != CueType::Update;
    std::vector<Cue> cues;
    for (const auto& target : _cueTargets) {
        const std::shared_ptr<const CueTable> table = target.lock();
        if (!table) {
            continue;
        }
        for (const std::size_t method : Candidates(*table, moment)) {
            const CueMethod::Result result = table->Methods[method].Returns;
            if (result == CueMethod::Result::Nothing ||
                (result == CueMethod::Result::Routine && routinesAllowed)) {
                cues.push_back({target, method});
            } else {
                engine::LogWarning(table->ClassName + "." + CueName(moment) +
                                   (routinesAllowed
                                        ? " must return void or IEnumerator in order to be used as a cue."
                                        : " must return void in order to be used as a cue."));
            }
        }
    }
    return cues;
}

}  // namespace Vantle
