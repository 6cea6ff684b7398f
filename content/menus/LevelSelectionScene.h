#pragma once

#include "engine/core/Engine.h"

namespace content {

// The level-selection scene "LevelSelection" (build position 3), on the canvas "Canvas":
// - the mode page "ModeSelection": "TechnicalMode" and "RescueMode" (each with its highlight
//   "Glow" and badge "Selected"), "NextButton", "HangarButton" (the hangar) and "BackButton"
//   (the main menu);
// - one level grid per mode, "ModeOneLevels" and "ModeTwoLevels": "BackButton" (the mode page),
//   the mode's progress read-out "Progress" ("Bar", "Percent", "Complete", "CompletedMark") and
//   the sixteen level buttons "Levels/Level1" to "Levels/Level16" (each with its number
//   "Label", highlight "Highlight", name "Name" and lock badge "Lock"); the levels the tables
//   hold can be opened, the others stay locked;
// - on the grid shown: the objective panel "ObjectivePanel" ("Title", "Objective",
//   "PlayButton") and the first-run pointer "LevelPointer";
// - the free-unlock button "FreeUnlock" (on the first locked level's button once the screen
//   has started), the notice "VideoNotice" and the loading overlay "LoadingPanel".
// The controller LevelSelection is on "LevelSelection".
void buildLevelSelectionScene(engine::Engine& e);

}  // namespace content
