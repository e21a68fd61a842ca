#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "runtime/core/story.h"

namespace stories {

/// The class names of all the stories.
std::vector<std::string_view> StoryClassNames();

/// A fresh story of the named class; null when there is no such class.
std::unique_ptr<Vantle::Story> MakeStory(std::string_view className);

}  // namespace stories
