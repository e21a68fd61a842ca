#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "runtime/formats/harlowe/harlowe_story.h"
#include "stories/clockwork/prose.h"
#include "stories/clockwork/var_defs.h"

namespace stories::clockwork {

/// A thing of junk wakes without memories and meets a girl with a rifle. Unlike the chapters, this story has
/// no speakers and no directives: its logic lies in its own variables, hooks and embeds.
class Clockwork final : public Vantle::StoryFormats::Harlowe::HarloweStory {
public:
    static constexpr std::string_view kClassName = "Clockwork";

    Clockwork();

    std::string_view ClassName() const override { return kClassName; }
    VarDefs& Vars() const { return vars; }

private:
    using Body = StoryThread (Clockwork::*)();
    using Style = Vantle::Style;
    using StyleScope = Vantle::StyleScope;

    static constexpr const char* kByline = "By Tolvane Lab";

    VarDefs& vars = InstallVars<VarDefs>();

    // The constructs that need the story; prose.h has those that do not.

    StoryThread Styled(std::string_view key, StoryVar value, StoryThread content);
    StoryThread Em(const char* words) { return Styled("em", true, Words(words)); }

    /// Names a run of pieces, so that `Click` and `Replace` can find it later.
    template <class... Pieces>
    StoryThread Hook(const char* name, Pieces... pieces) {
        return Styled(Vantle::StoryFormats::Harlowe::kHookKey, name, Words(std::move(pieces)...));
    }

    /// Turns the words of a hook into a link that plays `action`. The hook must have been yielded already.
    OutputPtr Click(const char* hook, Body action);

    /// Plays `fragment` in place of what a hook holds.
    OutputPtr Replace(const char* hook, Body fragment);

    /// A link that gives way to `fragment` when it is followed.
    StoryThread Reveal(const char* hook, const char* label, Body fragment);

    OutputPtr Live(float seconds, Body fragment);
    bool Visited(const char* passageName) const;

    // The bodies, scene by scene. Each passage is followed by its fragments and its longer branches.

    // opening.cpp
    StoryThread Title();
    StoryThread LightsOut();
    StoryThread WakeUp();
    StoryThread Awakening();
    StoryThread ChooseStrength();
    StoryThread BuildStrong();
    StoryThread ChooseSpeed();
    StoryThread BuildQuick();
    StoryThread ChoiceMade();

    // camera_and_rifle.cpp
    StoryThread FirstSight();
    StoryThread MakeShield();
    StoryThread OverTheRidge();
    StoryThread Heard();
    StoryThread Shielded();
    StoryThread TakeRifle();
    StoryThread HarvestRifle();
    StoryThread ReturnRifle();
    StoryThread ReadLabel();
    StoryThread Greetings();

    // going_north.cpp
    StoryThread SnatchCamera();
    StoryThread AskForCamera();
    StoryThread GoingNorth();
    StoryThread Names();
    StoryThread StartMoving();

    // drillworm_attack.cpp
    StoryThread Sprint();
    StoryThread TakeAim();
    StoryThread ChooseHead();
    StoryThread Ricochet();
    StoryThread ChooseBody();
    StoryThread CleanShot();
    StoryThread ShotTheDrillworm();
    StoryThread GrabTheDrillworm();
    StoryThread RaiseShield();
    StoryThread LetMowgliShoot();
    StoryThread PickUpTheDrillworm();
    StoryThread LeaveItAlone();

    // gathering.cpp
    StoryThread MoveOn();
    StoryThread HitInTheHead();
    StoryThread LoseOnlyEye();
    StoryThread SeeAgain();
    StoryThread LoseOneEye();
    StoryThread WaitForMore();
    StoryThread AmbushWithShield();
    StoryThread AmbushWithoutShield();
    StoryThread PickUpDrillworms();
    StoryThread AbsorbDrillworm();
    StoryThread GiveTheRifleBack();
    StoryThread SomethingLarger();

    // greatworm_ride.cpp
    StoryThread BetterView();
    StoryThread Insist();
    StoryThread PlayItSafe();
    StoryThread DrillwormFlank();
    StoryThread Riding();
    StoryThread Fear();

    // red_struct.cpp
    StoryThread SomethingOnItsBack();
    StoryThread WasteOfTime();
    StoryThread Disembark();
    StoryThread WakeTheDrillworms();
    StoryThread StandAndFight();
    StoryThread SpiderMine();
    StoryThread HostComplains();
    StoryThread DiveFloor();
    StoryThread WaitFloor();
    StoryThread TakeTheBlast();
    StoryThread DiveWorm();
    StoryThread WaitWorm();
    StoryThread CollectingTheHeart();
    StoryThread AtTheDoor();
    StoryThread NotADog();
    StoryThread FollowInside();

    // inside_the_building.cpp
    StoryThread InsideTheBuilding();
    StoryThread NothingUseful();
    StoryThread HostExplains();
    StoryThread HostApproaches();

    // heart_and_host.cpp
    StoryThread HarvestHeart();
    StoryThread DiscardHeart();
    StoryThread DefendHost();
    StoryThread CatchMowgli();
    StoryThread MowgliEscapes();
    StoryThread StandAside();
    StoryThread Nod();
    StoryThread HarvestTheHuman();
    StoryThread SpareMowgli();
    StoryThread LetMowgliGo();
    StoryThread KillMowgli();

    // harvest_and_betrayal.cpp
    StoryThread HarvestFallenHost();
    StoryThread LeaveNow();
    StoryThread Bees();
    StoryThread PoundedToPieces();
    StoryThread BetrayHost();
    StoryThread FollowHost();
    StoryThread MowglisStory();
    StoryThread ScreamOrUnion();
    StoryThread Scream();
    StoryThread Union();
    StoryThread AbsorbingTheHost();

    // ways_out.cpp
    StoryThread GoOutside();
    StoryThread Feeding();
    StoryThread SoloBetrayal();
    StoryThread LeaveAlone();
    StoryThread MowgliStealsTheWorm();
    StoryThread LeaveWithHost();
    StoryThread Reverie();
    StoryThread HarvestTheBuilding();

    // ending.cpp
    StoryThread TheEnd();
    StoryThread Debug();
};

}  // namespace stories::clockwork

namespace stories {
using clockwork::Clockwork;
}  // namespace stories
