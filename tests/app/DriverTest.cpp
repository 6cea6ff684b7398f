/*
 * Tests the scripted driver by feeding it lines of text and comparing its return code, its output
 * and the engine's state afterwards. Most tests share a fixture whose driver advances the engine
 * by a sixtieth of a second per step. A run returns 0 when its lines succeed and 1 when one fails,
 * with that line's number in the message. Output gathers in one buffer, which has to be emptied
 * between runs before exact text is compared. The last test instead builds its own engine on a
 * save file on disk.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "app/Driver.h"
#include "app/ServiceCommands.h"
#include "content/Content.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Notices.h"
#include "engine/ui/Widgets.h"
#include "game/state/my_SaveData.h"
#include "support/FileSizeLimit.h"

using namespace engine;
using app::addServiceCommands;
using app::Driver;
using app::DriverError;
using app::splitWords;

namespace {

TEST(SplitWords, QuotesKeepPhrasesAndHashStartsAComment) {
    EXPECT_THAT(splitWords("click Canvas/Pause  # press pause"),
                ::testing::ElementsAre("click", "Canvas/Pause"));
    // Inside quotes a space, an escaped quote and a hash are plain text; only the hash outside
    // quotes in the case above begins a comment.
    EXPECT_THAT(splitWords(R"(set "A B/C" Text.text "say \"hi\" # not a comment")"),
                ::testing::ElementsAre("set", "A B/C", "Text.text", "say \"hi\" # not a comment"));
    // A blank line gives no words at all, not one empty word.
    EXPECT_THAT(splitWords("   "), ::testing::IsEmpty());
    EXPECT_THROW(splitWords("type Field \"open"), DriverError);
}

class DriverCommands : public ::testing::Test {
  protected:
    // The order of these members matters: the driver is initialised from the engine and the
    // stream, so both must be declared before it.
    Engine engine;
    std::ostringstream out;
    Driver driver{engine, 1.0 / 60.0, [this] { engine.frame(1.0 / 60.0); }, out};

    void SetUp() override {
        content::install(engine);
        run("load Demo");
        // Drops what loading printed, so a test compares only its own output.
        out.str("");
    }
    void run(const std::string& script) {
        std::istringstream in(script);
        // A failed ASSERT here leaves only this helper; the calling test carries on.
        ASSERT_EQ(driver.run(in), 0) << out.str();
    }
    // Returns everything in the buffer, including text from earlier runs, so callers clear it
    // between calls. EXPECT rather than ASSERT lets the text come back even when the code is
    // wrong.
    std::string failing(const std::string& script) {
        std::istringstream in(script);
        EXPECT_EQ(driver.run(in), 1);
        return out.str();
    }
};

TEST_F(DriverCommands, PrintsInTheDocumentedForms) {
    // A missing key and a missing object are ordinary printed answers, so the script still returns
    // 0.
    run("setkey coins int 500\nsetkey volume float 0.5\nsetkey name string Ace\n"
        "print key coins\nprint key volume\nprint key name\nprint key missing\n"
        "print active Canvas/Hello\nprint active No/Such\nprint text Canvas/Title\n"
        "print scene\nprint timescale\n");
    EXPECT_EQ(out.str(),
              "key coins = int 500\nkey volume = float 0.5\nkey name = string \"Ace\"\n"
              "key missing absent\nactive Canvas/Hello = false\nactive No/Such = missing\n"
              "text Canvas/Title = \"Propwash\"\nscene Demo 5\ntimescale 1\n");
}

TEST_F(DriverCommands, WaitsRunVirtualTime) {
    run("seconds 1.5\n");
    // 1.5 s is 90 frames. The centre lies two frames above that with one frame of tolerance, so 91
    // to 93 frames pass; the clock also includes whatever ran in `SetUp`.
    EXPECT_NEAR(engine.clock().unscaledTime(), 1.5 + 2.0 / 60.0, 1.0 / 60.0);
    // A wait that succeeds prints nothing, so the output holds just the answer of the `print`.
    run("until active Canvas/Hello within 1\nprint active Canvas/Hello\n");
    EXPECT_EQ(out.str(), "active Canvas/Hello = true\n");
}

TEST_F(DriverCommands, UntilFailsWhenTheConditionDoesNotComeInTime) {
    const std::string output = failing("frames 2\nuntil key never 1 within 0.5\n");
    EXPECT_EQ(output, "error: 2: key never = 1 did not happen within 0.5 s\n");
}

TEST_F(DriverCommands, ClickRefusesMissingInactiveAndNonInteractableButtons) {
    EXPECT_EQ(failing("click Canvas/Nothing\n"), "error: 1: no object at 'Canvas/Nothing'\n");
    out.str("");
    EXPECT_EQ(failing("click Canvas/Title\n"), "error: 1: 'Canvas/Title' has no button\n");
    out.str("");
    engine.find("Canvas/AddButton")->getComponent<Button>()->interactable = false;
    EXPECT_EQ(failing("click Canvas/AddButton\n"),
              "error: 1: 'Canvas/AddButton' is not interactable\n");
    out.str("");
    // The button is still non-interactable here, so this also fixes which reason wins: being
    // inactive is reported first.
    engine.find("Canvas/AddButton")->setActive(false);
    EXPECT_EQ(failing("click Canvas/AddButton\n"), "error: 1: 'Canvas/AddButton' is inactive\n");
}

TEST_F(DriverCommands, GetSetAndCallGoThroughTheInspectionTable) {
    // A component field is addressed through its object, a save property without one. Setting
    // `Coins` must also reach the stored key `coins`, which is why it is read back by property, by
    // key and, below, from the save object itself.
    run("set Demo DemoReveal.delay 0.25\nget Demo DemoReveal.delay\n"
        "call Demo DemoCounter.addOne\nprint key demoPresses\n"
        "set my_SaveData.Coins 42\nget my_SaveData.Coins\nprint key coins\n");
    EXPECT_EQ(out.str(),
              "Demo DemoReveal.delay = 0.25\nkey demoPresses = int 1\nmy_SaveData.Coins = 42\n"
              "key coins = int 42\n");
    EXPECT_EQ(game::my_SaveData::Instance().Coins(), 42);
    out.str("");
    // An unknown field, a value of the wrong type and an unknown property each need their own
    // message.
    EXPECT_EQ(failing("get Demo DemoReveal.nothing\n"),
              "error: 1: DemoReveal has no field 'nothing'\n");
    out.str("");
    EXPECT_EQ(failing("set Demo DemoReveal.delay soon\n"),
              "error: 1: expected float but got 'soon'\n");
    out.str("");
    EXPECT_EQ(failing("get my_SaveData.Wealth\n"),
              "error: 1: my_SaveData has no property 'Wealth'\n");
}

TEST_F(DriverCommands, UnknownCommandsAndBadArgumentsStopTheRun) {
    // The first `print` appears and the one after the bad line does not: a run stops at its first
    // error, keeping the output made before it.
    EXPECT_EQ(failing("print scene\nfly away\nprint scene\n"),
              "scene Demo 5\nerror: 2: unknown command 'fly'\n");
    out.str("");
    EXPECT_EQ(failing("frames many\n"), "error: 1: frames: 'many' is not a count of frames\n");
    out.str("");
    EXPECT_EQ(failing("load Nowhere\n"), "error: 1: scene 'Nowhere' is not in the build list\n");
    out.str("");
    EXPECT_EQ(failing("screenshot shot.png\n"),
              "error: 1: screenshots need the game window; this run is headless\n");
}

TEST_F(DriverCommands, TypeEntersTextAsTypingWould) {
    auto& field = engine.createObject("Field").addComponent<InputField>();
    std::vector<std::string> changes;
    field.onValueChanged.addListener([&](const std::string& s) { changes.push_back(s); });
    run("type Field \"Red Baron\"\n");
    EXPECT_EQ(field.text(), "Red Baron");
    // "Red Baron" has nine characters counting the space, and each must notify once; setting the
    // text in one go would give a single change.
    EXPECT_EQ(changes.size(), 9u);
}

TEST_F(DriverCommands, ClockMovesTheWallDateForward) {
    const auto before = engine.platform().now();
    run("clock +86400\n");
    // The cast drops fractions of a second, so a small advance of the clock between the two
    // readings does not disturb the comparison.
    EXPECT_EQ(
        std::chrono::duration_cast<std::chrono::seconds>(engine.platform().now() - before).count(),
        86400);
}

TEST_F(DriverCommands, CountsAndDurationsThatCannotBeRepresentedAreErrorsNamingTheCommand) {
    struct Case {
        const char* line;
        const char* error;  // empty: it runs as written
    };
    // The cases run in order on one engine. They pair values too large, negative, infinite or not
    // a number with the message expected, and mix in accepted ones such as `frames 0`, so the
    // limits are held from both sides. A zero wait is valid input: it fails because its condition
    // is not met, not because of its number.
    const Case cases[] = {
        {"seconds 1e300",
         "seconds: 1e+300 s is more frames than a run can count (at most 9007199254740992)"},
        {"seconds inf", "seconds: 'inf' is not a number of seconds"},
        {"seconds -1", "seconds: '-1' is not a number of seconds"},
        {"until key never 1 within 1e300",
         "until: 1e+300 s is more frames than a run can count (at most 9007199254740992)"},
        {"until key never 1 within nan", "until: 'nan' is not a number of seconds"},
        {"frames 99999999999999999999",
         "frames: '99999999999999999999' is more frames than can be counted"},
        {"frames -3", "frames: '-3' is not a count of frames"},
        {"print log 99999999999999999999",
         "print: '99999999999999999999' is more lines than can be counted"},
        {"clock +1e308", "clock: +1e308 moves the date past the year 2200"},
        {"clock +6e9", "clock: +6e9 moves the date past the year 2200"},
        {"remote quota 5 1e300",
         "remote quota: '1e300' is not a number of seconds above 0 and at most 31536000"},
        {"remote quota 5 nan",
         "remote quota: 'nan' is not a number of seconds above 0 and at most 31536000"},
        {"remote quota 5000000000 60",
         "remote quota: '5000000000' is not a whole number of fetches from 1 to 2147483647"},
        {"remote quota 5x 60",
         "remote quota: '5x' is not a whole number of fetches from 1 to 2147483647"},
        {"remote quota 2 3600", ""},
        {"seconds 0.05", ""},
        {"frames 0", ""},
        {"until key never 1 within 0", "key never = 1 did not happen within 0 s"},
        {"clock +3e9", ""},
    };
    // Changes this test's driver only, since the fixture is built anew for each test.
    addServiceCommands(driver);
    for (const Case& c : cases) {
        out.str("");
        std::istringstream in(std::string(c.line) + "\n");
        // Run directly, not through the helpers, because the expected code differs from case to
        // case.
        const int code = driver.run(in);
        if (*c.error) {
            EXPECT_EQ(code, 1) << c.line;
            EXPECT_EQ(out.str(), std::string("error: 1: ") + c.error + "\n") << c.line;
        } else {
            EXPECT_EQ(code, 0) << c.line << ": " << out.str();
        }
    }
    // The clock moved by what was asked, the seconds ran their frames.
    const auto date = std::chrono::floor<std::chrono::days>(engine.platform().now());
    // The one accepted clock move is 3e9 s, about 95 years. Had the refused 6e9 s, about 190
    // years, been applied as well, the year would be far later, so this also shows that a refused
    // move leaves the date alone.
    EXPECT_EQ(static_cast<int>(std::chrono::year_month_day(date).year()), 2122);
}

TEST_F(DriverCommands, ALevelStartTheGameCannotServeIsOneErrorAndThePlayerIsBackOnTheMenu) {
    struct Case {
        const char* choice;
        const char* error;
    };
    // Each entry stores an unusable choice and gives the start of the expected error. Mode 2 has
    // 16 levels, indexes 0 to 15, so -1 and 16 are the nearest values outside. In the last entry
    // level 0 is harmless and the mode is what gets refused.
    const Case cases[] = {
        {"setkey playMode int 1\nset my_SaveData.CurrentLevel 2147483647",
         "scene 'Gameplay1' cannot be started: level index 2147483647 is not one of the "},
        {"setkey playMode int 2\nset my_SaveData.CurrentLevel -1",
         "scene 'Gameplay1' cannot be started: level index -1 is not one of the "},
        // One past the campaign's last level.
        {"setkey playMode int 2\nset my_SaveData.CurrentLevel 16",
         "scene 'Gameplay1' cannot be started: level index 16 is not one of the 16 levels of "
         "mode 2"},
        {"setkey playMode int 3\nset my_SaveData.CurrentLevel 0",
         "scene 'Gameplay1' cannot be started: the stored mode (\"playMode\") is 3; the modes "
         "are 1 and 2"},
    };
    game::my_SaveData& save = game::my_SaveData::Instance();
    // The save is reached through a static accessor, not the fixture, so the level is put back at
    // the end for the tests that follow.
    const int savedLevel = save.CurrentLevel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        // Each case starts from the demo scene with an empty log and buffer, so the errors counted
        // below are its own.
        run("load Demo\nframes 1\n");
        engine.log().clear();
        out.str("");
        std::istringstream in(std::string(c.choice) + "\nload Gameplay1\n");
        EXPECT_EQ(driver.run(in), 1);
        EXPECT_TRUE(out.str().starts_with(std::string("error: 3: ") + c.error)) << out.str();
        const auto errors =
            std::count_if(engine.log().lines().begin(), engine.log().lines().end(),
                          [](const LogLine& l) { return l.level == LogLevel::Error; });
        EXPECT_EQ(errors, 1);
        // Notices are not cleared between cases, so the newest one is compared. It must begin with
        // the same text as the script's error.
        EXPECT_TRUE(Notices::of(engine).posted().back().starts_with(c.error));
        // The player is taken back to the menu, which works.
        out.str("");
        run("frames 1\nprint scene\nprint active MenuCanvas/Menus\n");
        EXPECT_EQ(out.str(), "scene menu 6\nactive MenuCanvas/Menus = true\n");
    }
    save.CurrentLevel = savedLevel;
}

TEST_F(DriverCommands, AxesAndButtonsReachTheInput) {
    run("axis Horizontal -0.5\npress Fire1\n");
    EXPECT_EQ(engine.input().axis("Horizontal"), -0.5f);
    EXPECT_TRUE(engine.input().button("Fire1"));
    // The script had no `frames` line after the press, so it still counts as new.
    EXPECT_TRUE(engine.input().buttonDown("Fire1"));
    run("frames 1\nrelease Fire1\n");
    EXPECT_FALSE(engine.input().button("Fire1"));
}

TEST(DriverSave, SetkeyFailsWhenTheSaveRefusesTheWriteAndThePlayerIsToldOnce) {
    namespace fs = std::filesystem;
    // The process id keeps simultaneous test runs out of each other's folder.
    const fs::path dir =
        fs::temp_directory_path() / ("propwash-driver-save-" + std::to_string(::getpid()));
    // Clears anything an earlier process with the same id left behind.
    fs::remove_all(dir);
    const fs::path file = dir / "save.db";
    {
        // The engine takes over the store and lives only in this block, so the save is reopened
        // below after that engine is gone.
        EngineOptions options;
        options.store = KeyValueStore::open(file).store;
        Engine engine(std::move(options));
        std::ostringstream out;
        Driver driver{engine, 1.0 / 60.0, [&] { engine.frame(1.0 / 60.0); }, out};
        auto run = [&](const std::string& script) {
            // Unlike the fixture's helper, this one empties the buffer itself and hands back the
            // code, so both outcomes can be checked.
            out.str("");
            std::istringstream in(script);
            return driver.run(in);
        };
        // Must succeed before the limit is set: `file_size` throws for a missing file, so the
        // `-wal` file has to exist by then.
        ASSERT_EQ(run("setkey coins int 1\n"), 0) << out.str();
        {
            // The limit equals the log's present size, so a write that would lengthen it is
            // refused. It ends with this block, and later writes work again.
            const testsupport::FileSizeLimit full(fs::file_size(file.string() + "-wal"));
            EXPECT_EQ(run("setkey coins int 2\n"), 1);
            EXPECT_TRUE(out.str().starts_with("error: 1: setkey: the save " + file.string() +
                                              " did not take key 'coins': "))
                << out.str();
            EXPECT_EQ(run("delkey coins\n"), 1);
            EXPECT_TRUE(out.str().starts_with("error: 1: delkey: the save ")) << out.str();
            // A third refusal, with a new value: 3 is what memory must hold afterwards.
            EXPECT_EQ(run("setkey coins int 3\n"), 1);
        }
        // The game plays on from memory; the notice came once, naming what is wrong and where.
        EXPECT_EQ(run("print key coins\nframes 1\nprint active Notice\n"), 0);
        EXPECT_EQ(out.str(), "key coins = int 3\nactive Notice = true\n");
        // Three writes were refused, yet only one notice may be posted.
        ASSERT_EQ(Notices::of(engine).posted().size(), 1u);
        const std::string& notice = Notices::of(engine).posted().front();
        EXPECT_TRUE(notice.starts_with("Progress cannot be saved (")) << notice;
        EXPECT_NE(notice.find(file.string()), std::string::npos) << notice;
        EXPECT_EQ(engine.find("Notice/Panel/Message")->getComponent<Text>()->text, notice);
        // The disk takes writes again: the next one saves the value kept in memory too.
        EXPECT_EQ(run("setkey gems int 4\n"), 0) << out.str();
        // By 13 seconds later the notice must have left the screen by itself.
        EXPECT_EQ(run("seconds 13\nprint active Notice\n"), 0);
        EXPECT_EQ(out.str(), "active Notice = false\n");
    }
    auto again = KeyValueStore::open(file);
    // Read from the file by a fresh store, so memory cannot help. The write of `coins` itself had
    // returned an error; the later write of `gems` carried it to disk.
    EXPECT_EQ(again.store->getInt("coins"), 3);
    EXPECT_EQ(again.store->getInt("gems"), 4);
    fs::remove_all(dir);
}

}  // namespace
