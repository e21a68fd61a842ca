#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/values/standard_services.h"
#include "runtime/values/var_type.h"

namespace Vantle::StoryFormats::Harlowe {

/// The format's texts, which follow the standard rules.
class HarloweStringService : public StringService {};

/// A value that holds others.
class HarloweCollection : public VarType {
public:
    static constexpr std::string_view kTypeName = "Vantle.StoryFormats.Harlowe.HarloweCollection";

    /// A duplicate of each value held.
    virtual std::vector<StoryVar> GetValues() const = 0;
};

/// A list of values. `+` joins two arrays, and `-` keeps what only the first holds.
class HarloweArray : public HarloweCollection {
public:
    static constexpr std::string_view kTypeName = "Vantle.StoryFormats.Harlowe.HarloweArray";

    std::vector<StoryVar> Values;

    /// Holds duplicates of `values`, with each spread among them replaced by what it spreads.
    explicit HarloweArray(const std::vector<StoryVar>& values = {});

    bool Contains(const StoryVar& value) const;

    /// The texts of the elements, joined by commas.
    std::string ToString() const;

    std::vector<StoryVar> GetValues() const override;
    const TypeInfo& GetType() const override { return TypeOf<HarloweArray>(); }
    std::optional<bool> Compare(Operator op, const StoryVar& b) const override;
    std::optional<StoryVar> Combine(Operator op, const StoryVar& b) const override;
    std::optional<StoryVar> ConvertTo(const TypeInfo& target, bool strict) const override;
    std::shared_ptr<IVarType> Duplicate() const override;
};

/// A value that only tells a macro what to do. Any other use throws `NotSupportedException`.
class HarloweMarker : public VarType {
public:
    std::optional<bool> Compare(Operator, const StoryVar&) const final { refuse(); }
    std::optional<StoryVar> Combine(Operator, const StoryVar&) const final { refuse(); }
    std::optional<StoryVar> ConvertTo(const TypeInfo&, bool) const final { refuse(); }

private:
    [[noreturn]] void refuse() const;
};

/// Stands for all the values of a collection in an array that is being built.
class HarloweSpread : public HarloweMarker {
public:
    static constexpr std::string_view kTypeName = "Vantle.StoryFormats.Harlowe.HarloweSpread";

    std::shared_ptr<HarloweCollection> Target;

    /// Throws `VarTypeException` unless `value` is a collection.
    explicit HarloweSpread(const StoryVar& value);

    /// Duplicates of `values`, with each spread replaced by what it spreads.
    static std::vector<StoryVar> Flatten(const std::vector<StoryVar>& values);

    const TypeInfo& GetType() const override { return TypeOf<HarloweSpread>(); }
    std::shared_ptr<IVarType> Duplicate() const override { return std::make_shared<HarloweSpread>(*this); }
};

/// Stands for every hook of one name.
class HarloweHookRef : public HarloweMarker {
public:
    static constexpr std::string_view kTypeName = "Vantle.StoryFormats.Harlowe.HarloweHookRef";

    std::string HookName;

    explicit HarloweHookRef(const StoryVar& hookName) : HookName(hookName.ConvertValueTo<std::string>()) {}

    const TypeInfo& GetType() const override { return TypeOf<HarloweHookRef>(); }
    std::shared_ptr<IVarType> Duplicate() const override { return std::make_shared<HarloweHookRef>(*this); }
};

}  // namespace Vantle::StoryFormats::Harlowe
