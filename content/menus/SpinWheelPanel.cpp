/*
 * Builds the lucky spin window and connects it to two scripts on its overlay: SpinWheelManager,
 * which gets the wheel, pointer, sounds and slice list, and Spinner, which gets the texts, buttons
 * and panels around them. buildSpinWheel creates the scripts first, because wheelDisc fills in the
 * manager while it lays out the wheel. The menu button opens the overlay, the spin and buy buttons
 * call the manager, and the collect button in the result window calls its GetReward. The slice
 * table drives both the drawing and the manager's items, so the two agree on the order.
 */
#include <cmath>

#include "content/Wiring.h"
#include "content/menus/CoinReadout.h"
#include "content/menus/MenuPanels.h"
#include "content/menus/MenuStyle.h"
#include "engine/audio/Audio.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "game/rewards/SpinWheelManager.h"
#include "game/rewards/Spinner.h"
#include "game/rewards/Spinnercount.h"
#include "game/rewards/spinSound.h"

namespace content::menus {

using engine::GameObject;

namespace {

constexpr float kWheel = 620.0f;  // the wheel's diameter

// The twelve slices in wheel order: label and weight. The prizes by slice are the wheel's own
// (SpinWheelManager::prizeOf); the weights make the big prizes rare.
struct Slice {
    const char* label;
    // A relative weight, not a percentage: the twelve add up to 103. Drawn in proportion, "50"
    // comes up 16 times in 103 and "25000" once.
    int chance;
    glm::vec4 color;
};
// The position in the table is the slice number by which prizes are looked up, so moving a row
// means changing the prizes too, and the star icon, which is tied to slice 1. Five colours repeat
// and the last slice has its own, so no two neighbours look alike, even where the ring closes.
const Slice kSlices[12] = {
    {"50", 16, {0.2f, 0.45f, 0.8f, 1.0f}},    {"1 SPIN", 6, {0.95f, 0.6f, 0.1f, 1.0f}},
    {"1000", 9, {0.15f, 0.6f, 0.45f, 1.0f}},  {"250", 14, {0.75f, 0.25f, 0.3f, 1.0f}},
    {"7500", 3, {0.45f, 0.3f, 0.75f, 1.0f}},  {"500", 12, {0.2f, 0.45f, 0.8f, 1.0f}},
    {"200", 15, {0.95f, 0.6f, 0.1f, 1.0f}},   {"5000", 4, {0.15f, 0.6f, 0.45f, 1.0f}},
    {"10000", 2, {0.75f, 0.25f, 0.3f, 1.0f}}, {"100", 15, {0.45f, 0.3f, 0.75f, 1.0f}},
    {"2500", 6, {0.2f, 0.45f, 0.8f, 1.0f}},   {"25000", 1, {0.9f, 0.72f, 0.15f, 1.0f}},
};

// Makes an empty rectangle whose position is measured from the parent's centre.
GameObject& rect(engine::Engine& e, GameObject& parent, const std::string& name, glm::vec2 at,
                 glm::vec2 size) {
    GameObject& go = e.createObject(name, &parent);
    auto& rt = go.addComponent<engine::RectTransform>();
    rt.anchorAt(kCentre);
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    return go;
}

// The wheel: twelve slices anticlockwise from the pointer at the top, as the wheel's angles
// count them; each with its prize.
GameObject& wheelDisc(engine::Engine& e, GameObject& parent, game::SpinWheelManager& wheel) {
    GameObject& holder = rect(e, parent, "WheelArea", {-300, -30}, {kWheel, kWheel});
    hud::image(e, holder, "Halo", kCentre, {0, 0}, glm::vec2(kWheel + 120), "glow",
               {1.0f, 0.8f, 0.3f, 0.35f})
        .raycastTarget = false;
    hud::image(e, holder, "Rim", kCentre, {0, 0}, glm::vec2(kWheel + 36), "circle",
               {0.95f, 0.78f, 0.3f, 1.0f})
        .raycastTarget = false;
    // The slices, labels and icons hang under this object, which is the one given to the manager
    // as the wheel. The halo, rim, hub and pointer belong to the holder instead, so they stay
    // still when the disc turns.
    GameObject& disc = rect(e, holder, "Wheel", {0, 0}, {kWheel, kWheel});
    const float degree = 360.0f / 12.0f;
    for (int i = 0; i < 12; ++i) {
        const Slice& s = kSlices[i];
        // A filled circle sweeps clockwise from the top: turned anticlockwise by i + 1 slices
        // it covers slice i.
        GameObject& slice = rect(e, disc, "Slice" + std::to_string(i), {0, 0}, {kWheel, kWheel});
        // Slice 2 is turned by 90 degrees, and its fill runs back clockwise to 60, which is its
        // place in the ring.
        slice.transform().setLocalEulerAngles({0, 0, degree * static_cast<float>(i + 1)});
        auto& image = slice.addComponent<engine::Image>();
        image.sprite = "circle";
        image.color = s.color;
        image.imageType = engine::ImageType::Filled;
        image.fillMethod = engine::FillMethod::Radial360;
        // Without the cut a slice would span 30 degrees; 0.004 of a circle takes off 1.44, left
        // open at its clockwise end.
        image.fillAmount = 1.0f / 12.0f - 0.004f;  // a thin gap between slices
        image.raycastTarget = false;
        // The middle of the slice, anticlockwise from the top, which is why the sine is negated
        // below. Slice 2 has its middle at 75 degrees, so its label goes about 162 left of the
        // centre and 43 above it.
        const float angle = glm::radians(degree * (static_cast<float>(i) + 0.5f));
        const glm::vec2 along(-std::sin(angle), std::cos(angle));
        GameObject& label =
            rect(e, disc, "Label" + std::to_string(i), along * (kWheel * 0.27f), {190, 56});
        // Along the slice, reading outwards on the right half and inwards on the left, so no
        // label is upside down.
        const float centre = degree * (static_cast<float>(i) + 0.5f);
        // With the wheel at rest each label stays within 75 degrees of level. A middle of 75 gives
        // -15, and one of 255 gives 345, which is also -15.
        label.transform().setLocalEulerAngles(
            {0, 0, centre < 180.0f ? centre - 90.0f : centre + 90.0f});
        auto& text = label.addComponent<engine::Text>();
        text.text = s.label;
        // Labels of more than four characters, such as "10000" and "1 SPIN", get the smaller size.
        text.fontSize = std::string(s.label).size() > 4 ? 34 : 40;
        text.bold = true;
        text.color = colors::kText;
        GameObject& icon =
            rect(e, disc, "Icon" + std::to_string(i), along * (kWheel * 0.43f), {44, 44});
        auto& coin = icon.addComponent<engine::Image>();
        coin.sprite = i == 1 ? "star" : "coin";
        coin.color = colors::kGold;
        coin.raycastTarget = false;
        // Added inside the drawing loop, so item i is the slice drawn at place i.
        wheel.items.push_back({s.label, coin.sprite, s.chance, s.color});
    }
    hud::image(e, holder, "Hub", kCentre, {0, 0}, {130, 130}, "circle", colors::kGlass)
        .raycastTarget = false;
    hud::image(e, holder, "HubStar", kCentre, {0, 0}, {70, 70}, "star", colors::kGold)
        .raycastTarget = false;
    // The pointer hangs over the top of the wheel from its pivot and swings at each slice.
    GameObject& pointer = rect(e, holder, "Pointer", {0, kWheel * 0.5f + 40}, {64, 96});
    // With the pivot on the top edge, the position set next is that of the edge: 310 + 78 = 388.
    // The arrow is 96 tall, so its tip reaches 292, which is 18 inside the wheel's rim radius of
    // 310.
    pointer.getComponent<engine::RectTransform>()->pivot = {0.5f, 1.0f};
    pointer.getComponent<engine::RectTransform>()->anchoredPosition = {0, kWheel * 0.5f + 78};
    auto& arrow = pointer.addComponent<engine::Image>();
    arrow.sprite = "arrow_down";
    arrow.color = colors::kStop;
    arrow.raycastTarget = false;
    auto& tick = pointer.addComponent<engine::AudioSource>();
    tick.clip = engine::makeClip("spinWheelTik", 0.1f);
    tick.playOnAwake = false;
    wheel.wheel = disc;
    wheel.handle = pointer;
    wheel.beepAudio = tick;
    return holder;
}

}  // namespace

void buildSpinWheel(engine::Engine& e, MenuParts& parts, engine::Button& menuButton) {
    // The canvas, planeDisplay, menus and menu of the parts are all dereferenced below, so they
    // must be set before this is called.
    GameObject& canvas = *parts.canvas;
    GameObject& win = modal(e, canvas, "SpinWheel", "LUCKY SPIN", {1500, 940}, colors::kAmber);
    // The modal's inner window is what comes back; its parent is the overlay. Scripts and open or
    // close actions go on the overlay, so that the whole window appears and disappears together.
    GameObject& screen = *win.parent();
    auto& panel = screen.addComponent<game::Spinner>();
    auto& wheel = screen.addComponent<game::SpinWheelManager>();
    screen.addComponent<game::spinSound>().plane = *parts.planeDisplay;
    auto& winSound = screen.addComponent<engine::AudioSource>();
    winSound.clip = engine::makeClip("winSound", 1.5f);
    winSound.playOnAwake = false;
    wheel.winAudio = winSound;
    panel.spin12Wheel = screen;
    panel.Menus = *parts.menus;
    parts.menu->spinPanel = screen;
    setActiveOnClick(menuButton, screen, true);
    GameObject& disc = wheelDisc(e, win, wheel);
    // Child 0 is the halo, because wheelDisc adds it first. An object created ahead of it there
    // would be taken as the particle instead.
    panel.particle = disc.child(0);

    // The right-hand column: the spins owned and the ways to spin.
    const float x = 420.0f;
    // The widest items of the column run from 170 to 670. That clears the halo, which ends at -300
    // + 370 = 70, and stays inside the window's half width of 750.
    hud::label(e, win, "SpinsCaption", kCentre, {x, 250}, {500, 44}, "SPINS", 30, true,
               colors::kMuted);
    panel.spinAvailableText =
        hud::label(e, win, "SpinCount", kCentre, {x, 185}, {500, 90}, "0", 80, true, colors::kGold);
    engine::Button& spin = hud::button(e, win, "SpinButton", kCentre, {x, 40}, {460, 140}, "SPIN",
                                       colors::kGo, "play");
    bindClick(spin, wheel, "OnSpinButtonClick");
    panel.spinNow = spin;
    // The same button is given to both scripts, the panel as spinNow and the manager as
    // startButton.
    wheel.startButton = spin;
    GameObject& ready = hud::image(e, spin.gameObject(), "Ready", kCentre, {0, 0}, {480, 160},
                                   "glow", {0.6f, 1.0f, 0.6f, 0.35f})
                            .gameObject();
    // The glow is larger than the button and lies over it, so it must not take the pointer's
    // clicks. The two badges below are set the same way.
    ready.getComponent<engine::Image>()->raycastTarget = false;
    pulse(ready, 1.06f, 0.5f);
    panel.clickSpin = ready;
    GameObject& locked = hud::image(e, spin.gameObject(), "Locked", {1.0f, 1.0f}, {-8, -8},
                                    {48, 48}, "lock", colors::kText)
                             .gameObject();
    locked.getComponent<engine::Image>()->raycastTarget = false;
    panel.spinlock = locked;
    // Shares its corner and size with the lock badge, so the two would overlap if both were shown.
    GameObject& unlocked = hud::image(e, spin.gameObject(), "Unlocked", {1.0f, 1.0f}, {-8, -8},
                                      {48, 48}, "check", colors::kText)
                               .gameObject();
    unlocked.getComponent<engine::Image>()->raycastTarget = false;
    panel.spinunlock = unlocked;
    engine::Button& video = hud::button(e, win, "VideoButton", kCentre, {x, -110}, {460, 100},
                                        "+1 SPIN: VIDEO", colors::kNeutral, "play");
    // Child 0 has to be the button's caption, since its Text is used directly.
    video.gameObject().child(0).getComponent<engine::Text>()->fontSize = 34;
    videoOffer(video, "spin", 16);
    panel.spinAdBtn = video.gameObject();
    engine::Button& buy = hud::button(e, win, "BuyButton", kCentre, {x, -225}, {460, 100},
                                      "+1 SPIN: 1000", colors::kAmber, "coin");
    buy.gameObject().child(0).getComponent<engine::Text>()->fontSize = 34;
    // The 1000 in the caption is plain text and is not passed to the handler, so a change of price
    // has to be made in both places.
    bindClick(buy, wheel, "SpinWithCoin");
    panel.buyBtn = buy.gameObject();
    engine::Button& back = hud::button(e, win, "BackButton", {0.5f, 0.0f}, {x, 70}, {460, 96},
                                       "BACK", colors::kStop, "arrow_left");
    setActiveOnClick(back, screen, false);
    // A second action on the same click, besides hiding the overlay.
    bindClick(back, *parts.menu, "closeAdButtonSound");
    closesLikeBack(closeButton(e, win), back);
    backOnEscape(win, back);
    panel.backbtn = back.gameObject();

    // The result, over the wheel.
    GameObject& result = modal(e, screen, "Result", "YOU WON", {820, 520}, colors::kGold);
    hud::image(e, result, "Glow", kCentre, {0, 30}, {600, 240}, "glow", {1.0f, 0.85f, 0.4f, 0.45f})
        .raycastTarget = false;
    // Starts empty; the panel receives it as rewardedText for the prize.
    engine::Text& prize =
        hud::label(e, result, "Prize", kCentre, {0, 30}, {760, 150}, "", 96, true, colors::kGold);
    prize.gameObject().addComponent<game::Spinnercount>();
    panel.rewardedText = prize;
    engine::Button& collect = hud::button(e, result, "CollectButton", {0.5f, 0.0f}, {0, 70},
                                          {400, 110}, "COLLECT", colors::kGo, "coin");
    bindClick(collect, wheel, "GetReward");
    backOnEscape(result, collect);
    panel.getNow = collect.gameObject();
    // The result's overlay, not its inner window, so that switching it takes the whole modal
    // along.
    panel.rewardPannel = *result.parent();

    // A child of the overlay, so it can show only while the spin screen is open.
    GameObject& coins = e.createObject("CoinCollect", &screen);
    coins.addComponent<engine::RectTransform>().stretch();
    hud::label(e, coins, "Label", kCentre, {0, 300}, {800, 90}, "+ COINS", 72, true, colors::kGold);
    GameObject& emitter = rect(e, coins, "Burst", {0, 0}, {200, 200});
    auto& particles = emitter.addComponent<engine::UIParticles>();
    particles.duration = 1.5f;
    particles.emissionRate = 60.0f;
    coins.setActive(false);
    panel.coinCollectAnim = coins;
    // The last collect's coins do not show when the wheel opens again.
    setActiveOnClick(menuButton, coins, false);
}

}  // namespace content::menus
