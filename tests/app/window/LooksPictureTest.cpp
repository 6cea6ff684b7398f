// The gameplay scene as the player sees it, drawn offscreen: each environment is known by its
// ground and its skyline, the plane stands in front of the chase view, and each of a plane's
// three paint schemes draws it differently.
#include <gtest/gtest.h>

#include <string>

#include "WindowHarness.h"
#include "engine/render/Components.h"
#include "engine/render/MeshInstances.h"

using windowtest::differingPixels;
using windowtest::meanColour;
using windowtest::OffscreenWindow;

namespace {

// The player's view of a level at the start, the interface hidden so that only the world is in
// the picture.
class LevelView : public OffscreenWindow {
  protected:
    engine::gl::Pixels startView(int level, const std::string& extra = "") {
        // A player who has had the lessons, skipping the opening shots.
        run("setkey playMode int 1\nsetkey selectedPlayer int 0\n"
            "setkey Level2Tutorial int 1\nsetkey Level3Tutorial int 1\n" +
            extra + "set my_SaveData.CurrentLevel " + std::to_string(level) +
            "\nload Gameplay1\ncall gameManager gameManager.startSkip\n"
            "call gameManager gameManager.Get_Objective\nframes 30\n");
        hideInterface();
        run("frames 1\n");
        return shot("level" + std::to_string(level));
    }
    void hideInterface() {
        if (engine::GameObject* hud = engine().find("HUD")) hud->setActive(false);
    }
    engine::GameObject& keptPlane() {
        engine::GameObject* planes = engine().find("Planes");
        if (planes)
            for (const auto& p : planes->children())
                if (p->activeSelf()) return *p;
        throw std::runtime_error("no plane was kept");
    }
};

float saturation(glm::vec3 c) {
    return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
}

std::string rgb(glm::vec3 c) {
    return std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b);
}

// The ground beside the runway, left of it, between the horizon and the runway's edge.
glm::vec3 groundBeside(const engine::gl::Pixels& p) {
    return meanColour(p, 0.0f, 0.5f, 0.1f, 0.6f);
}

TEST_F(LevelView, EachEnvironmentIsKnownByTheColourOfItsGround) {
    struct Case {
        int level;
        const char* environment;
        bool (*looksRight)(glm::vec3);
    };
    const Case cases[] = {
        // Green hills: grass, greener than it is red and far greener than blue.
        {0, "green", [](glm::vec3 c) { return c.g > c.r + 0.03f && c.g > c.b + 0.15f; }},
        // Desert dunes: sand, red over green over blue, warm and light.
        {1, "desert", [](glm::vec3 c) { return c.r > c.g && c.g > c.b + 0.1f && c.r > 0.6f; }},
        // Snow: white, every channel bright and hardly any colour.
        {3, "snow",
         [](glm::vec3 c) {
             return std::min({c.r, c.g, c.b}) > 0.72f && saturation(c) < 0.15f;
         }},
    };
    for (const Case& c : cases) {
        const glm::vec3 ground = groundBeside(startView(c.level));
        EXPECT_TRUE(c.looksRight(ground)) << c.environment << " ground: " << rgb(ground);
    }
}

TEST_F(LevelView, TheCitysGreyBuildingsRiseAboveTheHorizon) {
    const engine::gl::Pixels city = startView(2);
    // The same view without the city's buildings (its "Environment" scenery).
    for (engine::GameObject* building : engine().findGameObjectsWithTag("Environment"))
        building->setActive(false);
    run("frames 1\n");
    const engine::gl::Pixels bare = shot("city-bare");
    // Above the horizon, across the whole width, the buildings cover much of the sky...
    constexpr float kTop = 0.05f, kHorizon = 0.33f;
    const int covered = differingPixels(city, bare, 0.0f, kTop, 1.0f, kHorizon);
    EXPECT_GT(covered, city.width * static_cast<int>((kHorizon - kTop) * city.height) / 8);
    // ... and what covers it is grey: the mean colour of the skyline band has little colour.
    const glm::vec3 skyline = meanColour(city, 0.0f, 0.2f, 0.2f, kHorizon);
    EXPECT_LT(saturation(skyline), 0.2f) << rgb(skyline);
    const glm::vec3 green = groundBeside(startView(0));
    EXPECT_GT(saturation(green), saturation(skyline));
}

TEST_F(LevelView, EachEnvironmentDrawsItsSceneryOverTheGround) {
    const char* environments[] = {"green", "desert", "city", "snow"};
    for (int level = 0; level < 4; ++level) {
        startView(level);
        // Seen from the air: the camera held high over the end of the runway, looking along
        // the route and down a little.
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        for (engine::GameObject* go = &camera->gameObject(); go; go = go->parent())
            for (const auto& c : go->components())
                if (c.get() != camera) c->setEnabled(false);
        camera->transform().setPosition({0.0f, 160.0f, 300.0f});
        camera->transform().setEulerAngles({12.0f, 0.0f, 0.0f});
        run("frames 1\n");
        const engine::gl::Pixels dressed = shot("dressed" + std::to_string(level));
        const long copies = game->renderer().sceneStats().instances;
        // The same view with the environment's scenery batches switched off.
        int batches = 0;
        for (engine::MeshInstances* batch : engine().findObjectsOfType<engine::MeshInstances>()) {
            batch->setEnabled(false);
            ++batches;
        }
        run("frames 1\n");
        const engine::gl::Pixels bare = shot("bare" + std::to_string(level));
        EXPECT_GT(batches, 10) << environments[level];
        EXPECT_GT(copies, 100) << environments[level];
        // Beside the plane, below the horizon, the scenery covers a good part of the ground.
        const int covered = differingPixels(dressed, bare, 0.0f, 0.3f, 0.35f, 1.0f) +
                            differingPixels(dressed, bare, 0.65f, 0.3f, 1.0f, 1.0f);
        EXPECT_GT(covered, dressed.width * dressed.height / 200) << environments[level];
    }
}

TEST_F(LevelView, ThePlaneStandsInFrontOfTheChaseView) {
    const engine::gl::Pixels withPlane = startView(0);
    keptPlane().child(1).setActive(false);  // the intact model
    run("frames 1\n");
    const engine::gl::Pixels without = shot("no-plane");
    // The plane fills the middle of the view's lower half, and nothing else changed.
    EXPECT_GT(differingPixels(withPlane, without, 0.3f, 0.4f, 0.7f, 0.8f), 2000);
    EXPECT_EQ(differingPixels(withPlane, without, 0.0f, 0.0f, 0.2f, 0.3f), 0);
}

TEST_F(LevelView, EachPaintSchemeDrawsThePlaneDifferently) {
    engine::gl::Pixels schemes[3];
    for (int s = 0; s < 3; ++s)
        schemes[s] = startView(0, "setkey TextureGameplay int " + std::to_string(s) + "\n");
    for (int a = 0; a < 3; ++a)
        for (int b = a + 1; b < 3; ++b)
            EXPECT_GT(differingPixels(schemes[a], schemes[b], 0.3f, 0.4f, 0.7f, 0.8f), 1500)
                << "schemes " << a << " and " << b;
    // Away from the plane the three pictures are the same.
    EXPECT_EQ(differingPixels(schemes[0], schemes[2], 0.0f, 0.0f, 1.0f, 0.3f), 0);
}

}  // namespace
