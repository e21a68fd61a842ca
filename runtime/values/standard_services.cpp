/*
 * Defines how booleans, integers, doubles and texts compare, combine and convert. An empty result
 * means that the operation does not apply to the operands. The left operand's service takes the
 * call, converts the right operand and often passes the work on: arithmetic and order end in the
 * double service, logic in the boolean one. Those two pass operators to each other when combining,
 * and their opposite `IsLogical` tests keep a call from circling between them.
 */
#include "runtime/values/standard_services.h"

#include <cmath>
#include <compare>
#include <limits>
#include <stdexcept>

#include "engine/core/text.h"
#include "runtime/values/culture.h"

namespace Vantle {
namespace {

/// An integer's result counts as whole when it is so to five decimal places.
constexpr double kWholeNumberScale = 1e5;

// The services reach one another through the registry, so that a replacement serves them too.
const VarTypeService<bool>& Booleans() {
    return StoryVar::GetTypeService<bool>();
}

const VarTypeService<double>& Doubles() {
    return StoryVar::GetTypeService<double>();
}

bool IsLogical(Operator op) {
    return op == Operator::LogicalAnd || op == Operator::LogicalOr;
}

/// Whether two values in the given order satisfy `op`; nothing when `op` is not about order.
std::optional<bool> Satisfies(Operator op, std::partial_ordering order) {
    // NaN compares as unordered, which answers false to all five questions, `Equals` included.
    switch (op) {
        case Operator::Equals:
            return std::is_eq(order);
        case Operator::GreaterThan:
            return std::is_gt(order);
        case Operator::GreaterThanOrEquals:
            return std::is_gteq(order);
        case Operator::LessThan:
            return std::is_lt(order);
        case Operator::LessThanOrEquals:
            return std::is_lteq(order);
        default:
            return std::nullopt;
    }
}

// Division by zero is not trapped: 1 / 0 gives infinity, which stays a double here but makes
// `IntegerIfWhole` throw. The remainder takes the sign of `a`, so -7 modulo 3 is -1.
std::optional<double> Reckon(Operator op, double a, double b) {
    switch (op) {
        case Operator::Add:
            return a + b;
        case Operator::Subtract:
            return a - b;
        case Operator::Multiply:
            return a * b;
        case Operator::Divide:
            return a / b;
        case Operator::Modulo:
            return std::fmod(a, b);
        default:
            return std::nullopt;
    }
}

/// The nearest integer, halves to the even one; nothing when it does not fit.
std::optional<int> RoundToInteger(double number) {
    const double rounded = std::nearbyint(number);
    // The range is tested after rounding and before the cast, which would be undefined outside it.
    // NaN fails both comparisons and gives nothing. 2.5 becomes 2, and 3.5 becomes 4.
    if (rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max()) {
        return static_cast<int>(rounded);
    }
    return std::nullopt;
}

StoryVar IntegerIfWhole(double number) {
    const double fraction = number - std::nearbyint(number);
    // For 3.5 the scaled fraction is -50000, so the number stays a double; for 2.000001 it is
    // about 0.1, which rounds to 0, and the result is 2. Infinity is exempt because its fraction
    // is NaN, which would pass for a fraction and miss the exception below.
    if (!std::isinf(number) && std::nearbyint(fraction * kWholeNumberScale) != 0) {
        return number;
    }
    if (const std::optional<int> whole = RoundToInteger(number)) {
        return *whole;
    }
    throw std::overflow_error("The result is too large for a 32-bit integer.");
}

/// Integers convert by the rules of doubles, which hold each of them exactly.
std::optional<StoryVar> ConvertNumber(double number, const TypeInfo& target, bool strict) {
    switch (target.Kind) {
        case VarKind::Boolean:
            // NaN differs from 0 and so converts to true.
            return number != 0;
        case VarKind::Integer:
            return RoundToInteger(number);
        case VarKind::Double:
            return number;
        case VarKind::String:
            // Strict conversion bars only the step from number to text; numbers still turn into
            // one another, with 2.7 becoming the integer 3.
            return strict ? std::nullopt : std::make_optional(Culture::FormatDouble(number));
        default:
            return std::nullopt;
    }
}

std::optional<bool> CompareTexts(Operator op, const std::string& a, const StoryVar& b) {
    if (b.IsEmpty()) {
        // An absent text sorts before every other, and no text contains it.
        return Satisfies(op, std::partial_ordering::greater);
    }
    const std::optional<std::string> other = StoryVar::TryConvertTo<std::string>(b);
    if (!other) {
        return std::nullopt;
    }
    // The search is by exact bytes, so case matters here.
    if (op == Operator::Contains) {
        return a.find(*other) != std::string::npos;
    }
    return Satisfies(op, Culture::CompareText(a, *other));
}

}  // namespace

std::optional<bool> BoolService::CompareValue(Operator op, const Operand& a, const StoryVar& b) const {
    // Equality converts the other value to a boolean, so true equals 5. The remaining operators
    // treat the boolean as a number, and true is then less than 5.
    if (op != Operator::Equals) {
        return Doubles().CompareValue(op, ConvertTo<double>(a).value(), b);
    }
    const std::optional<bool> other = StoryVar::TryConvertTo<bool>(b);
    return other ? std::make_optional(a == *other) : std::nullopt;
}

std::optional<StoryVar> BoolService::CombineValue(Operator op, const Operand& a, const StoryVar& b) const {
    if (!IsLogical(op)) {
        return Doubles().CombineValue(op, ConvertTo<double>(a).value(), b);
    }
    const std::optional<bool> other = StoryVar::TryConvertTo<bool>(b);
    // The right side must convert even when the left one settles the result: false and an
    // unconvertible value give nothing, not false.
    if (!other) {
        return std::nullopt;
    }
    return op == Operator::LogicalAnd ? a && *other : a || *other;
}

std::optional<StoryVar> BoolService::ConvertValueTo(const Operand& a, const TypeInfo& target,
                                                    bool strict) const {
    // Handled before the numeric rules, which would write "1" or "0" and refuse text altogether
    // when strict.
    if (target.Kind == VarKind::String) {
        return a ? "true" : "false";
    }
    return ConvertNumber(a ? 1 : 0, target, strict);
}

std::optional<bool> IntService::CompareValue(Operator op, const Operand& a, const StoryVar& b) const {
    return Doubles().CompareValue(op, ConvertTo<double>(a).value(), b);
}

std::optional<StoryVar> IntService::CombineValue(Operator op, const Operand& a, const StoryVar& b) const {
    if (IsLogical(op)) {
        return Booleans().CombineValue(op, ConvertTo<bool>(a).value(), b);
    }
    const std::optional<StoryVar> result = Doubles().CombineValue(op, ConvertTo<double>(a).value(), b);
    // The value of the result decides its type, not the types of the operands: 6 / 2 gives the
    // integer 3 and 1 + 2.0 also an integer, while 7 / 2 gives the double 3.5.
    return result ? std::make_optional(IntegerIfWhole(result->Cast<double>())) : std::nullopt;
}

std::optional<StoryVar> IntService::ConvertValueTo(const Operand& a, const TypeInfo& target,
                                                   bool strict) const {
    return ConvertNumber(a, target, strict);
}

std::optional<bool> DoubleService::CompareValue(Operator op, const Operand& a, const StoryVar& b) const {
    const std::optional<double> other = StoryVar::TryConvertTo<double>(b);
    // The comparison is exact, with no tolerance: 0.1 + 0.2 does not equal 0.3.
    return other ? Satisfies(op, a <=> *other) : std::nullopt;
}

std::optional<StoryVar> DoubleService::CombineValue(Operator op, const Operand& a, const StoryVar& b) const {
    if (IsLogical(op)) {
        return Booleans().CombineValue(op, ConvertTo<bool>(a).value(), b);
    }
    const std::optional<double> other = StoryVar::TryConvertTo<double>(b);
    return other ? Reckon(op, a, *other) : std::nullopt;
}

std::optional<StoryVar> DoubleService::ConvertValueTo(const Operand& a, const TypeInfo& target,
                                                      bool strict) const {
    return ConvertNumber(a, target, strict);
}

std::optional<bool> StringService::CompareValue(Operator op, const Operand& a, const StoryVar& b) const {
    if (IsLogical(op)) {
        return Booleans().CompareValue(op, ConvertTo<bool>(a).value(), b);
    }
    // Numbers are tried first, so "10" is greater than 9 although it would sort before it as text.
    // The text comparison takes over when either side is no number, and also for `Contains`, to
    // which the double service has no answer.
    if (const std::optional<double> number = ConvertTo<double>(a)) {
        if (const std::optional<bool> answer = Doubles().CompareValue(op, *number, b)) {
            return answer;
        }
    }
    // An absent text on the left has no answer, not even to `Equals`.
    return a ? CompareTexts(op, *a, b) : std::nullopt;
}

std::optional<StoryVar> StringService::CombineValue(Operator op, const Operand& a, const StoryVar& b) const {
    if (IsLogical(op)) {
        return Booleans().CombineValue(op, ConvertTo<bool>(a).value(), b);
    }
    // This comes before the numeric attempt, so "2" + "3" is "23", while "2" + 3 is 5. An absent
    // left text joins as an empty one.
    if (const auto* other = b.As<std::string>(); other && op == Operator::Add) {
        return a.value_or("") + *other;
    }
    const std::optional<double> number = ConvertTo<double>(a);
    return number ? Doubles().CombineValue(op, *number, b) : std::nullopt;
}

std::optional<StoryVar> StringService::ConvertValueTo(const Operand& a, const TypeInfo& target,
                                                      bool strict) const {
    const bool mayParse = a && !strict;
    switch (target.Kind) {
        case VarKind::Boolean:
            // Only the presence of a text counts, not what it says: "false" converts to true.
            return a.has_value();
        case VarKind::Integer:
            return mayParse ? engine::ParseInt(*a) : std::nullopt;
        case VarKind::Double:
            return mayParse ? Culture::ParseDouble(*a) : std::nullopt;
        case VarKind::String:
            return wrap(a);
        default:
            return std::nullopt;
    }
}

// Must run before these services are used, since they fetch one another from the registry. They do
// so during each call and not on construction, so the order of the four lines is free.
void RegisterStandardServices() {
    StoryVar::RegisterTypeService<bool>(std::make_unique<BoolService>());
    StoryVar::RegisterTypeService<int>(std::make_unique<IntService>());
    StoryVar::RegisterTypeService<double>(std::make_unique<DoubleService>());
    StoryVar::RegisterTypeService<std::string>(std::make_unique<StringService>());
}

}  // namespace Vantle
