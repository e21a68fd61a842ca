#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <variant>

#include "runtime/values/exceptions.h"
#include "runtime/values/operator.h"

namespace Vantle {

class IVarTypeService;
class StoryVar;
template <class T>
class VarTypeService;

/// What a story value holds; in the order of the alternatives of `StoryVar::Value`.
enum class VarKind { Empty, Boolean, Integer, Double, String, Object };

/// The type of a value, or the target of a conversion. There is one for each type: see `TypeOf`.
struct TypeInfo {
    VarKind Kind;
    std::string_view FullName;
    bool (*Includes)(const StoryVar& value);  ///< Whether a value is of this type or of one derived from it.

    std::string_view Name() const { return FullName.substr(FullName.rfind('.') + 1); }
};

/// The base of every object that story values share by reference. Each class names itself in `kTypeName`.
class VarObject {
public:
    static constexpr std::string_view kTypeName = "System.Object";

    virtual ~VarObject() = default;
    virtual const TypeInfo& GetType() const = 0;
};

/// What a conversion to `T` gives: the built-in kinds by value, objects by reference.
template <class T>
using Converted = std::conditional_t<std::derived_from<T, VarObject>, std::shared_ptr<T>, T>;

/// One dynamically typed story value. The left operand decides what an operator means: a built-in kind
/// through its registered service, a format value by itself. Copies share an object; `Duplicate` does not.
class StoryVar {
public:
    /// Refuses conversions between numbers and texts.
    static inline bool StrictMode = false;

    std::variant<std::monostate, bool, int, double, std::string, std::shared_ptr<VarObject>> Value;

    StoryVar() = default;
    template <std::same_as<bool> Bool>  // A plain `bool` would swallow pointers too.
    StoryVar(Bool value) : Value(value) {}
    StoryVar(int value) : Value(value) {}
    StoryVar(double value) : Value(value) {}
    StoryVar(std::string value) : Value(std::move(value)) {}
    StoryVar(std::string_view value) : Value(std::in_place_type<std::string>, value) {}
    StoryVar(const char* value) : StoryVar(std::string_view(value)) {}
    template <std::derived_from<VarObject> Object>
    StoryVar(std::shared_ptr<Object> value) {
        if (value) {
            Value.emplace<std::shared_ptr<VarObject>>(std::move(value));
        }
    }

    VarKind Kind() const { return static_cast<VarKind>(Value.index()); }
    bool IsEmpty() const { return Kind() == VarKind::Empty; }

    /// The type of the value; null when it is empty.
    const TypeInfo* InnerType() const;

    /// The short name of the value's type, or "null".
    std::string TypeName() const;

    /// The value if it is a `T` as it stands, else null. Nothing is converted.
    template <class T>
    const T* As() const;

    /// The value, which must be a `T` as it stands. Throws `std::bad_cast` otherwise.
    template <class T>
    Converted<T> Cast() const;

    template <class T>
    Converted<T> ConvertValueTo() const {
        return ConvertTo<T>(*this);
    }

    StoryVar Duplicate() const;
    bool Contains(const StoryVar& value) const { return Compare(Operator::Contains, *this, value); }
    bool Equals(const StoryVar& other) const { return Compare(Operator::Equals, *this, other); }
    std::int32_t GetHashCode() const;

    /// The value as text; empty when it has no text form.
    std::string ToString() const;

    explicit operator bool() const;
    operator std::string() const;

    friend bool operator==(const StoryVar& a, const StoryVar& b) { return a.Equals(b); }
    friend bool operator>(const StoryVar& a, const StoryVar& b) {
        return Compare(Operator::GreaterThan, a, b);
    }
    friend bool operator>=(const StoryVar& a, const StoryVar& b) {
        return Compare(Operator::GreaterThanOrEquals, a, b);
    }
    friend bool operator<(const StoryVar& a, const StoryVar& b) { return Compare(Operator::LessThan, a, b); }
    friend bool operator<=(const StoryVar& a, const StoryVar& b) {
        return Compare(Operator::LessThanOrEquals, a, b);
    }
    friend StoryVar operator+(const StoryVar& a, const StoryVar& b) { return Combine(Operator::Add, a, b); }
    friend StoryVar operator-(const StoryVar& a, const StoryVar& b) {
        return Combine(Operator::Subtract, a, b);
    }
    friend StoryVar operator&(const StoryVar& a, const StoryVar& b) {
        return Combine(Operator::LogicalAnd, a, b);
    }
    friend StoryVar operator|(const StoryVar& a, const StoryVar& b) {
        return Combine(Operator::LogicalOr, a, b);
    }
    StoryVar& operator+=(const StoryVar& other) { return *this = *this + other; }
    StoryVar& operator-=(const StoryVar& other) { return *this = *this - other; }

