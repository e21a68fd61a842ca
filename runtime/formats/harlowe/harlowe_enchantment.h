#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/outputs.h"

namespace Vantle::StoryFormats::Harlowe {

/// A hook is a style group that has its name under this key.
inline constexpr std::string_view kHookKey = "hook";

enum class HarloweEnchantCommand : std::int32_t { None, Replace, Append, Prepend };
enum class HarloweEnchantReferenceType : std::int32_t { Text, Hook, Other };

/// One planned change to outputs that have already been sent.
struct HarloweEnchantment {
    HarloweEnchantReferenceType ReferenceType;
    HarloweEnchantCommand Command;
    std::vector<OutputPtr> Affected{};  ///< The hook's content, or the one text that holds the words.
    StyleGroupPtr HookGroup{};          ///< Of a hook.
    std::string Text{};                 ///< Of a text: the words searched for, literally.

    /// One enchantment for each hook that `reference` names or, if it names none, each text that contains it.
    static std::vector<HarloweEnchantment> Plan(const std::vector<OutputPtr>& outputs,
                                                const StoryVar& reference, HarloweEnchantCommand command);

    /// Where the new outputs go, as the list stands now.
    int InsertPosition() const;

    std::string ToString() const;
};

}  // namespace Vantle::StoryFormats::Harlowe
