#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/core/outputs.h"

namespace Vantle {

using PassagePtr = std::shared_ptr<const StoryPassage>;

/// A story's passages by their exact names. It iterates in the order of registration.
class PassageTable {
public:
    /// Registers a passage; one of the same name is replaced where it stands.
    void Add(std::string name, std::vector<std::string> tags, ThreadFunction mainThread);
    void Add(std::string name, ThreadFunction mainThread) { Add(std::move(name), {}, std::move(mainThread)); }

    bool ContainsKey(std::string_view name) const { return _byName.contains(name); }

    /// Throws `StoryException` when there is no such passage.
    const PassagePtr& Get(std::string_view name) const;

    /// The names of the passages that carry `tag` in any letter case, in dictionary order.
    std::vector<std::string> NamesWithTag(std::string_view tag) const;

    std::size_t size() const { return _inOrder.size(); }
    auto begin() const { return _inOrder.begin(); }
    auto end() const { return _inOrder.end(); }

private:
    std::vector<PassagePtr> _inOrder;
    std::unordered_map<std::string_view, PassagePtr> _byName;  ///< Each key points into its passage.
    std::vector<PassagePtr> _tagged;  ///< Formats ask for tags at every passage; this spares them the rest.
};

}  // namespace Vantle
