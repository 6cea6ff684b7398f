/*
 * Drives the main menu through its public handlers in a small hand-built scene, then reads the
 * outcome from object activity, the store, the analytics journal, the platform and the log. A Menu
 * test that needs saved values writes them before build(), and runs a frame after it before
 * checking anything. The ad service is a counting fake reached through OptionalPartners, which is
 * shared beyond one engine and so is cleared after each test. The last test needs no engine and
 * checks the link filter directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "content/services/Services.h"
#include "engine/core/Engine.h"
#include "engine/services/AnalyticsJournal.h"
#include "game/audio/soundManager.h"
#include "game/gameplay/OptionalPartners.h"
#include "game/menus/MainMenu.h"
#include "game/menus/SettingLink.h"

using namespace engine;
using game::MainMenu;
using ::testing::ElementsAre;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Stands in for the ad service: counts what it is asked.
class FakeAds : public Script<FakeAds> {
  public:
    static constexpr std::string_view typeName = "FakeAds";
    // FakeAds is local to this file, so the menu cannot name its type. The strings registered here
    // are the names a call by name has to match, so keep their spelling, "Adeptive" included.
    static void inspect(Inspector<FakeAds>& t) {
        t.op("ShowInterstialAds", &FakeAds::ShowInterstialAds)
            .op("TopAdeptiveBanner", &FakeAds::TopAdeptiveBanner);
    }
    int interstitials = 0;
    int banners = 0;
    void ShowInterstialAds() { ++interstitials; }
    void TopAdeptiveBanner() { ++banners; }
};

class Menu : public ::testing::Test {
  protected:
    Engine engine;
    MainMenu* menu = nullptr;
    // Both pointers refer to components the engine owns. They are null until build() runs, and ads
    // stays null after build(false).
    FakeAds* ads = nullptr;

    // The registry is static and outlives this fixture. A destructor's body runs before the
    // members are destroyed, so the entry for the fake is gone before the engine that owns the
    // fake is.
    ~Menu() override { game::OptionalPartners::clear(); }

    void build(bool withAds = true) {
        content::ensureServices(engine);
        if (withAds) {
            ads = &engine.createObject("AdsManager").addComponent<FakeAds>();
            game::OptionalPartners::publish("AdsManager", *ads);
        }
        // The batch stays open until build() returns, so the references, the two hidden panels and
        // the page addresses are all set inside it.
        Engine::Batch batch(engine);
        GameObject& root = engine.createObject("Menus");
        auto& m = root.addComponent<MainMenu>();
        // The first entry spells out std::pair so that the loop's element type can be deduced; the
        // others are converted to it. Each object becomes a child of "Menus" and goes into the
        // matching field.
        for (auto [field, name] : {std::pair{&MainMenu::exitpanel, "ExitPanel"},
                                   {&MainMenu::startTutorial, "PlayPointer"},
                                   {&MainMenu::lotteryPanel, "LotteryOffer"},
                                   {&MainMenu::plane, "PlaneDisplay"},
                                   {&MainMenu::spinPanel, "Wheel"}})
            m.*field = engine.createObject(name, &root);
        m.exitpanel->setActive(false);
        m.spinPanel->setActive(false);
        m.storePage = "https://store.example.org/propwash";
        m.developerPage = "https://games.example.org/";
        m.privacyPolicyPage = "javascript:alert(1)";
        menu = &m;
    }
    // Reading takes the events away, so a second call returns only what was logged since the
    // first.
    std::vector<std::string> events() {
        std::vector<std::string> out;
        for (const AnalyticsEvent& e : AnalyticsJournal::of(engine).takeUnread())
            out.push_back(e.name);
        return out;
    }
    game::soundManager& sounds() { return *game::soundManager::instance; }
    bool on(const Handle<GameObject>& o) { return o->activeSelf(); }
};

// MenuTutorial is left unset, which is what makes this a first visit. The offer shows because
// "lottery" is 1.
TEST_F(Menu, AFirstVisitKeepsThePointerAndSwitchesNoMusic) {
    engine.store().setInt("lottery", 1);
    build();
    engine.frame(kFrame);
    EXPECT_TRUE(on(menu->startTutorial));
    EXPECT_TRUE(on(menu->lotteryPanel));
    EXPECT_TRUE(on(menu->plane));
    EXPECT_FALSE(sounds().mainmenuExit->activeSelf());
    EXPECT_THAT(events(), ElementsAre("Main_MENU"));
    EXPECT_EQ(ads->banners, 1);
}

// The offer hides here although "lottery" is still 1: MenuTutorial at 1 overrides it.
TEST_F(Menu, OnceALevelHasStartedThePointerAndOfferGoAndTheMenuMusicPlays) {
    engine.store().setInt("MenuTutorial", 1);
    engine.store().setInt("lottery", 1);
    build();
    engine.frame(kFrame);
    EXPECT_FALSE(on(menu->startTutorial));
    EXPECT_FALSE(on(menu->lotteryPanel));
    EXPECT_TRUE(on(menu->plane));
    EXPECT_TRUE(sounds().mainmenuExit->activeSelf());
    EXPECT_FALSE(sounds().mainMenu->activeSelf());
    EXPECT_FALSE(sounds().loatteryBg->activeSelf());
}

// The values 0 and 2 lie on either side of the only one that shows the offer. Set_player() stores
// 1 and De_set_player() stores 2.
TEST_F(Menu, TheLotteryOfferShowsOnlyWhileLotteryIsOne) {
    for (int value : {0, 2}) {
        engine.store().setInt("lottery", value);
        build(false);
        engine.frame(kFrame);
        EXPECT_FALSE(on(menu->lotteryPanel)) << value;
        menu->Set_player();
        EXPECT_EQ(engine.store().getInt("lottery"), 1);
        menu->De_set_player();
        EXPECT_EQ(engine.store().getInt("lottery"), 2);
        // Both rounds share one engine, so without this the second build() would leave two menus
        // standing in it.
        engine.destroy(menu->gameObject());
        engine.frame(kFrame);
    }
}

TEST_F(Menu, EveryThirdSettingsBackShowsAnInterstitialAcrossLaunches) {
    build();
    engine.frame(kFrame);
    std::vector<int> shownAt;
    for (int press = 1; press <= 9; ++press) {
        // Comparing the count around each press records which presses showed an ad, not just how
        // many did: 3, 6 and 9 out of nine.
        const int before = ads->interstitials;
        menu->Settingbackad();
        if (ads->interstitials > before) shownAt.push_back(press);
        if (press == 4) {  // the counter is in the save
            EXPECT_EQ(engine.store().getInt("settingback"), 4);
        }
    }
    EXPECT_THAT(shownAt, ElementsAre(3, 6, 9));
    // Without an ad service the count goes on and nothing breaks.
    game::OptionalPartners::clear();
    menu->Settingbackad();
    EXPECT_EQ(engine.store().getInt("settingback"), 10);
}

TEST_F(Menu, TheButtonsLogTheirEventsOpenTheirPagesAndOnlyYesQuits) {
    build();
    engine.frame(kFrame);
    // Throws away what start-up logged, so the next check sees the events of PlayBtn() alone.
    events();
    menu->PlayBtn();
    EXPECT_THAT(events(), ElementsAre("Test Event", "manimenuplay", "Main_MENU_play_BTN"));
    menu->Spinpnel();
    EXPECT_TRUE(on(menu->spinPanel));
    // Hidden by hand so that a second opening would be noticed.
    menu->spinPanel->setActive(false);
    menu->Spinpnel();  // once a visit
    EXPECT_FALSE(on(menu->spinPanel));
    // Unlike the wheel, the exit panel opens on every press, and each press logs its event.
    // Spinpnel() ran since the last read, so the list below also shows that it logs nothing.
    for (int i = 0; i < 2; ++i) {
        menu->exitpanel->setActive(false);
        menu->exitbutton();
        EXPECT_TRUE(on(menu->exitpanel));
    }
    EXPECT_THAT(events(), ElementsAre("Exit_BTN", "Exit_BTN"));
    EXPECT_FALSE(engine.platform().quitRequested());
    menu->RateUs();
    menu->moreGames();
    menu->PrivacyPolicy();  // not an https address: refused, named in the log
    EXPECT_THAT(engine.platform().openedUrls(),
                ElementsAre("https://store.example.org/propwash", "https://games.example.org/"));
    EXPECT_THAT(engine.log().lines().back().text, ::testing::HasSubstr("javascript:alert(1)"));
    menu->Exit();
    EXPECT_TRUE(engine.platform().quitRequested());
}

TEST(SettingLinks, OnlyPlainHttpsAddressesAreOpened) {
    for (const char* good : {"https://example.org", "https://example.org/a/b?c=d#e",
                             "https://play.example.org:443/store/apps/details?id=x"})
        EXPECT_TRUE(game::isSafeLink(good)) << good;
    for (const char* bad :
         {"", "http://example.org", "file:///etc/passwd", "https://", "https:///path",
          "https://exa mple.org", "https://example.org/\n", "https://user@example.org/",
          "https://example.org/\"&calc", "HTTPS://example.org", "https://example.org/<x>"})
        EXPECT_FALSE(game::isSafeLink(bad)) << bad;
}

}  // namespace
