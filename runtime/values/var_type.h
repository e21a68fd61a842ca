#pragma once

#include <memory>
#include <optional>

#include "runtime/values/story_var.h"

namespace Vantle {

/// An object that brings its own rules to story values. A result of nothing means "I have no rule for that".
class IVarType : public VarObject {
public:
    static constexpr std::string_view kTypeName = "Vantle.IVarType";

    virtual std::optional<bool> Compare(Operator op, const StoryVar& b) const = 0;
    virtual std::optional<StoryVar> Combine(Operator op, const StoryVar& b) const = 0;
    virtual std::optional<StoryVar> ConvertTo(const TypeInfo& target, bool strict) const = 0;
    virtual std::shared_ptr<IVarType> Duplicate() const = 0;
};

/// The base of the values that styles and story formats add.
class VarType : public IVarType {
public:
    static constexpr std::string_view kTypeName = "Vantle.VarType";
};

}  // namespace Vantle
