/*
 * Connects the story's text to the runtime: the constructor registers passage bodies under the
 * names that links and embeds use, and the helpers below build the styled, clickable and
 * replaceable pieces that those bodies yield. Control moves between passages by exact string, from
 * a link's target to the table to a member function. Fragments such as Heard or Ricochet skip the
 * table; they are handed over as member pointers and play inside a named hook of the passage
 * already showing. A hook's name is therefore what joins the text first yielded to the fragment
 * that later replaces it.
 */
#include "stories/clockwork/clockwork.h"

#include <initializer_list>
#include <memory>

namespace stories::clockwork {

using Vantle::ThreadFunction;
using Vantle::StoryFormats::Harlowe::HarloweEnchantCommand;
using Vantle::StoryFormats::Harlowe::HarloweLive;

Clockwork::Clockwork() {
    // Each key is the exact target used by links and embeds, with its capitals and punctuation:
    // "Camera." and "wait" would not be found as "Camera" or "Wait". A new passage needs a row
    // here; a fragment reached through Click, Replace or Reveal does not. The list's backing array
    // lives as long as this variable, so the loop below can still read it.
    const std::initializer_list<std::pair<const char*, Body>> passages = {
        {"Begin", &Clockwork::Awakening},
        {"Camera.", &Clockwork::FirstSight},
        {"Do you wait,", &Clockwork::MakeShield},
        {"or do you head North?", &Clockwork::OverTheRidge},
        {"Shielded", &Clockwork::Shielded},
        {"Take rifle", &Clockwork::TakeRifle},
        {"Greetings", &Clockwork::Greetings},
        {"Do you harvest the rifle,", &Clockwork::HarvestRifle},
        {"or give the rifle back?", &Clockwork::ReturnRifle},
        {"Snatch the camera", &Clockwork::SnatchCamera},
        {"ask for the camera", &Clockwork::AskForCamera},
        {"Going North", &Clockwork::GoingNorth},
        {"Names", &Clockwork::Names},
        {"You both start moving.", &Clockwork::StartMoving},
        {"Choice Made", &Clockwork::ChoiceMade},
        {"Mowgli whimpers and breaks into a sprint.", &Clockwork::Sprint},
        {"Shoot at the drillworm", &Clockwork::TakeAim},
        {"try to grab it.", &Clockwork::GrabTheDrillworm},
        {"Raise your shield", &Clockwork::RaiseShield},
        {"Wait for Mowgli to shoot", &Clockwork::LetMowgliShoot},
        {"Pick up the drillworm", &Clockwork::PickUpTheDrillworm},
        {"leave it alone?", &Clockwork::LeaveItAlone},
        {"I shot the drillworm", &Clockwork::ShotTheDrillworm},
        {"Move on", &Clockwork::MoveOn},
        {"wait", &Clockwork::WaitForMore},
        {"Absorb Drillworm", &Clockwork::AbsorbDrillworm},
        {"Pick up Drillworms", &Clockwork::PickUpDrillworms},
        {"Give the rifle back", &Clockwork::GiveTheRifleBack},
        {"suggest you move on", &Clockwork::SomethingLarger},
        {"get a better view.", &Clockwork::BetterView},
        {"Insist", &Clockwork::Insist},
        {"play it safe", &Clockwork::PlayItSafe},
        {"Drillworm Flank", &Clockwork::DrillwormFlank},
        {"Falcor", &Clockwork::Riding},
        {"Fear", &Clockwork::Fear},
        {"feels something on its back.", &Clockwork::SomethingOnItsBack},
        {"disembark", &Clockwork::Disembark},
        {"wake up the drillworms", &Clockwork::WakeTheDrillworms},
        {"stand and fight", &Clockwork::StandAndFight},
        {"Suddenly", &Clockwork::SpiderMine},
        {"another struct", &Clockwork::HostComplains},
        {"Dive Floor", &Clockwork::DiveFloor},
        {"Wait Floor", &Clockwork::WaitFloor},
        {"Dive Worm", &Clockwork::DiveWorm},
        {"Wait Worm", &Clockwork::WaitWorm},
        {"Collecting the heart", &Clockwork::CollectingTheHeart},
        {"You follow the struct.", &Clockwork::AtTheDoor},
        {"She is not a dog", &Clockwork::NotADog},
        {"follow the struct inside", &Clockwork::FollowInside},
        {"Inside the Building", &Clockwork::InsideTheBuilding},
        {"Your host turns around.", &Clockwork::HostExplains},
        {"It approaches you.", &Clockwork::HostApproaches},
        {"Harvest Heart", &Clockwork::HarvestHeart},
        {"Discard Heart", &Clockwork::DiscardHeart},
        {"defend your host", &Clockwork::DefendHost},
        {"not interfere", &Clockwork::StandAside},
        {"you nod", &Clockwork::Nod},
        {"harvest the human", &Clockwork::HarvestTheHuman},
        {"spare her life", &Clockwork::SpareMowgli},
        {"Let it go", &Clockwork::LetMowgliGo},
        {"Kill it", &Clockwork::KillMowgli},
        {"you harvest your host", &Clockwork::HarvestFallenHost},
        {"leave now", &Clockwork::LeaveNow},
        {"Bees", &Clockwork::Bees},
        {"Betray host", &Clockwork::BetrayHost},
        {"Follow host", &Clockwork::FollowHost},
        {"Mowgli's story", &Clockwork::MowglisStory},
        {"Scream or union", &Clockwork::ScreamOrUnion},
        {"Absorbing the host", &Clockwork::AbsorbingTheHost},
        {"You go outside the building.", &Clockwork::GoOutside},
        {"Something slams into your chest.", &Clockwork::Feeding},
        {"The End.", &Clockwork::TheEnd},
        {"Solo betrayal", &Clockwork::SoloBetrayal},
        {"Solo exit building", &Clockwork::LeaveAlone},
        {"Mowgli steals the worm", &Clockwork::MowgliStealsTheWorm},
        {"host and me exit", &Clockwork::LeaveWithHost},
        {"the human breaks your reverie.", &Clockwork::Reverie},
        {"You harvest the building.", &Clockwork::HarvestTheBuilding},
        {"Read Label", &Clockwork::ReadLabel},
        {"Title", &Clockwork::Title},
        {"Lights out", &Clockwork::LightsOut},
        {"debug", &Clockwork::Debug},
    };
    for (const auto& [name, body] : passages) {
        // A pointer to member cannot be called without an object, so each body is paired with this
        // story before it is stored.
        Passages.Add(name, ThreadFunction(this, body));
    }
    // Has to be one of the keys registered above.
    StartPassage = "Title";
}

// The scope is a local of the coroutine, so it stays open while the thread is suspended at the
// yield and closes once the content has been consumed. The key is only a view: its characters must
// outlive the thread, as those of a string literal do.
StoryThread Clockwork::Styled(std::string_view key, StoryVar value, StoryThread content) {
    const StyleScope scope = styleScope(key, std::move(value));
    co_yield std::move(content);
}

// Unlike Replace, which puts its fragment in place as soon as it is yielded, this waits for the
// reader. TakeAim uses both in turn: a click on hook "a" plays ChooseHead, which then yields a
// Replace of hook "c".
OutputPtr Clockwork::Click(const char* hook, Body action) {
    return enchantIntoLink(hookRef(hook), ThreadFunction(this, action));
}

OutputPtr Clockwork::Replace(const char* hook, Body fragment) {
    return enchant(hookRef(hook), HarloweEnchantCommand::Replace, ThreadFunction(this, fragment));
}

StoryThread Clockwork::Reveal(const char* hook, const char* label, Body fragment) {
    // Runs when the link is followed, long after Reveal has returned, so the captures are copies;
    // references to the parameters would dangle. The hook name is copied only as a pointer, and
    // its characters must still exist at that time.
    const auto reveal = [this, hook, fragment] {
        return enchantHook(hook, HarloweEnchantCommand::Replace, ThreadFunction(this, fragment));
    };
    // The link sits inside the very hook that it replaces, which is why it disappears when
    // followed. In OverTheRidge, following the link in "h00001" swaps that link for the text of
    // Heard.
    return Hook(hook, link(label, {}, reveal));
}

OutputPtr Clockwork::Live(float seconds, Body fragment) {
    return std::make_shared<HarloweLive>(seconds, ThreadFunction(this, fragment));
}

// Expects the registered passage name, not the method's: "Camera." rather than FirstSight. A
// misspelt name gives no error, just false.
bool Clockwork::Visited(const char* passageName) const {
    return macros1.history().Contains(passageName);
}

}  // namespace stories::clockwork
