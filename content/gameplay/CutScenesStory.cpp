// What the story mode shows before and after each flight: a rookie joins Propwash Air, a small
// air service in the valley, and flies its jobs from the first hop to the air show, with the
// tower, Mara at dispatch, Gus the mechanic and Chief Vega on the radio.
#include "content/gameplay/CutScenesStory.h"

#include "game/gameplay/Utf8Letters.h"

namespace content {

float dialogueSeconds(const CutSceneShot& shot) {
    float total = 0.0f;
    for (std::size_t i = 0; i < shot.lines.size(); ++i) {
        total += static_cast<float>(game::utf8::characterCount(shot.lines[i].text)) *
                 kDialogueLetterPause;
        if (i + 1 < shot.lines.size()) total += kDialogueLinePause;
    }
    return total;
}

namespace {

// The airport's tower and terminal seen from the runway's spawn point.
constexpr glm::vec3 kTowerFromSpawn{78.0f, 16.0f, 20.0f};

// The air show's parked display of the player's plane in front of the hangar, as the finale
// places it (scripts/levels/levels.py, PARKED_PLANE).
constexpr glm::vec3 kParkedPlane{55.0f, 1.6f, -95.0f};

using Lines = std::vector<CutSceneLine>;

// A shot that watches the plane from the points of `path`.
CutSceneShot watching(std::vector<glm::vec3> path, Lines lines) {
    CutSceneShot s;
    s.path = std::move(path);
    s.lines = std::move(lines);
    return s;
}

// A shot from the points of `path` that looks at `at` instead of the plane.
CutSceneShot lookingAt(std::vector<glm::vec3> path, glm::vec3 at, Lines lines) {
    CutSceneShot s = watching(std::move(path), std::move(lines));
    s.lookAtPlane = false;
    s.lookAt = at;
    return s;
}

CutSceneShot withLens(CutSceneShot s, ShotLens lens) {
    s.lens = lens;
    return s;
}

// Opening shots (offsets from the spawn point).
CutSceneShot sweepPast(Lines lines) {
    return watching({{-30.0f, 5.0f, 70.0f}, {-45.0f, 14.0f, 160.0f}, {-25.0f, 28.0f, 280.0f}},
                    std::move(lines));
}
CutSceneShot fromTheTower(Lines lines) {
    return lookingAt({{15.0f, 10.0f, -90.0f}}, kTowerFromSpawn, std::move(lines));
}
CutSceneShot highOverRunway(Lines lines) {
    return watching({{60.0f, 40.0f, -60.0f}, {30.0f, 30.0f, 80.0f}, {-20.0f, 22.0f, 200.0f}},
                    std::move(lines));
}
CutSceneShot alongside(Lines lines) {
    return watching({{0.0f, 6.0f, -30.0f}, {5.0f, 10.0f, 60.0f}, {12.0f, 16.0f, 200.0f}},
                    std::move(lines));
}
CutSceneShot atTheNose(Lines lines) {
    return watching({{6.0f, 2.5f, 22.0f}, {-6.0f, 3.5f, 26.0f}}, std::move(lines));
}

// Closing shots (offsets in the frame of the plane at the finish).
CutSceneShot ahead(Lines lines) {
    return watching({{25.0f, 6.0f, 140.0f}}, std::move(lines));
}
CutSceneShot swingingBy(Lines lines) {
    return watching({{-30.0f, 4.0f, 120.0f}, {-60.0f, 12.0f, 60.0f}}, std::move(lines));
}
CutSceneShot chasing(Lines lines) {
    return watching({{20.0f, 5.0f, 90.0f}, {35.0f, 10.0f, 20.0f}}, std::move(lines));
}
CutSceneShot fromAbove(Lines lines) {
    return watching({{-15.0f, 25.0f, -40.0f}, {10.0f, 45.0f, 40.0f}}, std::move(lines));
}

std::vector<LevelCutScenes> makeStory() {
    std::vector<LevelCutScenes> story(16);

    // 1. The valley airfield: the rookie's first hop.
    story[0].opening = {
        sweepPast({{"VALLEY TOWER", "Propwash One, welcome to the valley airfield, rookie."},
                   {"VALLEY TOWER", "Fly the rings down the valley: cleared for take-off!"}})};
    story[0].closing = {ahead({{"VALLEY TOWER", "Nice flying! Propwash Air has a new pilot."}})};

    // 2. The first contract, in the Cargo Twin.
    story[1].opening = {
        fromTheTower({{"MARA", "Mara at dispatch. Our first contract: crates for the desert base."},
                      {"MARA", "Take the Cargo Twin across the dunes."}})};
    story[1].closing = {swingingBy({{"MARA", "Crates delivered. The desert base wants more!"}})};

    // 3. The city, short of pilots, with a storm coming.
    story[2].opening = {
        highOverRunway({{"CITY TOWER", "City Tower. We are short of pilots and a storm is coming."},
                        {"CITY TOWER", "Fly the skyline rings and you're on our roster."}})};
    story[2].closing = {chasing({{"CITY TOWER", "Skyline clear. You beat the storm!"}}),
                        fromAbove({{"MARA", "Three jobs, three wins. The chief wants you."}})};

    // 4. The burning engine over the snow ridge; the fire crew cools it at the finish.
    story[3].opening = {
        lookingAt({{-20.0f, 8.0f, -60.0f}}, kTowerFromSpawn,
                  {{"GUS", "Gus here. Bad news: your engine caught fire on the stand."},
                   {"GUS", "And the tank leaks. Refuel at the green depot."}}),
        alongside({{"PILOT", "No time to fix it. Over the ridge: nurse her home."}})};
    {
        CutSceneShot cooling = watching({{30.0f, 8.0f, 110.0f}},
                                        {{"GUS", "You brought her home on fire! Hoses on her!"},
                                         {"CHIEF VEGA", "Not bad, rookie. Not bad at all."}});
        ShotCut crew;
        // Ahead of the plane, where it will pass the fire crew's truck.
        crew.at = 3.5f;
        crew.path = {{-16.0f, 4.0f, 560.0f}, {-12.0f, 5.0f, 540.0f}};
        cooling.cuts = {crew};
        story[3].closing = {cooling};
    }

    // 5. The lighthouse keeper's mail.
    story[4].opening = {
        sweepPast({{"CHIEF VEGA", "Chief Vega. The lighthouse keeper needs his mail."},
                   {"CHIEF VEGA", "Out over the sea, home along the beach."}})};
    story[4].closing = {ahead({{"LIGHTHOUSE", "Mail received! Thank you, Propwash!"}})};

    // 6. The founder's old Cub, rebuilt: the player looks her over.
    story[5].opening = {withLens(atTheNose({{"GUS",
                                             "She's ready: the founder's Cub, rebuilt bolt "
                                             "by bolt."},
                                            {"GUS", "Move the mouse to look her over."}}),
                                 ShotLens::Orbit)};
    story[5].closing = {swingingBy({{"GUS", "She flies like the day she was built."}})};

    // 7. The courier trial through the canyon.
    story[6].opening = {
        highOverRunway({{"MARA", "A mining company wants a fast courier. This is the trial."},
                        {"MARA", "Through the canyon before the clock runs out."}})};
    story[6].closing = {chasing({{"MARA", "Under the time! The contract is ours."}})};

    // 8. The closed military zones.
    story[7].opening = {
        fromTheTower({{"AIR FORCE", "Air Force control: two zones are closed for exercises."},
                      {"AIR FORCE", "Stay out of the red areas, or the guns fire."}})};
    story[7].closing = {ahead({{"AIR FORCE", "Clean flying, Propwash. The sky is yours."}})};

    // 9. Turbulence over the city: the opening shot shakes.
    story[8].opening = {
        withLens(highOverRunway({{"CITY TOWER", "Turbulence all over the city. Hold on tight!"}}),
                 ShotLens::Shake),
        alongside({{"MARA", "The hospital needs its samples. Fly through the storm."}})};
    story[8].closing = {swingingBy({{"CITY TOWER", "Through the lightning without a scratch!"}})};

    // 10. The harbour festival's flypast.
    story[9].opening = {
        sweepPast({{"MARA", "The harbour festival wants a flypast over the big wheel."},
                   {"MARA", "Over the docks and out along the sea wall."}})};
    story[9].closing = {fromAbove({{"HARBOUR", "The whole quay is cheering!"}})};

    // 11. A rush job on half a tank.
    story[10].opening = {fromTheTower({{"MARA", "Rush hour, and a rush job on half a tank."},
                                       {"MARA", "Refuel at the depot halfway. Go, go!"}})};
    story[10].closing = {chasing({{"MARA", "Made it, with seconds to spare!"}})};

    // 12. The glacier survey for the research station.
    story[11].opening = {
        highOverRunway({{"CHIEF VEGA", "The research station needs its glacier surveyed."},
                        {"CHIEF VEGA", "Two fuel depots on the ice. Miss one and you walk."}})};
    story[11].closing = {ahead({{"STATION", "Survey received. Come and visit us!"}})};

    // 13. The medicine run in the old Cub.
    story[12].opening = {atTheNose({{"GUS", "Only the old Cub can land at the mountain clinic."},
                                    {"GUS", "The medicine is aboard. The weather won't wait."}})};
    story[12].closing = {swingingBy({{"CLINIC", "Medicine delivered. You saved lives today."}})};

    // 14. The blizzard, and the engine on fire again.
    story[13].opening = {
        alongside({{"CHIEF VEGA", "A blizzard, and your engine is burning again."},
                   {"CHIEF VEGA", "Bring her home. Gus will have the hoses ready."}})};
    story[13].closing = {chasing({{"GUS", "Again?! Hoses, everyone!"}})};

    // 15. The long haul across the desert.
    story[14].opening = {
        fromTheTower({{"MARA", "The biggest job yet: the long haul across the desert."},
                      {"MARA", "Two depots, one closed zone, and the clock."}})};
    story[14].closing = {ahead({{"MARA", "Delivered! The best air service in the country."}})};

    // 16. The air show: the display route, the finish seen from a balloon's basket, and the
    // player's plane on show in front of the hangar.
    story[15].opening = {
        sweepPast({{"CHIEF VEGA", "The air show, rookie. The whole town is here."}}),
        highOverRunway({{"VALLEY TOWER", "Propwash One, the display line is yours!"}})};
    {
        CutSceneShot balloon =
            watching({{-70.0f, -6.0f, 60.0f}}, {{"BALLOON", "What a show! Listen to that crowd!"}});
        balloon.lens = ShotLens::Balloon;
        CutSceneShot hangar =
            lookingAt({{25.0f, 4.0f, -52.0f}}, kParkedPlane,
                      {{"CHIEF VEGA", "Your plane goes on show. Welcome aboard."}});
        hangar.world = true;
        story[15].closing = {balloon, hangar};
    }
    return story;
}

}  // namespace

const std::vector<LevelCutScenes>& storyCutScenes() {
    static const std::vector<LevelCutScenes> story = makeStory();
    return story;
}

}  // namespace content
