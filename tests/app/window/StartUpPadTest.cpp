#include <gtest/gtest.h>

#include <string>

#include "WindowHarness.h"

using windowtest::OffscreenWindow;

namespace {

// A press of a controller button as the window sees it.
std::string pad(const std::string& button) {
    return "pad " + button + " down\nframes 1\npad " + button + " up\nframes 2\n";
}

// A new player with a controller alone: the splash's notice, the consent form, the privacy
// panel and the menu's Play take A; in a level, Start pauses, the d-pad reaches Home and A
// takes the player home behind the loading screen; B skips an intro, as its back button.
TEST_F(OffscreenWindow, TheStartUpChainAndTheWayHomeWorkWithAControllerAlone) {
    run("load Splash\n" + pad("a") +
        "print key PrivacyChecked\n"
        "until active ConsentForm within 6\n"
        "frames 1\n" +
        pad("a") +
        "print key ConsentGiven\n"
        "until scene PrivacyLoading within 1\n"
        "frames 2\n" +
        pad("a") +
        "print key privacyPanel\n"
        "until scene menu within 4\n"
        "frames 2\n" +
        // The menu's first visit: the pilot card's Continue, the day's reward claimed and
        // collected, then away from the calendar and the wheel that follows it, back to Play.
        pad("dpdown") + pad("dpdown") + pad("dpdown") + pad("a") + pad("a") + pad("a") + pad("b") +
        pad("b") + "print focus\n" + pad("a") +
        "until scene LevelSelection within 2\n"
        "print scene\n"
        "setkey Level2Tutorial int 1\n"
        "setkey Level3Tutorial int 1\n"
        "set my_SaveData.CurrentLevel 0\n"
        "load Gameplay1\n"
        "seconds 0.5\n" +
        pad("a") + "frames 20\n" + pad("a") +  // the opening's skip, the objective's OK
        pad("start") +
        // The pause's advertisement: B closes it once it can be closed.
        "seconds 3.5\n" + pad("b") + "print focus\n" + pad("dpdown") + pad("dpdown") +
        pad("dpdown") + "print focus\n" + pad("a") +
        "print key FromGameplay\n"
        "print active HomeLoading/LoadingP\n"  // the menu follows (the headless tests wait)
        "load Intro\n" +
        pad("b") + "print active IntroLoading/LoadingP\n");
    EXPECT_EQ(out.str(),
              "key PrivacyChecked = int 1\n"
              "key ConsentGiven = int 1\n"
              "key privacyPanel = int 1\n"
              "focus MenuCanvas/Menus/PlayButton\n"
              "scene LevelSelection 7\n"
              "focus HUD/PausePanel/Window/ResumeButton\n"
              "focus HUD/PausePanel/Window/HomeButton\n"
              "key FromGameplay = int 1\n"
              "active HomeLoading/LoadingP = true\n"
              "active IntroLoading/LoadingP = true\n");
}

}  // namespace

namespace {

// Each start-up screen is drawn from the frame it loads in: its backdrop and the game's title,
// never a black window.
TEST_F(OffscreenWindow, EveryStartUpScreenIsDrawnFromItsFirstFrame) {
    for (const char* scene :
         {"Splash", "Adsinitilizing", "GDPR Scene", "PrivacyLoading", "MenuLoading"}) {
        run(std::string("load \"") + scene + "\"\n");
        const engine::gl::Pixels p = shot("first");
        // The backdrop: a dark blue night, not black.
        const glm::vec3 sky = windowtest::meanColour(p, 0.0f, 0.3f, 0.2f, 0.5f);
        EXPECT_GT(sky.b, sky.r) << scene;
        EXPECT_GT(sky.b, 0.03f) << scene;
        // The title in amber across the top.
        const glm::vec3 title = windowtest::meanColour(p, 0.3f, 0.1f, 0.7f, 0.2f);
        EXPECT_GT(title.r, title.b + 0.05f) << scene;
    }
}

}  // namespace