    /// False when no rule covers the pair; true, whatever the operator, when both are empty.
    static bool Compare(Operator op, const StoryVar& left, const StoryVar& right);

    static std::optional<StoryVar> TryCombine(Operator op, const StoryVar& left, const StoryVar& right);

    /// Throws `VarTypeException` when no rule covers the pair.
    static StoryVar Combine(Operator op, const StoryVar& left, const StoryVar& right);

    static std::optional<StoryVar> TryConvertTo(const StoryVar& value, const TypeInfo& target,
                                                bool strict = StrictMode);

    template <class T>
    static std::optional<Converted<T>> TryConvertTo(const StoryVar& value, bool strict = StrictMode);

    /// Throws `VarTypeException` when the value has no such form. An empty value gives a built-in kind's
    /// default.
    template <class T>
    static Converted<T> ConvertTo(const StoryVar& value, bool strict = StrictMode);

    /// The service registered for `kind`, or null.
    static const IVarTypeService* GetTypeService(VarKind kind);

    /// Throws `StoryException` when none is registered. Defined in var_type_service.h, like the next.
    template <class T>
    static const VarTypeService<T>& GetTypeService();

    /// Replaces the service for `T` in every story of the process.
    template <class T>
    static void RegisterTypeService(std::unique_ptr<VarTypeService<T>> service);

private:
    VarObject* object() const;
    static const IVarTypeService& requireService(const TypeInfo& type);
    static void registerService(VarKind kind, std::unique_ptr<IVarTypeService> service);
    [[noreturn]] static void failConversion(const StoryVar& value, const TypeInfo& target);
};

/// The type `T`: `bool`, `int`, `double`, `std::string`, a class of objects, or `StoryVar` for any value.
template <class T>
const TypeInfo& TypeOf() {
    static constexpr TypeInfo kType = []() -> TypeInfo {
        const auto includes = [](const StoryVar& value) { return value.As<T>() != nullptr; };
        if constexpr (std::same_as<T, bool>) {
            return {VarKind::Boolean, "System.Boolean", includes};
        } else if constexpr (std::same_as<T, int>) {
            return {VarKind::Integer, "System.Int32", includes};
        } else if constexpr (std::same_as<T, double>) {
            return {VarKind::Double, "System.Double", includes};
        } else if constexpr (std::same_as<T, std::string>) {
            return {VarKind::String, "System.String", includes};
        } else if constexpr (std::same_as<T, StoryVar>) {
            return {VarKind::Object, VarObject::kTypeName, includes};
        } else {
            return {VarKind::Object, T::kTypeName, includes};
        }
    }();
    return kType;
}

template <class T>
const T* StoryVar::As() const {
    if constexpr (std::same_as<T, StoryVar>) {
        return IsEmpty() ? nullptr : this;
    } else if constexpr (std::derived_from<T, VarObject>) {
        return dynamic_cast<const T*>(object());
    } else {
        return std::get_if<T>(&Value);
    }
}

template <class T>
Converted<T> StoryVar::Cast() const {
    const T* value = As<T>();
    if (!value) {
        throw std::bad_cast();
    }
    if constexpr (std::derived_from<T, VarObject>) {
        return std::static_pointer_cast<T>(std::get<std::shared_ptr<VarObject>>(Value));
    } else {
        return *value;
    }
}

template <class T>
std::optional<Converted<T>> StoryVar::TryConvertTo(const StoryVar& value, bool strict) {
    const std::optional<StoryVar> converted = TryConvertTo(value, TypeOf<T>(), strict);
    if (!converted) {
        return std::nullopt;
    }
    return converted->IsEmpty() ? Converted<T>() : converted->Cast<T>();
}

template <class T>
Converted<T> StoryVar::ConvertTo(const StoryVar& value, bool strict) {
    std::optional<Converted<T>> converted = TryConvertTo<T>(value, strict);
    if (!converted) {
        failConversion(value, TypeOf<T>());
    }
    return std::move(*converted);
}

}  // namespace Vantle
