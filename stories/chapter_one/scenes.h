#pragma once

#include "stories/script/script.h"

// The scenes of chapter one, in the order of play; each lies in the file named after it.
namespace stories::chapter_one {

Scene LoginAndMorning();
Scene SidInstallation();
Scene ClemQuestions();
Scene FirstAssignments();
Scene ClemSideTrack();
Scene SamsPurpose();
Scene BunkerTerminal();
Scene FirstContact();
Scene SecondAssignments();
Scene ThirdAssignments();
Scene SecondEncounter();
Scene MomsReasoning();
Scene MassAnnouncement();
Scene ClementinesInterruption();
Scene FinalPush();
Scene Packing();
Scene ArmoryAndExit();

}  // namespace stories::chapter_one
