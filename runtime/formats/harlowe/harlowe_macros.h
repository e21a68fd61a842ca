#pragma once

#include "runtime/core/runtime_macros.h"

namespace Vantle::StoryFormats::Harlowe {

/// The format's macro library.
class HarloweRuntimeMacros : public RuntimeMacros {
public:
    explicit HarloweRuntimeMacros(Vantle::Story& story) : RuntimeMacros(story) {}

    /// An array of the names of the passages left so far, oldest first.
    StoryVar history() const;

    static MacroLibraryAttribute LibraryDeclaration();
    using HistoryDeclaration = RuntimeMacroAttribute<&HarloweRuntimeMacros::history>;
};

/// A fragment that is meant to play after an interval. Stories here have no timers, so it plays at once.
class HarloweLive : public EmbedFragment {
public:
    HarloweLive(float /*seconds*/, ThreadFunction fragment) : EmbedFragment(std::move(fragment)) {}
};

}  // namespace Vantle::StoryFormats::Harlowe
