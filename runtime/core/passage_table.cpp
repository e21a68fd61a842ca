/*
 * Keeps each passage in a list by registration, an index by name and a shorter list of those with
 * tags, all three sharing the same objects. Add updates them together; Get reads the index, while
 * NamesWithTag scans the tagged list and sorts what it finds.
 */
#include "runtime/core/passage_table.h"

#include <algorithm>

#include "engine/core/text.h"
#include "runtime/values/culture.h"

namespace Vantle {

void PassageTable::Add(std::string name, std::vector<std::string> tags, ThreadFunction mainThread) {
    const PassagePtr passage =
        std::make_shared<StoryPassage>(std::move(name), std::move(tags), std::move(mainThread));
    // The old entry has to go whole, key included, because its key views the name inside the old
    // passage. The extracted node keeps that passage alive while both lists are searched for it.
    if (const auto replaced = _byName.extract(passage->Name)) {
        std::ranges::replace(_inOrder, replaced.mapped(), passage);
        std::erase(_tagged, replaced.mapped());
    } else {
        _inOrder.push_back(passage);
    }
    _byName.emplace(passage->Name, passage);
    if (!passage->Tags.empty()) {
        _tagged.push_back(passage);
    }
}

const PassagePtr& PassageTable::Get(std::string_view name) const {
    const auto entry = _byName.find(name);
    if (entry == _byName.end()) {
        throw StoryException("Passage '" + std::string(name) + "' does not exist.");
    }
    return entry->second;
}

std::vector<std::string> PassageTable::NamesWithTag(std::string_view tag) const {
    const auto matches = [tag](const std::string& carried) {
        return engine::EqualsIgnoringCase(carried, tag);
    };
    std::vector<std::string> names;
    for (const PassagePtr& passage : _tagged) {
        if (std::ranges::any_of(passage->Tags, matches)) {
            names.push_back(passage->Name);
        }
    }
    std::ranges::sort(names,
                      [](const auto& a, const auto& b) { return std::is_lt(Culture::CompareText(a, b)); });
    return names;
}

}  // namespace Vantle
