#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>

#include "content/Wiring.h"
#include "content/gameplay/GameplayHudParts.h"
#include "content/gameplay/HudStyle.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/RewardedVideoButton.h"
#include "game/rewards/RewardManager.h"
#include "game/rewards/TwoXRewardPanel.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;

namespace {

constexpr float kDialRadius = 210.0f;
// The needle swings across the whole dial, a little short of its outer bounds.
constexpr float kSwing = 44.0f;

void turn(GameObject& go, float degrees) {
    go.transform().setLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)));
}

// A wedge of the dial, `half` degrees either side of straight up: a radial fill turned so that
// its sweep (clockwise from the top) starts `half` degrees to the left.
void wedge(engine::Engine& e, GameObject& dial, const char* name, float half, glm::vec4 color) {
    engine::Image& image =
        hud::image(e, dial, name, {0.5f, 0.5f}, {0, 0}, glm::vec2(2 * kDialRadius), "", color);
    image.raycastTarget = false;
    image.imageType = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Radial360;
    image.fillAmount = 2 * half / 360.0f;
    turn(image.gameObject(), half);
}

// A zone's caption on the dial's rim, `degrees` left of straight up.
void zoneLabel(engine::Engine& e, GameObject& dial, const std::string& name, float degrees,
               const char* text) {
    const float a = glm::radians(degrees), r = kDialRadius + 28;
    hud::label(e, dial, name, {0.5f, 0.5f}, {-std::sin(a) * r, std::cos(a) * r}, {80, 44}, text, 30,
               true, colors::kText);
}

}  // namespace

void buildMultiplierPanel(engine::Engine& e, GameObject& screen) {
    GameObject& win =
        hud::panel(e, screen, "Multiplier", {0.5f, 0.5f}, {660, 0}, {500, 800}, colors::kGlass);
    hud::image(e, win, "TitleBar", {0.5f, 1.0f}, {0, -14}, {472, 96}, "bar", colors::kAmber);
    hud::label(e, win, "Title", {0.5f, 1.0f}, {0, -20}, {440, 84}, "MULTIPLIER", 52, true);
    auto& offer = win.addComponent<game::TwoXRewardPanel>();
    offer.angleA = kSwing;
    offer.angleB = -kSwing;

    offer.Rewardsimpleshow = hud::label(e, win, "Hint", {0.5f, 1.0f}, {0, -140}, {460, 60},
                                        "STOP THE NEEDLE ON x5!", 28, true, colors::kMuted)
                                 .gameObject();
    GameObject& doubled = hud::label(e, win, "Doubled", {0.5f, 1.0f}, {0, -140}, {460, 60},
                                     "COINS MULTIPLIED!", 34, true, colors::kGold)
                              .gameObject();
    doubled.setActive(false);
    offer.RewardDoubleshow = doubled;

    // The dial: its centre is the needle's pivot. Neither it nor the panel is turned, so the
    // needle's own turn is its angle on the screen, which picks the zone.
    GameObject& dial = e.createObject("Dial", &win);
    auto& rt = dial.addComponent<engine::RectTransform>();
    rt.anchorAt({0.5f, 1.0f});
    rt.pivot = {0.5f, 0.5f};
    rt.anchoredPosition = {0, -470};
    rt.sizeDelta = glm::vec2(2 * kDialRadius);
    wedge(e, dial, "ZoneX2", 45, {0.26f, 0.5f, 0.85f, 0.9f});
    wedge(e, dial, "ZoneX3", 27, {0.2f, 0.68f, 0.3f, 0.95f});
    wedge(e, dial, "ZoneX5", 9, colors::kGold);
    zoneLabel(e, dial, "LabelX5", 0, "x5");
    zoneLabel(e, dial, "LabelX3Left", 18, "x3");
    zoneLabel(e, dial, "LabelX3Right", -18, "x3");
    zoneLabel(e, dial, "LabelX2Left", 36, "x2");
    zoneLabel(e, dial, "LabelX2Right", -36, "x2");
    engine::Image& needle = hud::image(e, dial, "Needle", {0.5f, 0.5f}, {0, 0},
                                       {14, kDialRadius + 10}, "", colors::kText);
    needle.raycastTarget = false;
    needle.gameObject().getComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f};
    hud::image(e, dial, "Hub", {0.5f, 0.5f}, {0, 0}, {40, 40}, "ring", colors::kAmber);
    // Still on the first levels, where the offer is a plain x2.
    turn(needle.gameObject(), 36);
    offer.rotationStick = needle.gameObject();

    offer.totalCoinsText = hud::label(e, win, "TotalCoins", {0.5f, 1.0f}, {0, -520}, {440, 70}, "",
                                      50, true, colors::kGold);

    // CLAIM stops the needle; the button then asks for the video that pays (reward 17).
    engine::Button& claim = hud::button(e, win, "ClaimButton", {0.5f, 1.0f}, {0, -620}, {420, 100},
                                        "x 2X", colors::kAmber, "coin");
    bindClick(claim, offer, "Claim");
    claim.gameObject().addComponent<game::IdSetter>().ID = 17;
    auto& video = claim.gameObject().addComponent<game::RewardedVideoButton>();
    video.ID = 17;
    bindClick(claim, video, "ShowRewardedVideo");
    offer.ClaimBtn = claim;
    offer.claimButtonMultiplierText = *claim.gameObject().child(0).getComponent<engine::Text>();

    engine::Button& no = hud::button(e, win, "NoThanksButton", {0.5f, 1.0f}, {0, -725}, {300, 70},
                                     "NO THANKS", colors::kNeutral);
    bindClick(no, offer, "NoThanks");
}

}  // namespace content
