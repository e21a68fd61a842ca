/*
 * Gathers the chapter's scenes into one vector and hands it to the Chapter base together with the
 * name "Ch 2 Begin".
 */
#include "stories/chapter_two/ep_two_final.h"

#include "stories/chapter_two/scenes.h"

namespace stories {
namespace {

std::vector<Scene> Scenes() {
    using namespace chapter_two;
    // The vector keeps the order written here. A new scene function needs its own call in this
    // list, or its passages never reach the chapter.
    return {
        Surface(),
        TowerBuilding(),
        Wreck(),
        KillbotFight(),
        SiphonAndTerminal(),
        Ridge(),
        EveningCheckIn(),
        CreatureSighting(),
        CreatureObservation(),
        QuestionOfFault(),
        DeerShot(),
        BeastApproach(),
        ClemCalls(),
        FacingTheBeast(),
        Cliff(),
        RunningAndHiding(),
        EveningEndings(),
        EndOfDay(),
        NightCamp(),
        ElysiumNight(),
        AlienNight(),
        BadNight(),
        ChapterEnd(),
    };
}

}  // namespace

// Scenes() is a free function, so it can run before the base is constructed.
EpTwoFinal::EpTwoFinal() : Chapter("Ch 2 Begin", Scenes()) {}

}  // namespace stories
