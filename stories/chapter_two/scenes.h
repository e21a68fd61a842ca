#pragma once

#include "stories/script/script.h"

// The scenes of chapter two, in the order of play; each lies in the file named after it.
namespace stories::chapter_two {

Scene Surface();
Scene TowerBuilding();
Scene Wreck();
Scene KillbotFight();
Scene SiphonAndTerminal();
Scene Ridge();
Scene EveningCheckIn();
Scene CreatureSighting();
Scene CreatureObservation();
Scene QuestionOfFault();
Scene DeerShot();
Scene BeastApproach();
Scene ClemCalls();
Scene FacingTheBeast();
Scene Cliff();
Scene RunningAndHiding();
Scene EveningEndings();
Scene EndOfDay();
Scene NightCamp();
Scene ElysiumNight();
Scene AlienNight();
Scene BadNight();
Scene ChapterEnd();

}  // namespace stories::chapter_two
