/*
 * Plays passages inside their optional frame and answers the macros about chance, time and visits.
 * The thread function made for a passage starts a coroutine that yields the setup, header, body
 * and footer in turn. The visit counts add the current passage to the history, which holds only
 * those already left. No state is kept here: answers come from the base story or the shared random
 * generator.
 */
#include "runtime/formats/sugar/sugar_story.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/random.h"

namespace Vantle::StoryFormats::Sugar {
namespace {

constexpr float kMillisecondsPerSecond = 1000;
constexpr int kLargestInteger = std::numeric_limits<int>::max();

/// The embedded passage that `output` is or came through, if any.
std::shared_ptr<EmbedPassage> EmbeddingOf(const OutputPtr& output) {
    return As<EmbedPassage>(output->Kind() == OutputKind::EmbedPassage ? output : output->EmbedInfo);
}

}  // namespace

ThreadFunction SugarStory::GetPassageThread(const StoryPassage& passage) {
    // The body is captured by value, so the function does not depend on `passage` later. Whether
    // this is the first passage is decided when the function is called, not when it is made.
    return [this, mainThread = passage.MainThread] { return framed(mainThread, PassageHistory().empty()); };
}

StoryThread SugarStory::framed(ThreadFunction mainThread, bool first) const {
    if (first) {
        co_yield embedIfPresent("StoryInit");
    }
    co_yield embedIfPresent("PassageHeader");
    co_yield fragment(std::move(mainThread));
    co_yield embedIfPresent("PassageFooter");
}

// Yields nothing when the story lacks the passage, which makes all three frame passages optional.
// The view outlives each suspension because the callers pass literals.
StoryThread SugarStory::embedIfPresent(std::string_view name) const {
    if (Passages.ContainsKey(name)) {
        co_yield passage(std::string(name));
    }
}

StoryVar SugarStory::pickOne(const Values& values) {
    return values.at(engine::Random::Shared().Range(0, static_cast<int>(values.size())));
}

int SugarStory::random(int min, int max) {
    // The generator leaves out its upper end, and there is no integer above the largest.
    return engine::Random::Shared().Range(min, max < kLargestInteger ? max + 1 : max);
}

double SugarStory::randomFloat(double min, double max) {
    return engine::Random::Shared().Range(static_cast<float>(min), static_cast<float>(max));
}

std::string SugarStory::previous() const {
    return PassageHistory().empty() ? std::string() : PassageHistory().back();
}

int SugarStory::time() const {
    const double milliseconds = std::nearbyint(PassageTime() * kMillisecondsPerSecond);
    // The cap comes before the cast, since casting a double beyond the range of int is undefined.
    return static_cast<int>(std::min<double>(milliseconds, kLargestInteger));
}

int SugarStory::leastVisits(std::vector<std::string> names) const {
    if (names.empty()) {
        names.push_back(CurrentPassageName());
    }
    int least = kLargestInteger;
    for (const std::string& name : names) {
        const auto earlier = static_cast<int>(std::ranges::count(PassageHistory(), name));
        // With a history of A, B, A and C as the current passage, A has 2 visits and B has 1, so
        // the answer for both is 1.
        least = std::min(least, earlier + (name == CurrentPassageName() ? 1 : 0));
    }
    return least;
}

int SugarStory::leastTagVisits(const std::vector<std::string>& tagNames) const {
    // Without tags the loop never lowers the start value, so it has to be 0 already.
    int least = tagNames.empty() ? 0 : kLargestInteger;
    for (const std::string& tag : tagNames) {
        const auto carriesTag = [&](const std::string& name) {
            return std::ranges::count(GetPassage(name).Tags, tag) > 0;
        };
        const auto earlier = static_cast<int>(std::ranges::count_if(PassageHistory(), carriesTag));
        least = std::min(least, earlier + (carriesTag(CurrentPassageName()) ? 1 : 0));
    }
    return least;
}

StoryVar SugarStory::parameter(int index) const {
    // The search runs from the newest output back and stops at the first embedding. Earlier ones
    // are not consulted, even when that one lacks the parameter.
    const auto last = std::find_if(Output().rbegin(), Output().rend(), EmbeddingOf);
    if (last == Output().rend()) {
        return {};
    }
    const std::vector<StoryVar>& parameters = EmbeddingOf(*last)->Parameters;
    return parameters.empty() || index >= std::ssize(parameters) ? StoryVar() : parameters.at(index);
}

}  // namespace Vantle::StoryFormats::Sugar
