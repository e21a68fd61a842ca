#pragma once

#include <cstdint>
#include <string_view>

namespace Vantle {

/// What can be done with two story values: up to `Contains` a comparison, from `Add` on a combination.
enum class Operator : std::int32_t {
    Equals,
    GreaterThan,
    GreaterThanOrEquals,
    LessThan,
    LessThanOrEquals,
    Contains,
    Add,
    Subtract,
    Multiply,
    Divide,
    Modulo,
    Increment,
    Decrement,
    LogicalAnd,
    LogicalOr,
};

std::string_view NameOf(Operator op);

}  // namespace Vantle
