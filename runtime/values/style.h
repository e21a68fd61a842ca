#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/values/var_type.h"

namespace Vantle {

/// What a group of outputs has in common, such as "em" or a hook's name: values by key, in insertion order.
class Style : public VarType {
public:
    using Entry = std::pair<std::string, StoryVar>;

    static constexpr std::string_view kTypeName = "Vantle.Style";
    static constexpr std::string_view EvaluatedValContextOption = "evaluated-expression";

    Style() = default;
    Style(std::string_view key, StoryVar value);

    /// The style of a conditional hook: one entry when the condition holds, none when it does not.
    explicit Style(const StoryVar& booleanExpression);

    /// The value under `key`; empty when there is none.
    StoryVar operator[](std::string_view key) const;

    /// The value under `key`, if any. Throws `std::bad_cast` when it is not a `T`.
    template <class T>
    std::optional<Converted<T>> Get(std::string_view key) const {
        const StoryVar value = (*this)[key];
        return value.IsEmpty() ? std::nullopt : std::make_optional(value.Cast<T>());
    }

    /// Adds an entry or replaces its value.
    void Set(std::string_view key, StoryVar value);

    /// Throws `std::invalid_argument` when the key is taken.
    void Add(std::string_view key, StoryVar value);

    bool Remove(std::string_view key);
    void Clear() { _entries.clear(); }

    bool ContainsKey(std::string_view key) const;
    int Count() const { return static_cast<int>(_entries.size()); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    Style GetCopy() const { return *this; }
    explicit operator bool() const { return !_entries.empty(); }

    /// Both styles in one; `b` wins a key that they share.
    friend Style operator+(Style a, const Style& b);

    const TypeInfo& GetType() const override { return TypeOf<Style>(); }
    std::optional<bool> Compare(Operator, const StoryVar&) const override { return std::nullopt; }
    std::optional<StoryVar> Combine(Operator op, const StoryVar& b) const override;
    std::optional<StoryVar> ConvertTo(const TypeInfo&, bool) const override { return std::nullopt; }
    std::shared_ptr<IVarType> Duplicate() const override;

private:
    std::vector<Entry> _entries;
};

}  // namespace Vantle
