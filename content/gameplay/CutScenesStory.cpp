// What the story mode's first levels show before and after the flight: the tower, the dispatcher
// and the mechanic talk the new pilot through the first four missions.
#include "content/gameplay/CutScenesStory.h"

namespace content {

namespace {

// The airport's tower and terminal seen from the runway's spawn point.
constexpr glm::vec3 kTowerFromSpawn{78.0f, 16.0f, 20.0f};

std::vector<LevelCutScenes> makeStory() {
    std::vector<LevelCutScenes> story(4);

    // Level 1: the valley airfield. A sweep past the plane as it rolls, then a look back at the
    // finish.
    story[0].opening = {
        {{{-30.0f, 5.0f, 70.0f}, {-45.0f, 14.0f, 160.0f}, {-25.0f, 28.0f, 280.0f}},
         true,
         {},
         {{"VALLEY TOWER", "Propwash One, welcome to the valley airfield, rookie."},
          {"VALLEY TOWER", "Wind is calm. Runway is yours: cleared for take-off!"}}}};
    story[0].closing = {{{{25.0f, 6.0f, 140.0f}},
                         true,
                         {},
                         {{"VALLEY TOWER", "Nice flying, rookie! Welcome to the squadron."}}}};

    // Level 2: the desert base. A static shot of the airport, then the plane seen from the side.
    story[1].opening = {
        {{{15.0f, 10.0f, -90.0f}},
         false,
         kTowerFromSpawn,
         {{"DISPATCHER", "Cargo run today. The desert base needs these crates by sundown."},
          {"DISPATCHER", "Four rings across the dunes. Keep her low and steady."}}}};
    story[1].closing = {{{{-30.0f, 4.0f, 120.0f}, {-60.0f, 12.0f, 60.0f}},
                         true,
                         {},
                         {{"DISPATCHER", "Crates delivered. The base owes you one!"}}}};

    // Level 3: the city. High over the runway, then two shots of the skyline run's end.
    story[2].opening = {
        {{{60.0f, 40.0f, -60.0f}, {30.0f, 30.0f, 80.0f}, {-20.0f, 22.0f, 200.0f}},
         true,
         {},
         {{"CITY TOWER", "City Tower here. We are short of pilots and a storm is coming."},
          {"CITY TOWER", "Five rings around the skyline. Go!"}}}};
    story[2].closing = {
        {{{20.0f, 5.0f, 90.0f}, {35.0f, 10.0f, 20.0f}},
         true,
         {},
         {{"CITY TOWER", "Skyline clear. You beat the storm!"}}},
        {{{-15.0f, 25.0f, -40.0f}}, true, {}, {{"DISPATCHER", "One more job waits."}}}};

    // Level 4: the snow ridge. The mechanic at the airport, then the burning plane on its way.
    story[3].opening = {{{{-20.0f, 8.0f, -60.0f}},
                         false,
                         kTowerFromSpawn,
                         {{"MECHANIC", "Bad news: your left engine caught fire on the stand."},
                          {"MECHANIC", "No time to fix it."}}},
                        {{{0.0f, 6.0f, -30.0f}, {5.0f, 10.0f, 60.0f}, {12.0f, 16.0f, 200.0f}},
                         true,
                         {},
                         {{"PILOT", "Six rings over the ridge. Nurse her home."}}}};
    story[3].closing = {
        {{{30.0f, 8.0f, 110.0f}}, true, {}, {{"MECHANIC", "You brought her home on fire!"}}}};
    return story;
}

}  // namespace

const std::vector<LevelCutScenes>& storyCutScenes() {
    static const std::vector<LevelCutScenes> story = makeStory();
    return story;
}

}  // namespace content
