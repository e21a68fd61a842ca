/*
 * Builds the history macro's array afresh from the story's passage names on each call, so that
 * changing the array leaves the story's own history alone, and declares the library for
 * HarloweStory.
 */
#include "runtime/formats/harlowe/harlowe_macros.h"

#include "runtime/formats/harlowe/harlowe_story.h"
#include "runtime/formats/harlowe/harlowe_values.h"

namespace Vantle::StoryFormats::Harlowe {

StoryVar HarloweRuntimeMacros::history() const {
    const std::vector<std::string>& names = Story->PassageHistory();
    return std::make_shared<HarloweArray>(std::vector<StoryVar>(names.begin(), names.end()));
}

MacroLibraryAttribute HarloweRuntimeMacros::LibraryDeclaration() {
    return MacroLibraryAttribute::For<HarloweStory>();
}

}  // namespace Vantle::StoryFormats::Harlowe
