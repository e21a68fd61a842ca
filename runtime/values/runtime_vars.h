#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/values/story_var.h"

namespace Vantle {

class Story;

/// The route by name to a story's variables. The values live in the fields of a subclass, which passages
/// use directly; the set of names is fixed once that subclass is constructed.
class RuntimeVars {
public:
    using Entry = std::pair<std::string, StoryVar>;

    Vantle::Story* Story = nullptr;

    /// A variable that has a value keeps its type when it is assigned by name.
    bool StrictMode = false;

    RuntimeVars(const RuntimeVars&) = delete;
    RuntimeVars& operator=(const RuntimeVars&) = delete;
    virtual ~RuntimeVars() = default;

    int Count() const { return static_cast<int>(accessors.size()); }
    bool ContainsKey(std::string_view varName) const { return find(varName) != nullptr; }
    std::optional<StoryVar> TryGetValue(std::string_view varName) const;

    /// Throws `StoryException` for an unknown name.
    StoryVar GetMember(std::string_view varName) const { return require(varName).Get(); }
    StoryVar operator[](std::string_view varName) const { return GetMember(varName); }

    /// Assigns a duplicate of `value`. Throws `StrictModeException` when it cannot take the variable's type.
    void SetMember(std::string_view varName, const StoryVar& value);

    /// Every variable with its present value, unset ones included, in the order of declaration.
    std::vector<Entry> Entries() const;

    /// Unsets every variable.
    void Reset();

protected:
    struct Accessor {
        std::string Name;
        std::function<StoryVar()> Get;
        std::function<void(StoryVar)> Set;
    };

    RuntimeVars() = default;

    /// Declares a variable. Throws `std::invalid_argument` when the name is taken.
    void VarDef(std::string name, std::function<StoryVar()> getter, std::function<void(StoryVar)> setter);

    /// Declares a variable that is kept in `field`.
    void VarDef(std::string name, StoryVar& field);

    std::vector<Accessor> accessors;

private:
    const Accessor* find(std::string_view varName) const;
    const Accessor& require(std::string_view varName) const;
};

/// The table of a story that has no variables.
class NoVars final : public RuntimeVars {
public:
    NoVars() = default;
};

}  // namespace Vantle
