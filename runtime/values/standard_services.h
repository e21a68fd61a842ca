#pragma once

#include "runtime/values/var_type_service.h"

namespace Vantle {

/// Booleans: logic of their own, arithmetic and order as 0.0 and 1.0.
class BoolService : public VarTypeService<bool> {
public:
    std::optional<bool> CompareValue(Operator op, const Operand& a, const StoryVar& b) const override;
    std::optional<StoryVar> CombineValue(Operator op, const Operand& a, const StoryVar& b) const override;
    std::optional<StoryVar> ConvertValueTo(const Operand& a, const TypeInfo& target,
                                           bool strict) const override;
};

/// Integers: reckoned as doubles, and integers again when the result is whole.
class IntService : public VarTypeService<int> {
public:
    std::optional<bool> CompareValue(Operator op, const Operand& a, const StoryVar& b) const override;
    std::optional<StoryVar> CombineValue(Operator op, const Operand& a, const StoryVar& b) const override;
    std::optional<StoryVar> ConvertValueTo(const Operand& a, const TypeInfo& target,
                                           bool strict) const override;
};

/// Doubles: the arithmetic and order on which the other services fall back.
class DoubleService : public VarTypeService<double> {
public:
    std::optional<bool> CompareValue(Operator op, const Operand& a, const StoryVar& b) const override;
    std::optional<StoryVar> CombineValue(Operator op, const Operand& a, const StoryVar& b) const override;
    std::optional<StoryVar> ConvertValueTo(const Operand& a, const TypeInfo& target,
                                           bool strict) const override;
};

/// Texts: numbers where they read as numbers, except that two texts always add by joining.
class StringService : public VarTypeService<std::string> {
public:
    std::optional<bool> CompareValue(Operator op, const Operand& a, const StoryVar& b) const override;
    std::optional<StoryVar> CombineValue(Operator op, const Operand& a, const StoryVar& b) const override;
    std::optional<StoryVar> ConvertValueTo(const Operand& a, const TypeInfo& target,
                                           bool strict) const override;
};

/// Registers a new service of each class above, replacing whatever served before.
void RegisterStandardServices();

}  // namespace Vantle
