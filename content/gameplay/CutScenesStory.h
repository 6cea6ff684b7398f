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

// How a shot's camera moves.
enum class ShotLens {
    Path,     // it flies the shot's path (one point: a static shot)
    Orbit,    // it circles the plane the level flies (CameraRotate on a lens on the camera):
              // moving the mouse turns it round the plane, as in a hangar
    Shake,    // it shakes about its path (shakeTest on a lens on the camera): turbulence
    Balloon,  // it rides a balloon's basket: the shot swaps the follow views for it (Camenable)
};

// A cut to another camera of the same shot, `at` seconds after the shot shows; its points are
// measured as the shot's are.
struct ShotCut {
    float at = 0.0f;
    std::vector<glm::vec3> path;
    bool lookAtPlane = true;
    glm::vec3 lookAt{0.0f};
    bool world = false;  // its points are world positions, whatever the shot's are
};

// One camera shot with its dialogue. An opening shot's points are offsets from the level's spawn
// point (world axes); a closing shot's are offsets in the frame of the plane as it reached the
// finish; with `world` set they are world positions (a shot of a place: a balloon above the
// finish, a hangar). One point is a static shot. The camera watches the plane unless
// `lookAtPlane` is off, when it looks at `lookAt` (measured as the points are). A shot with one
// cut hands over to its second camera (coolingFireCamHandle), one with three cuts goes through
// four cameras (perachuteCam), at the cuts' times.
struct CutSceneShot {
    std::vector<glm::vec3> path;
    bool lookAtPlane = true;
    glm::vec3 lookAt{0.0f};
    std::vector<CutSceneLine> lines;
    bool world = false;
    ShotLens lens = ShotLens::Path;
    std::vector<ShotCut> cuts;
};

// A level's opening shots (none, one or two) and closing shots (none, one or two).
struct LevelCutScenes {
    std::vector<CutSceneShot> opening;
    std::vector<CutSceneShot> closing;
};

// How fast the dialogue types and how long a typed line stays before the next.
constexpr float kDialogueLetterPause = 0.03f;
constexpr float kDialogueLinePause = 1.0f;

// The seconds a shot's dialogue takes to type out, each line followed by its pause.
float dialogueSeconds(const CutSceneShot& shot);

// The story mode's cut-scenes, by level index: an opening and a closing for every level, one
// story told across the campaign. Their lengths are the level records' (the cut-scene durations
// in "StoryMode/Levels").
const std::vector<LevelCutScenes>& storyCutScenes();

// The rescue mode's: a closing shot for every level (no openings), with the lengths of
// "CheckPointMode/Levels".
const std::vector<LevelCutScenes>& rescueCutScenes();

}  // namespace content
