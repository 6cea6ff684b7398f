#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/AnalyticsJournal.h"
#include "game/services/events_manager.h"

using namespace engine;
using game::events_manager;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class EventsManager : public ::testing::Test {
  protected:
    Engine engine;
    events_manager& events = engine.createObject("events_manager").addComponent<events_manager>();

    // Names sent to the analytics client since the last call.
    std::vector<std::string> sent() {
        std::vector<std::string> names;
        for (const AnalyticsEvent& e : AnalyticsJournal::of(engine).takeUnread()) {
            EXPECT_EQ(e.service, AnalyticsService::Analytics);
            EXPECT_TRUE(e.parameters.empty());
            names.push_back(e.name);
        }
        return names;
    }
    // Calls an operation by name, as a scene button or the driver does.
    void call(const std::string& operation, const std::vector<std::string>& args = {}) {
        events.type().call(events, operation, args);
    }
    bool logged(const std::string& text) {
        for (const LogLine& l : engine.log().lines())
            if (l.text == text) return true;
        return false;
    }
};

struct Sent {
    const char* operation;
    std::vector<std::string> args;
    std::optional<int> rescue;  // the stored key, or absent
    std::optional<int> technical;
    std::vector<std::string> names;
    bool alsoLogged;
};

// Every operation by its inspection-table name, with multi-digit numbers where it takes one.
const std::vector<Sent> kSent = {
    {"play_btn_event", {}, {}, {}, {"Main_MENU_play_BTN"}, true},
    {"Privacy_BTN", {}, {}, {}, {"Privacy_Accepted"}, true},
    {"DailyReward_Claim", {}, {}, {}, {"DailyReward_Claim"}, true},
    {"Player_Profile", {}, {}, {}, {"Player_Profile_Clicked"}, false},
    {"Main_MENU", {}, {}, {}, {"Main_MENU"}, true},
    {"Pause_game", {}, {}, {}, {"Pause_Game"}, true},
    {"Exit_BTN", {}, {}, {}, {"Exit_BTN"}, true},
    {"Aeroplane_selecion", {}, {}, {}, {"Aeroplane_selected"}, true},
    {"Aeroplane_selected_event", {"14"}, {}, {}, {"Aeroplane_selecion_Num_14"}, false},
    {"Aeroplane_selected_Buy", {"10"}, {}, {}, {"Aeroplane_Buy_Num_10"}, false},
    {"Aeroplane_selected_Ad", {"0"}, {}, {}, {"Aeroplane_RwardAd_Num_0"}, false},
    {"Mode_selecion", {"2"}, {}, {}, {"Mode_selected_2"}, true},
    {"Mode_selecion_T", {}, {}, {}, {"Mode_selecion_tchncl"}, false},
    {"Mode_selecion_R", {}, {}, {}, {"Mode_selecion_rescue"}, false},
    {"Level_selecion", {"4", "2"}, {}, {}, {"Level_selected_4_Mode_2"}, true},
    {"Level_Started", {"12", "1"}, {}, {}, {"Level_Started_12_Mode_1"}, true},
    {"Level_Complted", {"0", "1"}, {}, {}, {"Level_Complted_0_Mode_1"}, true},
    {"Level_selected_tch", {"15"}, {}, {}, {"Level_selected_tchncl_num_15"}, false},
    {"Level_selected_rescue", {"10"}, {}, {}, {"Level_selected_rescue_num_10"}, false},
    {"nexttoGameplay_T", {}, {}, {}, {"nexttoGameplay_technical"}, false},
    {"nexttoGameplay_R", {}, {}, {}, {"nexttoGameplay_rescue"}, false},
    {"GameplayStart_R", {"11"}, {}, {}, {"GameplayStart_Resue11"}, false},
    {"GameplayStart_T", {"3"}, {}, {}, {"GameplayStart_Technical3"}, false},
    // By the mode keys: each name when its key holds 1, both when both do.
    {"Pausevent", {"12"}, 1, 1, {"Pause_Rescue12", "Pause_technical12"}, false},
    {"Pausevent", {"12"}, 0, 1, {"Pause_technical12"}, false},
    {"Pausevent", {"3"}, {}, {}, {}, false},
    {"FailRetryevent", {"3"}, 0, 1, {"Fail_technical_Retry3"}, false},
    {"FailRetryevent", {"21"}, 1, 0, {"Fail_Rescue_Retry_21"}, false},
    {"FailRetryevent", {"7"}, 1, 1, {"Fail_Rescue_Retry_7", "Fail_technical_Retry7"}, false},
    {"PausRetryevent", {"5"}, 1, 1, {}, false},
    {"Level_failed", {}, 1, 1, {"Level_failed_rescue", "Level_failed_technical"}, false},
    {"Level_failed", {}, 0, 0, {}, false},
    {"Level_failed_No", {"10"}, 1, 0, {"Level_Rescue_failed_No_10"}, false},
    {"Level_failed_No", {"10"}, 0, 1, {"Level_tchncl_failed_No_10"}, false},
    {"Level_successs", {}, 0, 1, {"Level_success_technical"}, false},
    {"Level_successs", {}, 2, 0, {}, false},  // only 1 counts
    {"Level_successs_NO",
     {"13"},
     1,
     1,
     {"Level_Rescue_success_No_13", "Level_tchncl_success_No_13"},
     false},
    {"NextBtnClick", {}, 1, 0, {"NextBtnClick_rescue"}, false},
    {"NextBtnClick", {}, 0, 1, {"NextBtnClick_technical"}, false},
};

