#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerBgManager.h"

using namespace engine;
using game::AdsManager;
using game::BannerBgManager;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A phone in portrait, 1080 x 2340 at 480 dpi (three pixels a density-independent one), with
// the given safe area, the ad service and the backdrop.
struct Phone {
    Engine engine;
    AdsManager* ads = nullptr;
    BannerBgManager* backdrop = nullptr;
    explicit Phone(SafeArea safe = {0, 0, 1080, 2340},
                   ScreenOrientation o = ScreenOrientation::Portrait) {
        DeviceInfo& d = engine.device();
        d.screenWidth = 1080;
        d.screenHeight = 2340;
        d.dpi = 480;
        d.safeArea = safe;
        d.orientation = o;
        Engine::Batch batch(engine);
        ads = &engine.createObject("AdsManager").addComponent<AdsManager>();
        backdrop = &engine.createObject("BannerBgManager").addComponent<BannerBgManager>();
    }
    // The drawn backdrop of a kind ("Banner", "Adaptive", "Native"), or null when none shows.
    GameObject* drawn(const std::string& kind) {
        GameObject* root = backdrop->gameObject().findChild("BannerBackdrop");
        GameObject* panel = root ? root->findChild(kind) : nullptr;
        return panel && panel->activeInHierarchy() ? panel : nullptr;
    }
};

BannerBgManager::Backdrop texture(int w, int h) {
    return {true, w, h};
}

}  // namespace

// A banner that reports no size gets the default 320 x 55 density-independent pixels and grows
// by its 30 x 20 frame when the backdrop is built; the full-width adaptive one grows by 30 in
// height only.
TEST(BannerBackdrop, AZeroSizeGetsTheDefaultAndTheFrameGrowth) {
    Phone phone;
    phone.backdrop->SetBannerSize(0, 0);
    EXPECT_FLOAT_EQ(phone.backdrop->bannerWidht, 960);
    EXPECT_FLOAT_EQ(phone.backdrop->bannerHeight, 165);
    phone.backdrop->SetAdaptivBannerSize(-1, 150);
    EXPECT_FLOAT_EQ(phone.backdrop->adaptiveBannerWidht, 1080);
    EXPECT_FLOAT_EQ(phone.backdrop->adaptiveBannerHeight, 105);
    phone.backdrop->SetNativeSize(0, 250);
    EXPECT_FLOAT_EQ(phone.backdrop->nativeWidht, 900);
    EXPECT_FLOAT_EQ(phone.backdrop->nativeHeight, 765);

    phone.engine.frame(kFrame);
    EXPECT_EQ(phone.backdrop->bannerTexture.width, 990);
    EXPECT_EQ(phone.backdrop->bannerTexture.height, 185);
    EXPECT_EQ(phone.backdrop->adaptiveTexture.width, 1080);
    EXPECT_EQ(phone.backdrop->adaptiveTexture.height, 135);
    EXPECT_EQ(phone.backdrop->nativeTexture.width, 930);
    ASSERT_NE(phone.drawn("Banner"), nullptr);
    EXPECT_EQ(phone.drawn("Banner")->getComponent<RectTransform>()->sizeDelta, glm::vec2(990, 185));

    // Built once: later frames do not grow it again.
    phone.engine.frame(kFrame);
    EXPECT_EQ(phone.backdrop->bannerTexture.width, 990);

    // Smart banners take the full screen width.
    phone.ads->HasSmartbanner = true;
    phone.backdrop->SetBannerSize(0, 0);
    EXPECT_FLOAT_EQ(phone.backdrop->bannerWidht, 1080);
}

