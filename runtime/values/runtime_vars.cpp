/*
 * Finds variables by name in a list of accessors and reads or writes them through the getter and
 * setter stored there. Lookups go through `find`, or through `require` where an unknown name is an
 * error. The table holds no values itself, so a change made directly to a field shows in the next
 * read.
 */
#include "runtime/values/runtime_vars.h"

#include <algorithm>
#include <stdexcept>

namespace Vantle {

std::optional<StoryVar> RuntimeVars::TryGetValue(std::string_view varName) const {
    const Accessor* variable = find(varName);
    return variable ? std::make_optional(variable->Get()) : std::nullopt;
}

void RuntimeVars::SetMember(std::string_view varName, const StoryVar& value) {
    const Accessor& variable = require(varName);
    const StoryVar current = variable.Get();
    // An unset variable has no type to keep, so even a strict table lets the first value choose
    // it.
    if (!StrictMode || current.IsEmpty()) {
        variable.Set(value.Duplicate());
        return;
    }
    std::optional<StoryVar> converted = StoryVar::TryConvertTo(value.Duplicate(), *current.InnerType());
    // The setter has not run yet, so a refused assignment leaves the old value in place.
    if (!converted) {
        throw StrictModeException("The variable '" + variable.Name +
                                  "' was previously assigned a value of type " + current.TypeName() +
                                  ", and so cannot be assigned a value of type " + value.TypeName() + ".");
    }
    variable.Set(std::move(*converted));
}

std::vector<RuntimeVars::Entry> RuntimeVars::Entries() const {
    std::vector<Entry> entries;
    entries.reserve(accessors.size());
    for (const Accessor& variable : accessors) {
        entries.emplace_back(variable.Name, variable.Get());
    }
    return entries;
}

void RuntimeVars::Reset() {
    for (const Accessor& variable : accessors) {
        // This bypasses the strict check, and afterwards each variable may take a value of a new
        // type.
        variable.Set({});
    }
}

void RuntimeVars::VarDef(std::string name, std::function<StoryVar()> getter,
                         std::function<void(StoryVar)> setter) {
    // `find` returns the first match, so a second variable of the same name could never be
    // reached.
    if (ContainsKey(name)) {
        throw std::invalid_argument("The variable '" + name + "' is already declared.");
    }
    accessors.push_back({std::move(name), std::move(getter), std::move(setter)});
}

void RuntimeVars::VarDef(std::string name, StoryVar& field) {
    // Both functions refer to the field itself, which must therefore live as long as the table. A
    // copied table would still write to the fields of the original.
    VarDef(
        std::move(name), [&field] { return field; }, [&field](StoryVar value) { field = std::move(value); });
}

const RuntimeVars::Accessor* RuntimeVars::find(std::string_view varName) const {
    const auto variable = std::ranges::find(accessors, varName, &Accessor::Name);
    // The pointer leads into the vector, so it holds only until the next declaration.
    return variable == accessors.end() ? nullptr : &*variable;
}

const RuntimeVars::Accessor& RuntimeVars::require(std::string_view varName) const {
    if (const Accessor* variable = find(varName)) {
        return *variable;
    }
    throw StoryException("There is no variable with the name '" + std::string(varName) + "'.");
}

}  // namespace Vantle
