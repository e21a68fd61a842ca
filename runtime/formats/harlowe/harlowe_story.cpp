/*
 * Plays passages between their tagged companions and rewrites earlier outputs, through coroutines
 * that do nothing until they are asked for an output. An enchantment is planned when enchant is
 * called and carried out when its fragment plays. EnchantExecute then sets the insert position and
 * puts the enchantment on the stack of active ones, where EnchantIntoLink finds the texts to turn
 * into links. EnchantIntoLink therefore works only as the fragment of a running enchantment.
 */
#include "runtime/formats/harlowe/harlowe_story.h"

#include "engine/core/text.h"
#include "runtime/formats/harlowe/harlowe_values.h"

namespace Vantle::StoryFormats::Harlowe {
namespace {

/// Keeps an entry on a stack until its fragment ends, be it by an abort or an error.
template <class T>
class ScopedPush {
public:
    ScopedPush(std::vector<T>& stack, T entry) : _stack(stack) { _stack.push_back(entry); }
    // A copy would pop the entry a second time.
    ScopedPush(const ScopedPush&) = delete;
    ScopedPush& operator=(const ScopedPush&) = delete;
    ~ScopedPush() {
        // Resetting the story may have emptied the stack already.
        if (!_stack.empty()) {
            _stack.pop_back();
        }
    }

private:
    std::vector<T>& _stack;
};

/// `whole` again, with each occurrence of `words` as a link.
StoryThread LinkOccurrences(std::string whole, std::string words, ThreadFunction linkAction) {
    bool first = true;
    // Splitting "a key, a key" at "key" leaves "a ", ", a " and "", so a link goes before every
    // piece but the first.
    for (const std::string_view between : engine::Split(whole, words)) {
        if (!std::exchange(first, false)) {
            co_yield Story::link(words, {}, linkAction);
        }
        if (!between.empty()) {
            co_yield Story::text(between);
        }
    }
}

}  // namespace

HarloweStory::HarloweStory() {
    StoryVar::RegisterTypeService<std::string>(std::make_unique<HarloweStringService>());
}

HarloweStory::~HarloweStory() {
    // An abandoned EnchantExecute still pops its entry from _activeEnchantments, which is already
    // gone when the base destructor runs.
    ReleaseThread();
}

ThreadFunction HarloweStory::GetPassageThread(const StoryPassage& passage) {
    return [this, mainThread = passage.MainThread] {
        // The history is read when the run is made, not when the function is handed out.
        return GetPassageThreadWithHeaderAndFooter(mainThread, PassageHistory().empty());
    };
}

// A first passage in debug mode plays startup, debug-startup, debug-header, header, the passage
// itself, footer and debug-footer.
StoryThread HarloweStory::GetPassageThreadWithHeaderAndFooter(ThreadFunction mainThread, bool startup) {
    if (startup) {
        co_yield embedTagged("startup");
    }
    if (DebugMode) {
        if (startup) {
            co_yield embedTagged("debug-startup");
        }
        co_yield embedTagged("debug-header");
    }
    co_yield embedTagged("header");
    co_yield fragment(std::move(mainThread));
    co_yield embedTagged("footer");
    if (DebugMode) {
        co_yield embedTagged("debug-footer");
    }
}

// The run outlives the call, so `tag` must view text that lasts, as the literals passed above do.
StoryThread HarloweStory::embedTagged(std::string_view tag) const {
    for (const std::string& name : GetPassagesWithTag(tag)) {
        co_yield passage(name);
    }
}

StoryVar HarloweStory::hookRef(const StoryVar& hookName) {
    return std::make_shared<HarloweHookRef>(hookName);
}

std::shared_ptr<EmbedFragment> HarloweStory::enchant(const StoryVar& reference, HarloweEnchantCommand command,
                                                     ThreadFunction fragment) {
    // The plan is made here, so outputs sent between this call and the playing of the fragment are
    // left as they are.
    return Story::fragment([this, planned = HarloweEnchantment::Plan(Output(), reference, command),
                            fragment = std::move(fragment)] { return EnchantExecute(planned, fragment); });
}

std::shared_ptr<EmbedFragment> HarloweStory::enchantIntoLink(const StoryVar& reference,
                                                             ThreadFunction linkAction) {
    // Replace, because EnchantIntoLink sends the affected texts again as links.
    return enchant(reference, HarloweEnchantCommand::Replace,
                   [this, linkAction = std::move(linkAction)] { return EnchantIntoLink(linkAction); });
}

StoryThread HarloweStory::enchantHook(std::string hookName, HarloweEnchantCommand command,
                                      ThreadFunction fragment, bool linkTextPrefix) {
    if (linkTextPrefix) {
        fragment = [this, plain = fragment] { return prefixFragmentWithLinkText(plain); };
    }
    // Reached only once the thread runs, so the hook is sought among the outputs sent by then.
    co_yield enchant(hookRef(hookName), command, fragment);
}

StoryThread HarloweStory::prefixFragmentWithLinkText(ThreadFunction fragment) {
    if (CurrentLinkInAction()) {
        co_yield text(CurrentLinkInAction()->Text);
    }
    co_yield Story::fragment(fragment);
}

StoryThread HarloweStory::wrapFragmentWithHook(std::string hookName, ThreadFunction fragment) {
    const StyleScope hook = styleScope(kHookKey, hookName);
    co_yield Story::fragment(fragment);
}

StoryThread HarloweStory::EnchantExecute(std::vector<HarloweEnchantment> enchantments,
                                         ThreadFunction fragment) {
    for (const HarloweEnchantment& enchantment : enchantments) {
        // Worked out anew for each enchantment, since earlier ones shift the list, and before the
        // removal, since a replaced text gives its own index as the position.
        const int position = enchantment.InsertPosition();
        if (enchantment.Command == HarloweEnchantCommand::Replace) {
            for (const OutputPtr& output : enchantment.Affected) {
                OutputRemove(output);
            }
        }
        // These three end in reverse order before the next enchantment starts. The pointer is to
        // an element of this coroutine's own parameter, which lasts across the co_yield.
        const ScopedPush insertion(InsertStack, position);
        const ScopedPush active(_activeEnchantments, &enchantment);
        const StyleScope hook = enchantment.HookGroup ? styleScope(enchantment.HookGroup) : StyleScope();
        co_yield Story::fragment(fragment);
    }
}

StoryThread HarloweStory::EnchantIntoLink(ThreadFunction linkAction) {
    // EnchantExecute waits at its co_yield while this runs, so the entry is still there, and
    // Affected keeps the removed outputs alive to be read.
    const HarloweEnchantment& enchantment = *_activeEnchantments.back();
    for (const OutputPtr& output : enchantment.Affected) {
        if (output->Kind() != OutputKind::Text) {
            continue;
        }
        // A hook's texts become links whole, a searched text only where the words occur.
        if (enchantment.ReferenceType == HarloweEnchantReferenceType::Hook) {
            co_yield link(output->Text, {}, linkAction);
        } else {
            co_yield LinkOccurrences(output->Text, enchantment.Text, linkAction);
        }
    }
}

}  // namespace Vantle::StoryFormats::Harlowe
