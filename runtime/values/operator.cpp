/*
 * Looks up an operator's name by its numeric value, so the table must list the names in exactly
 * the order of the enum.
 */
#include "runtime/values/operator.h"

#include <array>

namespace Vantle {

std::string_view NameOf(Operator op) {
    static constexpr std::array kNames{
        "Equals",    "GreaterThan",      "GreaterThanOrEquals",
        "LessThan",  "LessThanOrEquals", "Contains",
        "Add",       "Subtract",         "Multiply",
        "Divide",    "Modulo",           "Increment",
        "Decrement", "LogicalAnd",       "LogicalOr",
    };
    return kNames.at(static_cast<std::size_t>(op));
}

}  // namespace Vantle
