// What the rescue mode shows after each run: Rosa at the rescue base of Propwash Air talks the
// rescue wing through the season, from the first passengers home to the summit.
#include "content/gameplay/CutScenesStory.h"

namespace content {

namespace {

// The flooded village of the rescue mode's fifth level, where its route passes over it
// (scripts/levels/levels.py places it; make_levels.py --report prints it).
constexpr glm::vec3 kFloodVillage{3100.0f, 0.0f, 173.1f};

using Lines = std::vector<CutSceneLine>;

CutSceneShot closing(std::vector<glm::vec3> path, Lines lines) {
    CutSceneShot s;
    s.path = std::move(path);
    s.lines = std::move(lines);
    return s;
}

// Camera paths in the frame of the plane at the finish.
const std::vector<glm::vec3> kAhead{{25.0f, 6.0f, 140.0f}};
const std::vector<glm::vec3> kSwing{{-30.0f, 4.0f, 120.0f}, {-60.0f, 12.0f, 60.0f}};
const std::vector<glm::vec3> kChase{{20.0f, 5.0f, 90.0f}, {35.0f, 10.0f, 20.0f}};
const std::vector<glm::vec3> kAbove{{-15.0f, 25.0f, -40.0f}, {10.0f, 45.0f, 40.0f}};

ShotCut toVillage(float at, glm::vec3 from, glm::vec3 lookAt) {
    ShotCut cut;
    cut.at = at;
    cut.path = {kFloodVillage + from};
    cut.lookAtPlane = false;
    cut.lookAt = kFloodVillage + lookAt;
    cut.world = true;
    return cut;
}

std::vector<LevelCutScenes> makeRescue() {
    const char* rosa = "ROSA";
    std::vector<LevelCutScenes> rescue(16);
    rescue[0].closing = {closing(kAhead, {{rosa, "Rosa, rescue base. Passengers home safe!"}})};
    rescue[1].closing = {
        closing(kSwing, {{rosa, "The climbers saw your wings. The ground team has them."}})};
    rescue[2].closing = {closing(kChase, {{rosa, "Everyone off the ferry is home. Well done!"}})};
    rescue[3].closing = {closing(kAbove, {{rosa, "Over the pass with fuel to spare."}})};
    {
        // The supply drop: the plane, then the crates on the roofs, the village, the plane going.
        CutSceneShot drop =
            closing({{0.0f, 8.0f, -40.0f}, {12.0f, 12.0f, -70.0f}},
                    {{"PILOT", "Crates away!"},
                     {rosa, "Right on the roofs. The village has food and water."}});
        drop.cuts = {toVillage(2.2f, {-180.0f, 60.0f, -150.0f}, {0.0f, 5.0f, 0.0f}),
                     toVillage(4.6f, {140.0f, 22.0f, 90.0f}, {-30.0f, 8.0f, 40.0f}),
                     toVillage(7.0f, {0.0f, 140.0f, -380.0f}, {0.0f, 0.0f, 0.0f})};
        drop.cuts.back().lookAtPlane = true;
        rescue[4].closing = {drop};
    }
    rescue[5].closing = {
        closing(kAhead, {{rosa, "The bombers found every fire. The forest is saved."}})};
    rescue[6].closing = {
        closing(kChase, {{rosa, "The patient is in surgery. You beat the clock."}})};
    rescue[7].closing = {closing(kSwing, {{rosa, "Every driver found. Hot tea at the base!"}})};
    rescue[8].closing = {closing(kAbove, {{rosa, "Patrol complete, not a wing over the line."}})};
    rescue[9].closing = {closing(kAhead, {{rosa, "The ferry's passengers are ashore."}})};
    rescue[10].closing = {closing(kChase, {{rosa, "The commuters are home. Bridges tomorrow."}})};
    rescue[11].closing = {
        closing(kSwing, {{rosa, "The station's heating is back on. They owe you dinner."}})};
    rescue[12].closing = {
        closing(kAbove, {{rosa, "The convoy reached the wells. Water for all!"}})};
    rescue[13].closing = {closing(kAhead, {{rosa, "Samples delivered: the fastest relay ever."}})};
    rescue[14].closing = {
        closing(kChase, {{rosa, "The oasis has its supplies. Mara is proud of you."}})};
    rescue[15].closing = {
        closing(kSwing, {{rosa, "The summit team is safe. That's the whole mountain done!"}})};
    return rescue;
}

}  // namespace

const std::vector<LevelCutScenes>& rescueCutScenes() {
    static const std::vector<LevelCutScenes> rescue = makeRescue();
    return rescue;
}

}  // namespace content
