#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/Engine.h"
#include "game/state/Scenes.h"

namespace {

// The positions that components load or check by number, and the enumeration that names them,
// agree with the one build list.
TEST(BuildOrder, KeepsThePositionsTheGameLoadsByNumber) {
    engine::Engine e;
    content::install(e);
    struct Case {
        const char* name;
        int position;
    };
    const Case cases[] = {
        {"Splash", static_cast<int>(game::Scenes::splashScene)},
        {"Adsinitilizing", 1},  // the splash panel's next scene
        {"GDPR Scene", 2},      // the ad start-up scene's next scene
        {"Gameplay1", static_cast<int>(game::Scenes::GamePlay)},
        {"menu", static_cast<int>(game::Scenes::menu)},
        {"LevelSelection", static_cast<int>(game::Scenes::LevelSelection)},
        {"CharSelection", static_cast<int>(game::Scenes::CharSelection)},
    };
    for (const Case& c : cases) EXPECT_EQ(e.sceneIndex(c.name), c.position) << c.name;
    EXPECT_EQ(e.sceneIndex(content::kStartScene), 0);
    EXPECT_EQ(e.sceneIndex("Gameplay1"), 4);
    EXPECT_EQ(e.sceneIndex("PlayLevel"), -1);
}

}  // namespace
