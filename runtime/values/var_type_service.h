#pragma once

#include <memory>
#include <optional>
#include <string>

#include "runtime/values/story_var.h"

namespace Vantle {

/// The rules of one built-in kind, which is always the kind of `a`. A result of nothing means "no rule for
/// that".
class IVarTypeService {
public:
    virtual ~IVarTypeService() = default;

    virtual std::optional<bool> Compare(Operator op, const StoryVar& a, const StoryVar& b) const = 0;
    virtual std::optional<StoryVar> Combine(Operator op, const StoryVar& a, const StoryVar& b) const = 0;
    virtual std::optional<StoryVar> ConvertTo(const StoryVar& a, const TypeInfo& target,
                                              bool strict) const = 0;
    virtual std::optional<StoryVar> ConvertFrom(const StoryVar& value, bool strict) const = 0;
    virtual StoryVar Duplicate(const StoryVar& a) const = 0;
};

/// The base of the services: takes the left operand out of its record, so that the rules are written on plain
/// values.
template <class T>
class VarTypeService : public IVarTypeService {
    static constexpr bool kMayBeAbsent = std::same_as<T, std::string>;

public:
    /// The left operand. An empty value stands in for false or zero, but for a text that is absent.
    using Operand = std::conditional_t<kMayBeAbsent, std::optional<T>, T>;

    virtual std::optional<bool> CompareValue(Operator op, const Operand& a, const StoryVar& b) const = 0;
    virtual std::optional<StoryVar> CombineValue(Operator op, const Operand& a, const StoryVar& b) const = 0;
    virtual std::optional<StoryVar> ConvertValueTo(const Operand& a, const TypeInfo& target,
                                                   bool strict) const = 0;

    /// Unless overridden, accepts only the empty value, which gives the kind's default.
    virtual std::optional<Operand> ConvertValueFrom(const StoryVar& value, bool /*strict*/) const {
        return value.IsEmpty() ? std::make_optional<Operand>() : std::nullopt;
    }

    virtual Operand DuplicateValue(const Operand& a) const { return a; }

    /// Converts the service's own operand, which strict mode never forbids.
    template <class Result>
    std::optional<Result> ConvertTo(const Operand& a) const {
        const std::optional<StoryVar> converted = ConvertValueTo(a, TypeOf<Result>(), false);
        return converted ? std::make_optional(converted->Cast<Result>()) : std::nullopt;
    }

    std::optional<bool> Compare(Operator op, const StoryVar& a, const StoryVar& b) const final {
        return CompareValue(op, unwrap(a), b);
    }
    std::optional<StoryVar> Combine(Operator op, const StoryVar& a, const StoryVar& b) const final {
        return CombineValue(op, unwrap(a), b);
    }
    std::optional<StoryVar> ConvertTo(const StoryVar& a, const TypeInfo& target, bool strict) const final {
        return ConvertValueTo(unwrap(a), target, strict);
    }
    std::optional<StoryVar> ConvertFrom(const StoryVar& value, bool strict) const final {
        const std::optional<Operand> converted = ConvertValueFrom(value, strict);
        return converted ? std::make_optional(wrap(*converted)) : std::nullopt;
    }
    StoryVar Duplicate(const StoryVar& a) const final { return wrap(DuplicateValue(unwrap(a))); }

protected:
    static StoryVar wrap(const Operand& a) {
        if constexpr (kMayBeAbsent) {
            return a ? StoryVar(*a) : StoryVar();
        } else {
            return a;
        }
    }

private:
    static Operand unwrap(const StoryVar& a) { return kMayBeAbsent && a.IsEmpty() ? Operand() : a.Cast<T>(); }
};

template <class T>
const VarTypeService<T>& StoryVar::GetTypeService() {
    return static_cast<const VarTypeService<T>&>(requireService(TypeOf<T>()));
}

template <class T>
void StoryVar::RegisterTypeService(std::unique_ptr<VarTypeService<T>> service) {
    static_assert(!std::derived_from<T, VarObject>,
                  "An object brings its own rules: derive it from VarType.");
    registerService(TypeOf<T>().Kind, std::move(service));
}

}  // namespace Vantle
