#pragma once

#include <concepts>
#include <stdexcept>
#include <typeindex>

#include "runtime/core/story.h"

namespace Vantle {

/// The base of a macro library: operations that bodies call and that read their story.
class RuntimeMacros {
public:
    Vantle::Story* Story;

protected:
    explicit RuntimeMacros(Vantle::Story& story) : Story(&story) {}
};

/// Declares which story class a macro library serves. It is for tools; play never reads it.
class MacroLibraryAttribute {
public:
    template <class StoryClass>
    static MacroLibraryAttribute For() {
        if (!std::derived_from<StoryClass, Story>) {
            throw std::invalid_argument("MacroLibary attribute requires a type deriving from Story.");
        }
        return MacroLibraryAttribute(typeid(StoryClass));
    }

    std::type_index StoryType() const { return _storyType; }

private:
    explicit MacroLibraryAttribute(std::type_index storyType) : _storyType(storyType) {}

    std::type_index _storyType;
};

/// Declares that a method of a library is a macro. It is for tools as well.
template <auto Method>
struct RuntimeMacroAttribute {};

}  // namespace Vantle
