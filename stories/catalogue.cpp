/*
 * Builds stories by class name from one table fixed at compile time. StoryClassNames lists the
 * names in table order, and MakeStory finds one and calls its maker, so a new story needs only a
 * line in the table.
 */
#include "stories/catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "stories/chapter_one/ep_one_final.h"
#include "stories/chapter_two/ep_two_final.h"
#include "stories/clockwork/clockwork.h"

namespace stories {
namespace {

struct Entry {
    std::string_view className;
    std::unique_ptr<Vantle::Story> (*make)();
};

template <class StoryClass>
constexpr Entry EntryFor() {
    // The lambda captures nothing, so it converts to the plain function pointer that Entry holds.
    return {StoryClass::kClassName,
            []() -> std::unique_ptr<Vantle::Story> { return std::make_unique<StoryClass>(); }};
}

constexpr std::array kCatalogue{
    EntryFor<EpOneFinal>(),
    EntryFor<EpTwoFinal>(),
    EntryFor<Clockwork>(),
};

}  // namespace

std::vector<std::string_view> StoryClassNames() {
    std::vector<std::string_view> names;
    std::ranges::transform(kCatalogue, std::back_inserter(names), &Entry::className);
    return names;
}

std::unique_ptr<Vantle::Story> MakeStory(std::string_view className) {
    // The name has to match exactly, case included. An unknown one gives null, which the caller
    // has to check for.
    const auto entry = std::ranges::find(kCatalogue, className, &Entry::className);
    return entry == kCatalogue.end() ? nullptr : entry->make();
}

}  // namespace stories
