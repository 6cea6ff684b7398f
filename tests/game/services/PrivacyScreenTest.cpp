#include <gtest/gtest.h>

#include "../scenes/SceneRig.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/RemoteValuesClient.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/Widgets.h"
#include "game/services/FirebaseInitializer.h"
#include "game/services/PrivacyPolicey.h"
#include "game/services/events_manager.h"

using namespace engine;
using namespace game;
using scenetest::kFrame;
using scenetest::SceneRig;

namespace {

struct PrivacyRig {
    Handle<GameObject> notice, indicator;
    Handle<Slider> bar;
    SceneRig rig;
    explicit PrivacyRig(bool accepted)
        : rig([this, accepted](Engine& e) {
              if (accepted) e.store().setInt("privacyPanel", 1);
              e.store().setInt("levelback", 2);
              e.store().setInt("settingback", 5);
              e.createObject("events_manager").addComponent<events_manager>();
              e.createObject("FirebaseInitializer").addComponent<FirebaseInitializer>();
              GameObject& go = e.createObject("Privacy");
              GameObject& n = e.createObject("Notice", &go);
              GameObject& i = e.createObject("Indicator", &go);
              i.setActive(false);
              notice = n;
              indicator = i;
              bar = e.createObject("Bar", &go).addComponent<Slider>();
              auto& p = go.addComponent<PrivacyPolicey>();
              p.privacyPanel = n;
              p.loadinggs = i;
              p.imgLoading = bar;
          }) {}
    PrivacyPolicey& screen() { return *PrivacyPolicey::instance; }
};

TEST(PrivacyScreen, AcceptingTheNoticeOnAFreshInstallGrantsASpinAndALotteryTicket) {
    PrivacyRig r(false);
    EXPECT_TRUE(r.notice->activeSelf());
    EXPECT_FALSE(r.indicator->activeSelf());
    r.rig.run(5.0);
    EXPECT_EQ(r.rig.scene(), "Start");
    EXPECT_EQ(r.bar->value(), 0.0f) << "the bar waits for the notice";
    r.screen().privacyOk();
    KeyValueStore& store = r.rig.engine.store();
    EXPECT_EQ(store.getInt("privacyPanel"), 1);
    EXPECT_EQ(store.getInt("spinavailabe"), 1);
    EXPECT_EQ(store.getInt("lotteryavailabe"), 1);
    EXPECT_FALSE(r.notice->activeSelf());
    EXPECT_TRUE(r.indicator->activeSelf());
    const auto sent = AnalyticsClient::sent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().name, "Privacy_Accepted");
}

TEST(PrivacyScreen, TheBarReadsExactlyOneAfterAHundredFramesAndTheMenuComesAFifthLater) {
    PrivacyRig r(true);
    EXPECT_FALSE(r.notice->activeSelf());
    EXPECT_TRUE(r.indicator->activeSelf());
    // The second of game time before the bar starts (the rig ran one frame of it).
    r.rig.run(1.0 - kFrame);
    while (r.bar->value() == 0.0f) r.rig.engine.frame(kFrame);
    int frames = 1;
    while (r.bar->value() < 1.0f) {
        r.rig.engine.frame(kFrame);
        ++frames;
    }
    EXPECT_EQ(frames, 100);
    EXPECT_EQ(r.bar->value(), 1.0f);
    EXPECT_EQ(r.screen().fillMount, 1.0f);
    EXPECT_EQ(r.rig.engine.store().getInt("levelback", -1), 0);
    EXPECT_EQ(r.rig.engine.store().getInt("settingback", -1), 0);
    r.rig.run(0.28);
    EXPECT_EQ(r.rig.scene(), "Start");
    r.rig.run(0.05);
    EXPECT_EQ(r.rig.scene(), "menu");
}

TEST(PrivacyScreen, StartsTheRemoteValuesFetchWhenTheInitializerIsThere) {
    PrivacyRig r(false);
    EXPECT_TRUE(r.rig.logged("Fetching data..."));
    EXPECT_EQ(RemoteValuesClient::of(r.rig.engine).requests().back(), "fetch cacheExpiration=0");
}

}  // namespace
