#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "game/state/DataHolder.h"
#include "game/state/my_SaveData.h"

using namespace engine;
using game::my_SaveData;

namespace {

TEST(SaveData, FreshInstallReadsTheDocumentedDefaults) {
    Engine engine;
    const my_SaveData& s = my_SaveData::Instance();
    EXPECT_EQ(s.ModeID(), 1);
    EXPECT_EQ(s.Level(), 1);
    EXPECT_EQ(s.Mode2Level(), 1);
    EXPECT_EQ(s.Coins(), 0);
    EXPECT_EQ(s.Gems(), 0);
    EXPECT_EQ(s.finalPlayer(), 0);
    EXPECT_EQ(s.selectedSkin(), 0);
    for (const char* p :
         {"Levelbackad", "Modebackad", "Hangerbackad", "Settingbackad", "DailyBonusbackad"})
        EXPECT_EQ(my_SaveData::property(p)->get(s), 0) << p;
    EXPECT_EQ(engine.store().keys().size(), 0u);  // reading writes nothing
}

TEST(SaveData, PropertiesWriteTheirKeysAtOnce) {
    Engine engine;
    my_SaveData& s = my_SaveData::Instance();
    const std::vector<std::pair<const char*, const char*>> keys = {
        {"Coins", "coins"},
        {"Gems", "gems"},
        {"finalPlayer", "selectedPlayer"},
        {"selectedSkin", "selectedSkin"},
        {"Level", "Level"},
        {"Mode2Level", "Mode2Level"},
        {"ModeID", "playMode"},
        {"Levelbackad", "levelback"},
        {"Modebackad", "modeback"},
        {"Hangerbackad", "hangerback"},
        {"Settingbackad", "settingback"},
        {"DailyBonusbackad", "dailybonusback"}};
    int value = 10;
    for (const auto& [property, key] : keys) {
        my_SaveData::property(property)->set(s, value);
        EXPECT_EQ(engine.store().getInt(key, -1), value) << property;
        EXPECT_EQ(my_SaveData::property(property)->get(s), value) << property;
        ++value;
    }
}

TEST(SaveData, CoinsAndTheSkinScreensCoinsAreTwoKeys) {
    Engine engine;
    my_SaveData::Instance().Coins(500);
    EXPECT_EQ(Prefs::getInt("Coins"), 0);
    Prefs::setInt("Coins", 40);
    EXPECT_EQ(my_SaveData::Instance().Coins(), 500);
}

TEST(SaveData, EveryCoinWriteNotifiesInOrderEvenWithTheSameValue) {
    Engine engine;
    my_SaveData& s = my_SaveData::Instance();
    std::vector<int> heard;
    const auto a = my_SaveData::allCashUpdate.add([&] { heard.push_back(1); });
    const auto b = my_SaveData::allCashUpdate.add([&] { heard.push_back(2); });
    s.Coins(100);
    s.Coins(100);
    s.Gems(5);  // another list
    my_SaveData::allCashUpdate.remove(a);
    s.Coins(100);
    my_SaveData::allCashUpdate.remove(b);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 1, 2, 2}));
}

TEST(SaveData, ListenersAddedFromManyThreadsAreAllKept) {
    game::ListenerList list;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                const auto id = list.add([&] { ++calls; });
                if (i % 2) list.remove(id);
            }
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(list.size(), 8u * 100u);
    list.raise();
    EXPECT_EQ(calls.load(), 800);
}

TEST(SaveData, InMemoryChoicesStartAtOneAndZeroAndAreNotSaved) {
    Engine engine;
    my_SaveData& s = my_SaveData::Instance();
    s.CurrentLevel = 12;
    s.CurrentPlayer = 6;
    EXPECT_FALSE(engine.store().hasKey("CurrentLevel"));
    EXPECT_EQ(engine.store().keys().size(), 0u);
    // Keys built from numbers use plain decimal.
    Prefs::setString("UnlockedPlayer" + std::to_string(12), "Purchased");
    EXPECT_EQ(Prefs::getString("UnlockedPlayer12"), "Purchased");
    s.CurrentLevel = 1;
    s.CurrentPlayer = 0;
}

TEST(SaveData, DataHolderSurvivesSceneLoads) {
    Engine engine;
    engine.setBuildList(
        {{"a", [](Engine& e) { e.createObject("Holder").addComponent<game::DataHolder>(); }},
         {"b", [](Engine&) {}}});
    engine.loadScene("a");
    engine.frame(1.0 / 60);
    engine.loadScene("b");
    engine.frame(1.0 / 60);
    EXPECT_NE(engine.find("Holder"), nullptr);
}

}  // namespace
