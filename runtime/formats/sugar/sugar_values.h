#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "runtime/values/story_var.h"

// The format's collections have no rules of their own: every copy of a value shares the one collection.
namespace Vantle::StoryFormats::Sugar {

class SugarArray : public VarObject {
public:
    static constexpr std::string_view kTypeName = "Vantle.StoryFormats.Sugar.SugarArray";

    std::vector<StoryVar> Elements;

    explicit SugarArray(std::vector<StoryVar> elements) : Elements(std::move(elements)) {}
    const TypeInfo& GetType() const override { return TypeOf<SugarArray>(); }
};

class SugarObject : public VarObject {
public:
    static constexpr std::string_view kTypeName = "Vantle.StoryFormats.Sugar.SugarObject";

    std::map<std::string, StoryVar> Entries;

    const TypeInfo& GetType() const override { return TypeOf<SugarObject>(); }
};

}  // namespace Vantle::StoryFormats::Sugar
