#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace content {

// One line of a cut-scene's dialogue.
struct CutSceneLine {
    std::string speaker;
    std::string text;
};

// One camera shot with its dialogue. An opening shot's points are offsets from the level's spawn
// point (world axes); a closing shot's are offsets in the frame of the plane as it reached the
// finish. One point is a static shot. The camera watches the plane unless `lookAtPlane` is off,
// when it looks at `lookAt` (an offset from the spawn point: the airport, say).
struct CutSceneShot {
    std::vector<glm::vec3> path;
    bool lookAtPlane = true;
    glm::vec3 lookAt{0.0f};
    std::vector<CutSceneLine> lines;
};

// A level's opening shots (one or two) and closing shots (none, one or two).
struct LevelCutScenes {
    std::vector<CutSceneShot> opening;
    std::vector<CutSceneShot> closing;
};

// How fast the dialogue types and how long a typed line stays before the next.
constexpr float kDialogueLetterPause = 0.03f;
constexpr float kDialogueLinePause = 1.0f;

// The story mode's cut-scenes, by level index; levels past the end have none. Their lengths are
// the level records' (the cut-scene durations in "StoryMode/Levels").
const std::vector<LevelCutScenes>& storyCutScenes();

}  // namespace content
