/*
 * Walks the game's selection screens by script, from the level grid, hangar, skins screen and
 * plane shop into a flight and back to the menu, and checks what each walk prints. Every test
 * joins fixed text with the output of `tap` and, for the two full walks, the shared blocks
 * `kLessonsDone` and `kFlyAndComeBack`, then hands the script to `runGame` with the fixture's data
 * folder. The whole output is compared, not searched, so a print added to a script or a new log
 * line from the game changes the expected text. Saved keys in the data folder are the only state
 * carried from one run to the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "Binary.h"

using e2e::GameTest;
using e2e::runGame;

namespace {

// A player who has had the first levels' lessons: they do not stop the flight.
const std::string kLessonsDone =
    "setkey Level2Tutorial int 1\nsetkey Level3Tutorial int 1\nsetkey Feulguide int 1\n";

// After the level: the plane flown is the one bought, in the paint chosen; the level completes
// and Home leads back to the menu, whose Play opens the mode's grid with the next level open.
const std::string kFlyAndComeBack =
    "until scene Gameplay1\n"
    "frames 2\n"
    "print active Planes/Plane1\n"
    "print active Planes/Plane0\n"
    "get Planes/Plane1 ChangeMaterialProp.wornScheme\n"
    "autopilot on\n"
    "until key Level 2 within 150\n"
    "until active Results/CompletePanel within 30\n"
    "click Results/CompletePanel/Window/HomeButton\n"
    "print key FromGameplay\n"
    "until scene menu within 5\n"
    "frames 1\n"
    "click MenuCanvas/Menus/PlayButton\n"
    "until scene LevelSelection within 2\n"
    "frames 1\n"
    "print active Canvas/ModeSelection\n"
    "print active Canvas/ModeOneLevels\n"
    "get Canvas/ModeOneLevels/Levels/Level2 Button.interactable\n"
    "get Canvas/ModeOneLevels/Levels/Level3 Button.interactable\n"
    "print active Canvas/ModeOneLevels/Levels/Level3/FreeUnlock\n";

// What the nine print and get lines of `kFlyAndComeBack` write, in the same order, so the two
// strings have to change together. Both walks that use it must pick the second plane and its
// Paint2 beforehand, or the first three lines fail. `missing` differs from `false`: the plane not
// chosen has to be absent from the scene, not merely hidden. Finishing level 1 opens level 2 only,
// so Level3 stays locked and still shows its FreeUnlock button.
const std::string kCameBack =
    "active Planes/Plane1 = true\n"
    "active Planes/Plane0 = missing\n"
    "Planes/Plane1 ChangeMaterialProp.wornScheme = 2\n"
    "key FromGameplay = int 1\n"
    "active Canvas/ModeSelection = false\n"
    "active Canvas/ModeOneLevels = true\n"
    "Canvas/ModeOneLevels/Levels/Level2 Button.interactable = true\n"
    "Canvas/ModeOneLevels/Levels/Level3 Button.interactable = false\n"
    "active Canvas/ModeOneLevels/Levels/Level3/FreeUnlock = true\n";

// The pointer version of the full walk: each button is clicked by its path, so the result does not
// depend on focus. NextButton moves the hangar from plane 0 to plane 1, which is why the purchase
// shows up under `UnlockedPlayer1` and the choice as `selectedPlayer` 1.
TEST_F(GameTest, SelectionBuyAPlaneWithCoinsFlyItInItsPaintAndComeBackToTheNextLevel) {
    // The lesson and coin keys are set before the first `load`, so the screens open with them
    // already in place.
    const auto r = runGame(dataDir, kLessonsDone +
                                        "setkey coins int 700\n"
                                        "load LevelSelection\n"
                                        "click Canvas/ModeSelection/HangarButton\n"
                                        "until scene CharSelection\n"
                                        "frames 1\n"
                                        "click Canvas/NextButton\n"
                                        "click Canvas/Shop/BuyButton\n"
                                        "print key coins\n"
                                        "print key UnlockedPlayer1\n"
                                        "click Canvas/Shop/Paints/Plane1/Paint2\n"
                                        "click Canvas/FlyButton\n"
                                        "until scene LevelSelection\n"
                                        "frames 1\n"
                                        "print key selectedPlayer\n"
                                        "click Canvas/ModeSelection/TechnicalMode\n"
                                        "click Canvas/ModeSelection/NextButton\n"
                                        "click Canvas/ModeOneLevels/Levels/Level1\n"
                                        "click Canvas/ModeOneLevels/ObjectivePanel/PlayButton\n" +
                                        kFlyAndComeBack);
    // Checked before the output and fatal, so a run that broke off reports its own log instead of
    // a long text mismatch.
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Starting from 700 coins, the 100 left show a price of 600 taken exactly once. The unlock is
    // stored as a string, not as an int flag.
    EXPECT_EQ(r.output,
              "key coins = int 100\n"
              "key UnlockedPlayer1 = string \"Purchased\"\n"
              "key selectedPlayer = int 1\n" +
                  kCameBack);
}

// Uses two runs on one data folder. The second run picks no paint, so the 1 it reports can only
// come from what the first one saved.
TEST_F(GameTest, SelectionThePaintPickedInTheHangarIsWornAfterARestart) {
    const auto pick = runGame(dataDir,
                              "load CharSelection\n"
                              "click Canvas/Shop/Paints/Plane0/Paint1\n"
                              "click Canvas/FlyButton\n"
                              "frames 1\n");
    ASSERT_EQ(pick.exitCode, 0) << pick.output;
    // Goes straight into the flight without the hangar or the level grid. The key shows that the
    // choice was kept, and `wornScheme` that the plane in the scene really took it up.
    const auto fly = runGame(dataDir,
                             "set my_SaveData.CurrentLevel 0\n"
                             "load Gameplay1\n"
                             "frames 2\n"
                             "print key TextureGameplay\n"
                             "get Planes/Plane0 ChangeMaterialProp.wornScheme\n");
    ASSERT_EQ(fly.exitCode, 0) << fly.output;
    EXPECT_EQ(fly.output,
              "key TextureGameplay = int 1\n"
              "Planes/Plane0 ChangeMaterialProp.wornScheme = 1\n");
}

// One tap of a named input, as a key or controller button gives it.
std::string tap(const std::string& input, int times = 1) {
    std::string out;
    // A frame passes between press and release so that they fall in different frames, and two more
    // follow so the game can react before the next command. With `times` 2 the whole sequence is
    // written twice, giving two separate presses rather than one long one; 0 gives an empty
    // string.
    for (int i = 0; i < times; ++i)
        out += "press " + input + "\nframes 1\nrelease " + input + "\nframes 2\n";
    return out;
}

// Repeats the purchase and flight using named inputs only up to the take-off, with `print focus`
// as checkpoints along the way. The moves are relative, so a changed layout or starting focus
// sends every later Submit to another button. Unlike the pointer walk, the paint is picked before
// the plane is bought, and `TextureGameplay` is already 2 at that point.
TEST_F(GameTest, SelectionTheSamePathWithTheKeyboardAlone) {
    const auto r =
        runGame(dataDir, kLessonsDone +
                             "setkey coins int 700\n"
                             "load LevelSelection\n"
                             "print focus\n" +
                             tap("NavDown") + "print focus\n" + tap("Submit") +  // the hangar
                             "until scene CharSelection\n"
                             "frames 1\n"
                             "print focus\n" +
                             tap("NavRight") + tap("Submit") +  // the next plane
                             tap("NavUp") + tap("NavRight", 2) + "print focus\n" + tap("Submit") +
                             "print key TextureGameplay\n" + tap("NavUp") + tap("NavLeft") +
                             "print focus\n" + tap("Submit") + "print key coins\nprint focus\n" +
                             tap("Submit") +  // Fly
                             "until scene LevelSelection\n"
                             "frames 1\n" +
                             tap("Submit") +  // the technical mode
                             tap("NavDown") + tap("NavRight") + tap("Submit") +  // Next
                             "print focus\n" + tap("Submit") +                   // level 1
                             tap("NavDown", 2) + "print focus\n" + tap("Submit") + kFlyAndComeBack);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // No arrow is pressed between buying and the next focus line, so the game itself must move the
    // focus from BuyButton to FlyButton. The same holds for Level1 after Next.
    EXPECT_EQ(r.output,
              "focus Canvas/ModeSelection/TechnicalMode\n"
              "focus Canvas/ModeSelection/HangarButton\n"
              "focus Canvas/FlyButton\n"
              "focus Canvas/Shop/Paints/Plane1/Paint2\n"
              "key TextureGameplay = int 2\n"
              "focus Canvas/Shop/BuyButton\n"
              "key coins = int 100\n"
              "focus Canvas/FlyButton\n"
              "focus Canvas/ModeOneLevels/Levels/Level1\n"
              "focus Canvas/ModeOneLevels/ObjectivePanel/PlayButton\n" +
                  kCameBack);
}

// The skins screen and the plane shop hang off the hangar: each is one press away, its back
// button (or Esc) returns to the hangar and its own Play/Fly goes on to the level selection.
TEST_F(GameTest, SelectionTheHangarLeadsToTheSkinsScreenAndThePlaneShop) {
    // The skins screen is left by Esc and the shop by its BackButton, so both ways back are
    // covered. The shop is then opened a second time to leave by FlyButton, and the skins screen
    // is loaded directly to leave by PlayButton.
    const auto r = runGame(dataDir,
                           "load CharSelection\n"
                           "click Canvas/SkinsButton\n"
                           "until scene PlaneSkins within 2\n"
                           "frames 1\n"
                           "print scene\n" +
                               tap("Cancel") +
                               "until scene CharSelection within 2\n"
                               "frames 1\n"
                               "click Canvas/ShopButton\n"
                               "until scene PlaneShop within 2\n"
                               "frames 1\n"
                               "print scene\n"
                               "click Canvas/BackButton\n"
                               "until scene CharSelection within 2\n"
                               "frames 1\n"
                               "print scene\n"
                               "click Canvas/ShopButton\n"
                               "until scene PlaneShop within 2\n"
                               "frames 1\n"
                               "click Canvas/FlyButton\n"
                               "until scene LevelSelection within 2\n"
                               "load PlaneSkins\n"
                               "seconds 2.5\n"
                               "click Canvas/PlayButton\n"
                               "until scene LevelSelection within 5\n"
                               "print scene\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // The balance line appears twice because the skins screen is entered twice, once from the
    // hangar and once by `load`. The shop's own exit to the level selection prints nothing; only
    // the wait in the script covers it.
    EXPECT_EQ(r.output,
              "propwash: error: Skin screen Coins: 0\n"  // the screen logs its balance
              "scene PlaneSkins 12\n"
              "scene PlaneShop 13\n"
              "scene CharSelection 8\n"
              "propwash: error: Skin screen Coins: 0\n"
              "scene LevelSelection 7\n");
}

// Starts on PlayButton, goes up to Paint4 and one step left, and the paint submitted there is
// saved as 3. Down from that paint lands on LeftButton, whose press wraps from the first model to
// the last. No wait follows the final Cancel, so the hangar must be up within the frames that
// `tap` itself runs.
TEST_F(GameTest, SelectionTheSkinsScreenWithTheKeyboardAlone) {
    const auto r =
        runGame(dataDir, "load PlaneSkins\nseconds 2.5\nprint focus\n" + tap("NavUp") +
                             "print focus\n" + tap("NavLeft") + tap("Submit") +
                             "print key Dog1SelectSkin\n" + tap("NavDown") + "print focus\n" +
                             tap("Submit") + "print active Showroom/Turntable/Models/Model6\n" +
                             tap("Cancel") + "print scene\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "propwash: error: Skin screen Coins: 0\n"
              "focus Canvas/PlayButton\n"
              "focus Canvas/Card1/Paints/Paint4\n"
              "key Dog1SelectSkin = int 3\n"
              "focus Canvas/LeftButton\n"
              "active Showroom/Turntable/Models/Model6 = true\n"  // left from the first: index 5
              "scene CharSelection 8\n");
}

// Each Cancel steps back one page: level grid to mode selection, mode selection to menu, and
// hangar to menu. Each step also leaves its own key at 1, read right after the step.
TEST_F(GameTest, SelectionEscGoesBackPageByPage) {
    // No mode is submitted first, unlike in the keyboard walk: down and right from the starting
    // focus reach Next, and the grid that opens is still `ModeOneLevels`.
    const auto r = runGame(dataDir, "load LevelSelection\n" + tap("NavDown") + tap("NavRight") +
                                        tap("Submit") + "print active Canvas/ModeOneLevels\n" +
                                        tap("Cancel") + "print active Canvas/ModeSelection\n" +
                                        "print key levelback\n" + tap("Cancel") +
                                        "print scene\nprint key modeback\n"
                                        "load CharSelection\n" +
                                        tap("Cancel") + "print scene\nprint key hangerback\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(r.output,
              "active Canvas/ModeOneLevels = true\n"
              "active Canvas/ModeSelection = true\n"
              "key levelback = int 1\n"
              "scene menu 6\n"
              "key modeback = int 1\n"
              "scene menu 6\n"
              "key hangerback = int 1\n");
}

}  // namespace
