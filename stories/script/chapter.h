#pragma once

#include <string>
#include <vector>

#include "runtime/formats/harlowe/harlowe_story.h"
#include "stories/script/script.h"

namespace stories {

/// A story that is all data: one body plays every passage of its scenes and adds the line breaks.
/// It has no variables; its logic lies in the directives, which are plain text to it.
class Chapter : public Vantle::StoryFormats::Harlowe::HarloweStory {
protected:
    /// The texts that the scenes point to must outlive the chapter, as literals do.
    Chapter(std::string startPassage, std::vector<Scene> scenes);
};

}  // namespace stories
