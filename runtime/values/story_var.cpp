/*
 * Routes each operation on a story value to the rules that own it. The kind of the value, or of
 * the left operand, picks a registered service; without one, an object that is an `IVarType`
 * answers for itself. Rules report a missing answer as nothing, which `Compare` turns into false,
 * `Combine` into an exception, and a conversion into a second try with the target's service. The
 * services sit in one table that the whole process shares.
 */
#include "runtime/values/story_var.h"

#include <array>
#include <functional>

#include "runtime/values/var_type.h"
#include "runtime/values/var_type_service.h"

namespace Vantle {
namespace {

constexpr std::string_view kNoType = "null";

std::unique_ptr<IVarTypeService>& ServiceSlot(VarKind kind) {
    // One slot for each alternative of `Value`, indexed by the number of the kind, so `VarKind`
    // and the variant must keep the same order. Being local to the function, the table is built on
    // first use, even if that comes during static initialization.
    static std::array<std::unique_ptr<IVarTypeService>, std::variant_size_v<decltype(StoryVar::Value)>>
        services;
    return services.at(static_cast<std::size_t>(kind));
}

/// Asks the value itself, or the service of its kind, for another form.
std::optional<StoryVar> ConvertByOwnRules(const StoryVar& value, const TypeInfo& target, bool strict) {
    if (const IVarTypeService* service = StoryVar::GetTypeService(value.Kind())) {
        return service->ConvertTo(value, target, strict);
    }
    const auto* formatValue = value.As<IVarType>();
    return formatValue ? formatValue->ConvertTo(target, strict) : std::nullopt;
}

/// An empty left operand stands in for the default of the right operand's kind.
std::optional<StoryVar> CombineWithDefault(Operator op, const StoryVar& right) {
    const IVarTypeService* service = StoryVar::GetTypeService(right.Kind());
    if (!service) {
        return std::nullopt;
    }
    // With the default `ConvertValueFrom`, empty + 5 becomes 0 + 5 under the integer service,
    // while a text's service sees an absent left operand. Two empty operands stop above, as no
    // service is filed under `Empty`.
    const std::optional<StoryVar> standIn = service->ConvertFrom({}, StoryVar::StrictMode);
    return standIn ? service->Combine(op, *standIn, right) : std::nullopt;
}

}  // namespace

const TypeInfo* StoryVar::InnerType() const {
    switch (Kind()) {
        case VarKind::Boolean:
            return &TypeOf<bool>();
        case VarKind::Integer:
            return &TypeOf<int>();
        case VarKind::Double:
            return &TypeOf<double>();
        case VarKind::String:
            return &TypeOf<std::string>();
        case VarKind::Object:
            // The constructor turns a null pointer into an empty value, so an object kind has an
            // object to ask.
            return &object()->GetType();
        case VarKind::Empty:
            break;
    }
    return nullptr;
}

std::string StoryVar::TypeName() const {
    return std::string(IsEmpty() ? kNoType : InnerType()->Name());
}

StoryVar StoryVar::Duplicate() const {
    if (const auto* formatValue = As<IVarType>()) {
        return formatValue->Duplicate();
    }
    // Booleans and numbers share nothing, so a plain copy is enough and their services are not
    // asked.
    const IVarTypeService* service = Kind() == VarKind::String ? GetTypeService(Kind()) : nullptr;
    return service ? service->Duplicate(*this) : *this;
}

std::int32_t StoryVar::GetHashCode() const {
    if (IsEmpty()) {
        return 0;
    }
    // An object hashes by its address, not its contents. The type's name is mixed in to tell apart
    // values such as 1 and true.
    const std::size_t own = std::visit([]<class T>(const T& value) { return std::hash<T>()(value); }, Value);
    return static_cast<std::int32_t>(own + 31 * std::hash<std::string_view>()(InnerType()->FullName) + 16337);
}

std::string StoryVar::ToString() const {
    // Gives "" where the conversion operator to `std::string` would throw. Strict mode applies to
    // both.
    return TryConvertTo<std::string>(*this).value_or("");
}

StoryVar::operator bool() const {
    return ConvertValueTo<bool>();
}

StoryVar::operator std::string() const {
    return ConvertValueTo<std::string>();
}

bool StoryVar::Compare(Operator op, const StoryVar& left, const StoryVar& right) {
    // No service is asked here: empty against 0 is false for every operator, while 0 against empty
    // is left to the integer service.
    if (left.IsEmpty()) {
        return right.IsEmpty();
    }
    if (const IVarTypeService* service = GetTypeService(left.Kind())) {
        return service->Compare(op, left, right).value_or(false);
    }
    const auto* formatValue = left.As<IVarType>();
    return formatValue != nullptr && formatValue->Compare(op, right).value_or(false);
}

std::optional<StoryVar> StoryVar::TryCombine(Operator op, const StoryVar& left, const StoryVar& right) {
    if (left.IsEmpty()) {
        return CombineWithDefault(op, right);
    }
    if (const IVarTypeService* service = GetTypeService(left.Kind())) {
        return service->Combine(op, left, right);
    }
    const auto* formatValue = left.As<IVarType>();
    return formatValue ? formatValue->Combine(op, right) : std::nullopt;
}

StoryVar StoryVar::Combine(Operator op, const StoryVar& left, const StoryVar& right) {
    if (std::optional<StoryVar> result = TryCombine(op, left, right)) {
        return std::move(*result);
    }
    throw VarTypeException("Cannot combine " + left.TypeName() + " with " + right.TypeName() + " using " +
                           std::string(NameOf(op)));
}

std::optional<StoryVar> StoryVar::TryConvertTo(const StoryVar& value, const TypeInfo& target, bool strict) {
    // A value that already fits comes back as it stands, its object still shared. The value's own
    // rules then go before the target's. An empty value has none, so it reaches `ConvertFrom`,
    // which by default gives 0 for an integer.
    if (target.Includes(value)) {
        return value;
    }
    if (std::optional<StoryVar> converted = ConvertByOwnRules(value, target, strict)) {
        return converted;
    }
    const IVarTypeService* service = GetTypeService(target.Kind);
    return service ? service->ConvertFrom(value, strict) : std::nullopt;
}

const IVarTypeService* StoryVar::GetTypeService(VarKind kind) {
    return ServiceSlot(kind).get();
}

VarObject* StoryVar::object() const {
    const auto* held = std::get_if<std::shared_ptr<VarObject>>(&Value);
    return held ? held->get() : nullptr;
}

const IVarTypeService& StoryVar::requireService(const TypeInfo& type) {
    // `GetTypeService<T>` downcasts the result, which holds because `RegisterTypeService` files a
    // service under the kind of its own `T`.
    if (const IVarTypeService* service = GetTypeService(type.Kind)) {
        return *service;
    }
    throw StoryException("Quillmark is missing a VarTypeService for " + std::string(type.FullName) +
                         ". Did you mess with something you shouldn't have?");
}

void StoryVar::registerService(VarKind kind, std::unique_ptr<IVarTypeService> service) {
    // This destroys the service that held the slot, so a reference taken earlier must not be used
    // afterwards.
    ServiceSlot(kind) = std::move(service);
}

void StoryVar::failConversion(const StoryVar& value, const TypeInfo& target) {
    const std::string_view source = value.IsEmpty() ? kNoType : value.InnerType()->FullName;
    throw VarTypeException("Cannot convert " + std::string(source) + " to " + std::string(target.FullName));
}

}  // namespace Vantle
