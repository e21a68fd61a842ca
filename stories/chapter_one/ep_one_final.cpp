/*
 * Assembles chapter one by calling one builder function for each scene and handing the resulting
 * list, with the name of the opening passage, to the Chapter base.
 */
#include "stories/chapter_one/ep_one_final.h"

#include "stories/chapter_one/scenes.h"

namespace stories {
namespace {

// A free function, so it can run while the base class is still being constructed; it uses no
// member of EpOneFinal.
std::vector<Scene> Scenes() {
    using namespace chapter_one;
    // Replies cross from scene to scene by passage name, sometimes backwards:
    // ClementinesInterruption can jump to the ending in ClemSideTrack, earlier in this list.
    // Dropping a scene therefore also removes targets that others use.
    return {
        LoginAndMorning(),
        SidInstallation(),
        ClemQuestions(),
        FirstAssignments(),
        ClemSideTrack(),
        SamsPurpose(),
        BunkerTerminal(),
        FirstContact(),
        SecondAssignments(),
        ThirdAssignments(),
        SecondEncounter(),
        MomsReasoning(),
        MassAnnouncement(),
        ClementinesInterruption(),
        FinalPush(),
        Packing(),
        ArmoryAndExit(),
    };
}

}  // namespace

// The game over reply in ClemSideTrack names the same "Password Select" passage, so the two
// strings must change together.
EpOneFinal::EpOneFinal() : Chapter("Password Select", Scenes()) {}

}  // namespace stories
