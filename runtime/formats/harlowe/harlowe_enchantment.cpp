/*
 * Finds the sent outputs that a reference means and works out where new ones go. Plan searches by
 * hook name or by literal words, and either search only records what it finds. The story later
 * asks each result for its insert position, before it removes the affected outputs.
 */
#include "runtime/formats/harlowe/harlowe_enchantment.h"

#include <algorithm>
#include <array>

#include "runtime/formats/harlowe/harlowe_values.h"

namespace Vantle::StoryFormats::Harlowe {
namespace {

using Enchantments = std::vector<HarloweEnchantment>;

Enchantments PlanHooks(const std::vector<OutputPtr>& outputs, const std::string& name,
                       HarloweEnchantCommand command) {
    Enchantments found;
    for (auto next = outputs.begin(); next != outputs.end();) {
        const StyleGroupPtr group = As<StyleGroup>(*next++);
        if (!group || group->Style.Get<std::string>(kHookKey) != name) {
            continue;
        }
        // The content is the unbroken run of outputs after the group that belong to it. A hook
        // without content is still planned, with nothing affected.
        const auto contentEnd = std::find_if_not(next, outputs.end(), [&](const OutputPtr& output) {
            return output->BelongsToStyleGroup(*group);
        });
        found.push_back({.ReferenceType = HarloweEnchantReferenceType::Hook,
                         .Command = command,
                         .Affected = {next, contentEnd},
                         .HookGroup = group});
        // Jumping over the content keeps a hook of the same name within it from being planned a
        // second time.
        next = contentEnd;
    }
    return found;
}

Enchantments PlanTexts(const std::vector<OutputPtr>& outputs, const std::string& words,
                       HarloweEnchantCommand command) {
    Enchantments found;
    for (const OutputPtr& output : outputs) {
        // Empty words would be found in every text, so they match none.
        if (output->Kind() == OutputKind::Text && !words.empty() &&
            output->Text.find(words) != std::string::npos) {
            found.push_back({.ReferenceType = HarloweEnchantReferenceType::Text,
                             .Command = command,
                             .Affected = {output},
                             .Text = words});
        }
    }
    return found;
}

}  // namespace

Enchantments HarloweEnchantment::Plan(const std::vector<OutputPtr>& outputs, const StoryVar& reference,
                                      HarloweEnchantCommand command) {
    const auto* hook = reference.As<HarloweHookRef>();
    return hook ? PlanHooks(outputs, hook->HookName, command)
                : PlanTexts(outputs, reference.ToString(), command);
}

int HarloweEnchantment::InsertPosition() const {
    // With the group at 4 and its content at 5 to 7, Append gives 8, while Prepend and Replace
    // give 5. A text has no group, so Affected must hold that text.
    if (Command == HarloweEnchantCommand::Append && !Affected.empty()) {
        return Affected.back()->Index + 1;
    }
    return HookGroup ? HookGroup->Index + 1 : Affected.front()->Index;
}

std::string HarloweEnchantment::ToString() const {
    // In the order of the enum, whose value is the index.
    static constexpr std::array kCommandNames{"None", "Replace", "Append", "Prepend"};
    const std::string subject =
        HookGroup ? "hook(" + HookGroup->Style[kHookKey].ToString() + ")" : '"' + Text + '"';
    return kCommandNames.at(static_cast<std::size_t>(Command)) + (": " + subject);
}

}  // namespace Vantle::StoryFormats::Harlowe