// Where each position puts a 400 x 100 backdrop on a 1080 x 2340 screen with a safe area
// inset 30 from the left and 34 from the bottom: with and without the safe area, portrait and
// landscape, and the label's corner.
TEST(BannerBackdrop, PositionsFollowTheScreenTheSafeAreaAndTheOrientation) {
    using P = AdPosition;
    struct Case {
        P pos;
        bool safe;
        ScreenOrientation o;
        int type;
        float x, y, labelX, labelY;
    } cases[] = {
        // Portrait, with the safe area: s.y (34) is the inset from the bottom.
        {P::Top, true, ScreenOrientation::Portrait, 0, 340, 34, 720, 116},
        {P::Bottom, true, ScreenOrientation::Portrait, 0, 340, 2206, 720, 2209},
        {P::TopLeft, true, ScreenOrientation::Portrait, 0, 0, 34, 380, 119},
        {P::TopRight, true, ScreenOrientation::Portrait, 0, 680, 34, 683, 116},
        {P::BottomLeft, true, ScreenOrientation::Portrait, 0, 0, 2274, 380, 2277},
        {P::BottomRight, true, ScreenOrientation::Portrait, 0, 680, 2206, 683, 2209},
        {P::Center, true, ScreenOrientation::Portrait, 0, 340, 1154, 720, 1236},
        // Landscape, with the safe area.
        {P::Top, true, ScreenOrientation::LandscapeLeft, 0, 340, -10, 720, 72},
        {P::Bottom, true, ScreenOrientation::LandscapeLeft, 2, 340, 2216, 720, 2219},
        {P::TopLeft, true, ScreenOrientation::LandscapeLeft, 0, 20, -10, 400, 75},
        {P::TopRight, true, ScreenOrientation::LandscapeLeft, 0, 660, -10, 663, 72},
        {P::BottomRight, true, ScreenOrientation::LandscapeLeft, 0, 660, 2211, 663, 2214},
        {P::Center, true, ScreenOrientation::LandscapeLeft, 0, 340, 1103, 720, 1185},
        // Without the safe area.
        {P::Top, false, ScreenOrientation::Portrait, 0, 340, 0, 720, 82},
        {P::BottomLeft, false, ScreenOrientation::Portrait, 0, 0, 2206, 380, 2209},
        {P::BottomRight, false, ScreenOrientation::Portrait, 0, 680, 2240, 683, 2243},
        // The adaptive banner keeps the left edge in the corners, not at the top or bottom.
        {P::TopRight, true, ScreenOrientation::Portrait, 1, 0, 34, 683, 116},
        {P::Bottom, true, ScreenOrientation::Portrait, 1, 340, 2206, 720, 2209},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "position " << static_cast<int>(c.pos) << " safe " << c.safe << " type "
                     << c.type << " orientation " << static_cast<int>(c.o));
        Phone phone({30, 34, 1020, 2272}, c.o);
        phone.engine.frame(kFrame);  // applies the safe area
        const auto v = phone.backdrop->GetBannerPosition(static_cast<int>(c.pos), texture(400, 100),
                                                         c.safe, c.type);
        EXPECT_FLOAT_EQ(v.posX, c.x);
        EXPECT_FLOAT_EQ(v.posY, c.y);
        EXPECT_FLOAT_EQ(v.labelX, c.labelX);
        EXPECT_FLOAT_EQ(v.labelY, c.labelY);
    }
}

// A bottom banner in portrait with a bottom inset of 34 pixels sits 34 pixels above the
// bottom edge; nothing is drawn while the ad service does not want backdrops, whatever the
// sizes.
TEST(BannerBackdrop, ABottomBannerClearsTheInsetAndNothingDrawsWhenSwitchedOff) {
    Phone phone({0, 34, 1080, 2306});
    phone.ads->smallBanneradPosition = static_cast<int>(AdPosition::Bottom);
    phone.backdrop->SetBannerSize(960, 150);
    phone.engine.frame(kFrame);
    GameObject* banner = phone.drawn("Banner");
    ASSERT_NE(banner, nullptr);
    const auto& rt = *banner->getComponent<RectTransform>();
    EXPECT_FLOAT_EQ(-rt.anchoredPosition.y + rt.sizeDelta.y, 2340 - 34);

    phone.ads->showBannerBackground = false;
    phone.backdrop->SetNativeSize(0, 0);
    phone.engine.frame(kFrame);
    EXPECT_EQ(phone.drawn("Banner"), nullptr);
    EXPECT_EQ(phone.drawn("Native"), nullptr);

    // Back on; a destroyed banner stops its backdrop.
    phone.ads->showBannerBackground = true;
    phone.engine.frame(kFrame);
    EXPECT_NE(phone.drawn("Banner"), nullptr);
    EXPECT_NE(phone.drawn("Native"), nullptr);
    phone.backdrop->DestroyBannerBG();
    phone.engine.frame(kFrame);
    EXPECT_EQ(phone.drawn("Banner"), nullptr);
    EXPECT_FALSE(phone.backdrop->showBannerBg);
}

// The safe area is applied when it, the screen size or the orientation changes, and only then;
// with logging on each application writes its line.
TEST(BannerBackdrop, TheSafeAreaIsAppliedOnlyWhenTheScreenChanges) {
    Phone phone({0, 34, 1080, 2306});
    phone.backdrop->Logging = true;
    auto applied = [&] {
        int n = 0;
        for (const auto& l : phone.engine.log().lines())
            if (l.text.find("New safe area applied to BannerBgManager: x=0, y=0, w=1080, h=2340 "
                            "on full extents w=1080, h=2340") != std::string::npos)
                ++n;
        return n;
    };
    phone.engine.log().clear();
    phone.engine.frame(kFrame);
    phone.engine.frame(kFrame);
    EXPECT_EQ(applied(), 0);  // applied when it was created, before logging was on
    EXPECT_FLOAT_EQ(phone.backdrop->LastSafeArea.y, 34);

    phone.engine.device().safeArea = {0, 0, 1080, 2340};
    phone.engine.frame(kFrame);
    phone.engine.frame(kFrame);
    EXPECT_EQ(applied(), 1);
    phone.engine.device().orientation = ScreenOrientation::LandscapeRight;
    phone.engine.frame(kFrame);
    EXPECT_EQ(applied(), 2);
    EXPECT_FLOAT_EQ(phone.backdrop->LastSafeArea.y, 0);
    EXPECT_EQ(phone.backdrop->LastOrientation, ScreenOrientation::LandscapeRight);
}
