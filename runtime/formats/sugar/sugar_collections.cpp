/*
 * Gives stories their functions on arrays and objects, which they pass around as plain values.
 * ElementsOf and EntriesOf reach through a value to the collection behind it, and the functions
 * that add, set or delete change that collection in place, even though they take the value as
 * const. Searches share the predicates EqualTo and HeldBy, so an element is compared the same way
 * in each of them.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "runtime/formats/sugar/sugar_story.h"
#include "runtime/formats/sugar/sugar_values.h"

namespace Vantle::StoryFormats::Sugar {
namespace {

// The value keeps its collection alive, so these references last as long as it does.
std::vector<StoryVar>& ElementsOf(const StoryVar& arr) {
    return arr.ConvertValueTo<SugarArray>()->Elements;
}

std::map<std::string, StoryVar>& EntriesOf(const StoryVar& obj) {
    return obj.ConvertValueTo<SugarObject>()->Entries;
}

/// Tests elements against `value`; the element is the left operand, so its kind decides.
auto EqualTo(const StoryVar& value) {
    // Holds `value` by reference, so the predicate must be used up while the argument still
    // exists.
    return [&value](const StoryVar& element) { return element == value; };
}

auto HeldBy(const std::vector<StoryVar>& elements) {
    return [&elements](const StoryVar& value) { return std::ranges::any_of(elements, EqualTo(value)); };
}

}  // namespace

StoryVar SugarStory::makeArray(Values values) {
    return std::make_shared<SugarArray>(std::move(values));
}

StoryVar SugarStory::arrayGet(const StoryVar& arr, int index) {
    // `at` throws for an index past the end, and for a negative one too, since -1 turns into a
    // huge unsigned number.
    return ElementsOf(arr).at(index);
}

StoryVar SugarStory::arraySet(const StoryVar& arr, int index, StoryVar value) {
    // Replaces an existing element only; an index equal to the length throws instead of making the
    // array longer.
    return ElementsOf(arr).at(index) = std::move(value);
}

int SugarStory::arrayLength(const StoryVar& arr) {
    return static_cast<int>(ElementsOf(arr).size());
}

int SugarStory::arrayIndexOf(const StoryVar& arr, const StoryVar& value) {
    const Values& elements = ElementsOf(arr);
    // The first match counts, and -1 stands for none.
    const auto found = std::ranges::find_if(elements, EqualTo(value));
    return found == elements.end() ? -1 : static_cast<int>(found - elements.begin());
}

void SugarStory::arrayAdd(const StoryVar& arr, StoryVar value) {
    ElementsOf(arr).push_back(std::move(value));
}

void SugarStory::arrayInsert(const StoryVar& arr, int index, StoryVar value) {
    Values& elements = ElementsOf(arr);
    // The length itself is allowed and appends: three elements accept 0 to 3. The check must come
    // first, because an iterator moved outside the array is undefined behaviour.
    if (index < 0 || index > std::ssize(elements)) {
        throw std::out_of_range("The array has no position " + std::to_string(index) + ".");
    }
    elements.insert(elements.begin() + index, std::move(value));
}

int SugarStory::arrayCount(const StoryVar& arr, const StoryVar& value, int position) {
    const Values& elements = ElementsOf(arr);
    // Counting starts at `position`. In 1, 2, 1 the value 1 is counted twice from 0 or below, once
    // from 1, and not at all from 9.
    const auto first = elements.begin() + std::clamp(position, 0, static_cast<int>(elements.size()));
    return static_cast<int>(std::count_if(first, elements.end(), EqualTo(value)));
}

StoryVar SugarStory::deleteValues(const StoryVar& arr, const Values& values) {
    Values& elements = ElementsOf(arr);
    Values kept;
    Values removed;
    // Takes out every occurrence and keeps the order of both parts: deleting 1 from 1, 2, 1, 3
    // leaves 2, 3 and returns 1, 1.
    for (const StoryVar& element : elements) {
        const bool listed =
            std::ranges::any_of(values, [&](const StoryVar& value) { return element == value; });
        (listed ? removed : kept).push_back(element);
    }
    // Assigned only after the loop, which reads from `elements`.
    elements = std::move(kept);
    return makeArray(std::move(removed));
}

StoryVar SugarStory::deleteIndices(const StoryVar& arr, std::vector<int> indices) {
    Values& elements = ElementsOf(arr);
    Values removed;
    // From the highest down, so that an erasure does not shift the elements still to be taken.
    // Deleting 0 and 2 from a, b, c, d takes c, then a, leaves b, d and returns c, a.
    std::ranges::sort(indices, std::greater());
    for (const int index : indices) {
        removed.push_back(elements.at(index));
        elements.erase(elements.begin() + index);
    }
    return makeArray(std::move(removed));
}

bool SugarStory::containsAll(const StoryVar& arr, const Values& values) {
    // A single array stands for its elements, so passing the array 1, 2 asks for 1 and for 2. With
    // nothing to look for the answer is true.
    const SugarArray* loneArray = values.size() == 1 ? values.front().As<SugarArray>() : nullptr;
    return std::ranges::all_of(loneArray ? loneArray->Elements : values, HeldBy(ElementsOf(arr)));
}

bool SugarStory::containsAny(const StoryVar& arr, const Values& values) {
    return std::ranges::any_of(values, HeldBy(ElementsOf(arr)));
}

StoryVar SugarStory::makeObject(const Values& values) {
    if (values.size() % 2 != 0) {
        throw VarTypeException("To create an object you must pass an even number of parameters.");
    }
    auto object = std::make_shared<SugarObject>();
    for (std::size_t i = 0; i < values.size(); i += 2) {
        const std::optional<std::string> name = StoryVar::TryConvertTo<std::string>(values[i]);
        // An empty value is refused as a name even if it converts to a string.
        if (!name || values[i].IsEmpty()) {
            throw VarTypeException(
                "To create an object, every odd parameter (an entry name) must be a string.");
        }
        // A repeated name keeps its last value: "a", 1, "a", 2 gives one entry, 2.
        object->Entries[*name] = values[i + 1];
    }
    return object;
}

StoryVar SugarStory::objGet(const StoryVar& obj, const std::string& key) {
    // A missing key gives an empty value and, unlike `[]` on the map, adds no entry.
    return objContains(obj, key) ? EntriesOf(obj).at(key) : StoryVar();
}

void SugarStory::objSet(const StoryVar& obj, const std::string& key, StoryVar value) {
    // Adds the entry if the key is new and overwrites it otherwise.
    EntriesOf(obj)[key] = std::move(value);
}

void SugarStory::objDelete(const StoryVar& obj, const std::string& key) {
    // A key that has no entry is no error; nothing is erased then.
    EntriesOf(obj).erase(key);
}

int SugarStory::objLength(const StoryVar& obj) {
    return static_cast<int>(EntriesOf(obj).size());
}

bool SugarStory::objContains(const StoryVar& obj, const std::string& key) {
    return EntriesOf(obj).contains(key);
}

}  // namespace Vantle::StoryFormats::Sugar
