#pragma once

#include <string>
#include <vector>

#include "runtime/core/story.h"

namespace Vantle::StoryFormats::Sugar {

/// The base of stories in the Sugar format. It frames each passage with "StoryInit" (the first only),
/// "PassageHeader" and "PassageFooter", and gives bodies the format's macros.
class SugarStory : public Story {
protected:
    ThreadFunction GetPassageThread(const StoryPassage& passage) override;

    // Chance and the run so far: sugar_story.cpp. A range includes both its ends.

    static StoryVar either(const auto&... values) { return pickOne({StoryVar(values)...}); }
    static int random(int max) { return random(0, max); }
    static int random(int min, int max);
    static double randomFloat(double max) { return randomFloat(0, max); }
    static double randomFloat(double min, double max);

    using Story::passage;
    const std::string& passage() const { return CurrentPassageName(); }
    const std::vector<std::string>& tags() const { return Tags(); }
    int turns() const { return NumberOfLinksDone(); }

    /// The name of the passage left last; empty in the first.
    std::string previous() const;

    /// Milliseconds in the current passage.
    int time() const;

    /// The visits, this one included, to the least visited of the passages; without names, to this passage.
    StoryVar visited(const auto&... names) const { return leastVisits({std::string(names)...}); }

    /// The same for passages that carry a tag; 0 without tags.
    StoryVar visitedTag(const auto&... tagNames) const { return leastTagVisits({std::string(tagNames)...}); }

    /// A parameter of the passage embedded last; empty when it has none at `index`.
    StoryVar parameter(int index) const;

    // Arrays and objects: sugar_collections.cpp. A first argument of another type throws `VarTypeException`,
    // an index outside the array `std::out_of_range`.

    static StoryVar array(const auto&... values) { return makeArray({StoryVar(values)...}); }
    static StoryVar arrayGet(const StoryVar& arr, int index);
    static StoryVar arraySet(const StoryVar& arr, int index, StoryVar value);
    static int arrayLength(const StoryVar& arr);
    static int arrayIndexOf(const StoryVar& arr, const StoryVar& value);
    static void arrayAdd(const StoryVar& arr, StoryVar value);
    static void arrayInsert(const StoryVar& arr, int index, StoryVar value);
    static int arrayCount(const StoryVar& arr, const StoryVar& value, int position = 0);
    static bool arrayContains(const StoryVar& arr, const StoryVar& value, int position = 0) {
        return arrayCount(arr, value, position) > 0;
    }

    /// Returns the removed elements in their former order.
    static StoryVar arrayDelete(const StoryVar& arr, const auto&... values) {
        return deleteValues(arr, {StoryVar(values)...});
    }

    /// Removes from the highest index down, and returns the elements in that order.
    static StoryVar arrayDeleteAt(const StoryVar& arr, std::same_as<int> auto... indices) {
        return deleteIndices(arr, {indices...});
    }

    /// A lone array among the values stands for its elements.
    static bool arrayContainsAll(const StoryVar& arr, const auto&... values) {
        return containsAll(arr, {StoryVar(values)...});
    }
    static bool arrayContainsAny(const StoryVar& arr, const auto&... values) {
        return containsAny(arr, {StoryVar(values)...});
    }

    /// An object of name, value, name, value...
    static StoryVar obj(const auto&... values) { return makeObject({StoryVar(values)...}); }
    static StoryVar objGet(const StoryVar& obj, const std::string& key);
    static void objSet(const StoryVar& obj, const std::string& key, StoryVar value);
    static void objDelete(const StoryVar& obj, const std::string& key);
    static int objLength(const StoryVar& obj);
    static bool objContains(const StoryVar& obj, const std::string& key);

private:
    using Values = std::vector<StoryVar>;

    StoryThread framed(ThreadFunction mainThread, bool first) const;
    StoryThread embedIfPresent(std::string_view name) const;
    int leastVisits(std::vector<std::string> names) const;
    int leastTagVisits(const std::vector<std::string>& tagNames) const;

    static StoryVar pickOne(const Values& values);
    static StoryVar makeArray(Values values);
    static StoryVar makeObject(const Values& values);
    static StoryVar deleteValues(const StoryVar& arr, const Values& values);
    static StoryVar deleteIndices(const StoryVar& arr, std::vector<int> indices);
    static bool containsAll(const StoryVar& arr, const Values& values);
    static bool containsAny(const StoryVar& arr, const Values& values);
};

}  // namespace Vantle::StoryFormats::Sugar