TEST_F(EventsManager, EveryOperationSendsItsComposedNames) {
    for (const Sent& c : kSent) {
        const std::string label = std::string(c.operation) + " " + ::testing::PrintToString(c.args);
        engine.store().deleteAll();
        if (c.rescue) engine.store().setInt("rescue", *c.rescue);
        if (c.technical) engine.store().setInt("technical", *c.technical);
        engine.log().clear();
        call(c.operation, c.args);
        EXPECT_EQ(sent(), c.names) << label;
        for (const std::string& name : c.names) EXPECT_EQ(logged(name), c.alsoLogged) << label;
        // Whatever it sends, no operation writes "ModeCheck".
        EXPECT_FALSE(engine.store().hasKey("ModeCheck")) << label;
    }
}

TEST_F(EventsManager, LevelFailedWithLevelAndModeIsTheLoggedOverload) {
    events.Level_failed(7, 2);
    EXPECT_THAT(sent(), ElementsAre("Level_Failed_7_Mode_2"));
    EXPECT_TRUE(logged("Level_Failed_7_Mode_2"));
    // Scene buttons bound by name reach the overload without arguments.
    const OperationInfo* byName = events.type().operation("Level_failed");
    ASSERT_NE(byName, nullptr);
    EXPECT_THAT(byName->parameters, IsEmpty());
}

TEST_F(EventsManager, LevelButtonsRememberTheModeThatLaterEventsFollow) {
    events.Level_selected_rescue(3);
    EXPECT_EQ(Prefs::getInt("rescue", -1), 1);
    EXPECT_EQ(Prefs::getInt("technical", -1), 0);
    sent();
    events.Pausevent(3);
    events.Level_failed_No(3);
    EXPECT_THAT(sent(), ElementsAre("Pause_Rescue3", "Level_Rescue_failed_No_3"));

    events.Level_selected_tch(26);
    EXPECT_EQ(Prefs::getInt("technical", -1), 1);
    EXPECT_EQ(Prefs::getInt("rescue", -1), 0);
    sent();
    events.Level_successs_NO(26);
    EXPECT_THAT(sent(), ElementsAre("Level_tchncl_success_No_26"));
}

TEST_F(EventsManager, FlagKeysAreWrittenWhateverTheModeKeysSay) {
    events.GameplayStart_T(1);
    EXPECT_EQ(Prefs::getInt("firstin", -1), 1);
    events.NextBtnClick();  // no mode key: sends nothing, still clears "firstin"
    EXPECT_EQ(Prefs::getInt("firstin", -1), 0);
    events.GameplayStart_R(2);
    EXPECT_EQ(Prefs::getInt("firstin", -1), 1);
    EXPECT_FALSE(engine.store().hasKey("pause"));
    events.Pausevent(4);
    EXPECT_EQ(Prefs::getInt("pause", -1), 1);
    EXPECT_THAT(sent(), ElementsAre("GameplayStart_Technical1", "GameplayStart_Resue2"));
}

TEST_F(EventsManager, PauseRetryNeedsAModeCheckThatNothingWrites) {
    Prefs::setInt("rescue", 1);
    Prefs::setInt("technical", 1);
    events.PausRetryevent(5);
    EXPECT_THAT(sent(), IsEmpty());
    // Were "ModeCheck" ever written, it would pick the mode whose key also holds 1.
    Prefs::setInt("ModeCheck", 2);
    events.PausRetryevent(15);
    Prefs::setInt("ModeCheck", 1);
    events.PausRetryevent(16);
    Prefs::setInt("technical", 0);
    events.PausRetryevent(17);
    EXPECT_THAT(sent(), ElementsAre("Pause_Rescue_Retry_15", "Pause_technical_Retry_16"));
}

TEST(EventsManagerLifetime, PublishesItselfAndSurvivesSceneLoads) {
    Engine engine;
    engine.setBuildList({
        {"first",
         [](Engine& e) { e.createObject("events_manager").addComponent<events_manager>(); }},
        {"second", [](Engine& e) { e.createObject("Other"); }},
    });
    engine.loadScene("first");
    engine.frame(1.0 / 60.0);
    events_manager* created = events_manager::instance.get();
    ASSERT_NE(created, nullptr);
    engine.loadScene("second");
    engine.frame(1.0 / 60.0);
    EXPECT_EQ(events_manager::instance.get(), created);
    EXPECT_NE(engine.find("events_manager"), nullptr);
    created->Main_MENU();
    EXPECT_EQ(AnalyticsClient::sent().size(), 1u);
}

}  // namespace
