#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/story.h"
#include "runtime/formats/harlowe/harlowe_enchantment.h"
#include "runtime/formats/harlowe/harlowe_macros.h"

namespace Vantle::StoryFormats::Harlowe {

/// The base of stories in the Harlowe format. It frames each passage with those tagged "startup", "header"
/// and "footer", and adds hooks, and enchantments that rewrite outputs which have already been sent.
class HarloweStory : public Story {
public:
    /// Also plays the passages tagged "debug-startup", "debug-header" and "debug-footer".
    bool DebugMode = false;

    HarloweRuntimeMacros macros1{*this};

    ~HarloweStory() override;

    static StoryVar hookRef(const StoryVar& hookName);

    /// Plays `fragment` at each hook or text that `reference` matches among the outputs sent so far.
    std::shared_ptr<EmbedFragment> enchant(const StoryVar& reference, HarloweEnchantCommand command,
                                           ThreadFunction fragment);

    /// Turns the texts of a hook, or the matches of a text, into links that play `linkAction`.
    std::shared_ptr<EmbedFragment> enchantIntoLink(const StoryVar& reference, ThreadFunction linkAction);

    /// An `enchant` to serve as a link's action. With `linkTextPrefix` the link's label comes before the
    /// fragment.
    StoryThread enchantHook(std::string hookName, HarloweEnchantCommand command, ThreadFunction fragment,
                            bool linkTextPrefix = false);

    StoryThread prefixFragmentWithLinkText(ThreadFunction fragment);
    StoryThread wrapFragmentWithHook(std::string hookName, ThreadFunction fragment);

protected:
    HarloweStory();

    ThreadFunction GetPassageThread(const StoryPassage& passage) override;

private:
    StoryThread GetPassageThreadWithHeaderAndFooter(ThreadFunction mainThread, bool startup);
    StoryThread embedTagged(std::string_view tag) const;
    StoryThread EnchantExecute(std::vector<HarloweEnchantment> enchantments, ThreadFunction fragment);
    StoryThread EnchantIntoLink(ThreadFunction linkAction);

    /// Those whose fragments are playing, the innermost last.
    std::vector<const HarloweEnchantment*> _activeEnchantments;
};

}  // namespace Vantle::StoryFormats::Harlowe
