/*
 * Builds the seven-day reward calendar, the result window shown over it and the coin burst, and
 * wires them to one DailyRewardNew component. dayTile makes a day's tile with its children in a
 * fixed order; buildDailyReward collects the tiles and their prize names in day order, then hands
 * the component the texts, buttons and screens it works with. The menu button opens the calendar,
 * claim and close call into the component, and collect closes the result.
 */
#include "content/Wiring.h"
#include "content/menus/MenuPanels.h"
#include "content/menus/MenuPictures.h"
#include "content/menus/MenuStyle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "game/rewards/DailyRewardNew.h"

namespace content::menus {

using engine::GameObject;

namespace {

// What each day's tile says under its picture.
constexpr const char* kDayPrizes[] = {"500",   "ALIEN JET",  "5000",      "CARGO A-400",
                                      "25000", "HELICOPTER", "ALL PLANES"};

// A day of the calendar: child 0 the highlight of the day to claim, child 1 its card (picture
// and caption), child 2 the prize line, child 3 the day's name, child 4 the claimed mark.
GameObject& dayTile(engine::Engine& e, GameObject& win, int day, glm::vec2 at) {
    const glm::vec2 size{196, 290};
    GameObject& tile = e.createObject("Day" + std::to_string(day + 1), &win);
    auto& rt = tile.addComponent<engine::RectTransform>();
    rt.anchorAt(kCentre);
    rt.anchoredPosition = at;
    rt.sizeDelta = size;
    auto& tween = tile.addComponent<engine::Tween>();
    tween.kind = engine::TweenKind::Scale;
    tween.from = glm::vec3(1.0f);
    tween.to = {1.06f, 1.06f, 1.0f};
    tween.duration = 0.55f;
    // The pulse to 1.06 times the size waits to be started, so a new tile stands still.
    tween.autoPlay = false;

    // Nine units larger than the card on each side (214 by 308 round 196 by 290), so an amber rim
    // shows round it. Being created first makes it child 0 and puts it behind the card.
    GameObject& highlight = hud::image(e, tile, "Highlight", kCentre, {0, 0}, size + glm::vec2(18),
                                       "panel", colors::kAmber)
                                .gameObject();
    highlight.getComponent<engine::Image>()->raycastTarget = false;
    GameObject& card = hud::panel(e, tile, "Card", kCentre, {0, 0}, size, colors::kGlassLight);
    card.getComponent<engine::Image>()->raycastTarget = false;
    // The panel's own first child carries an image too, which needs the same switch. This relies
    // on hud::panel having made that child before the picture is added below.
    card.child(0).getComponent<engine::Image>()->raycastTarget = false;
    GameObject& picture = e.createObject("Picture", &card);
    auto& pictureRect = picture.addComponent<engine::RectTransform>();
    pictureRect.anchorAt(kCentre);
    pictureRect.anchoredPosition = {0, 10};
    pictureRect.sizeDelta = {130, 130};
    drawDayPrize(e, picture, dayPrizeNames()[static_cast<std::size_t>(day)]);
    // Indices 1, 3, 5 and 6 hold names and get the smaller plain style; 0, 2 and 4 hold amounts
    // and get larger gold figures. Index 6 is even, so it needs its own test.
    const bool last = day == 6;
    hud::label(e, tile, "Prize", {0.5f, 0.0f}, {0, 42}, {size.x - 12, 50}, kDayPrizes[day],
               last || day % 2 ? 24 : 32, true, day % 2 || last ? colors::kText : colors::kGold);
    hud::label(e, tile, "Day", {0.5f, 1.0f}, {0, -30}, {size.x - 12, 44},
               "DAY " + std::to_string(day + 1), 28, true, colors::kMuted);
    // Created after the card and the texts so that its dark sheet lies over them, and last so that
    // it is child 4.
    GameObject& claimed =
        hud::image(e, tile, "Claimed", kCentre, {0, 0}, size, "panel", {0.02f, 0.05f, 0.08f, 0.72f})
            .gameObject();
    claimed.getComponent<engine::Image>()->raycastTarget = false;
    hud::image(e, claimed, "Check", kCentre, {0, 10}, {110, 110}, "check", colors::kGo)
        .raycastTarget = false;
    // The caption covers the prize line under it rather than being read through it.
    hud::image(e, claimed, "CaptionBack", {0.5f, 0.0f}, {0, 42}, {size.x - 12, 50}, "bar",
               {0.03f, 0.06f, 0.09f, 1.0f})
        .raycastTarget = false;
    hud::label(e, claimed, "Caption", {0.5f, 0.0f}, {0, 42}, {size.x - 12, 44}, "CLAIMED", 28, true,
               colors::kGo);
    // A fresh tile is marked neither as the day to claim nor as claimed.
    highlight.setActive(false);
    claimed.setActive(false);
    return tile;
}

}  // namespace

void buildDailyReward(engine::Engine& e, MenuParts& parts, engine::Button& menuButton) {
    GameObject& canvas = *parts.canvas;
    GameObject& win = modal(e, canvas, "DailyReward", "DAILY REWARD", {1640, 820}, colors::kGold);
    GameObject& screen = *win.parent();
    // The component sits on parts.menus, outside the screen it controls, so hiding the screen does
    // not switch it off.
    auto& calendar = parts.menus->addComponent<game::DailyRewardNew>();
    calendar.daily_rewardpannel = screen;
    calendar.dailyRewardBtn = menuButton.gameObject();
    setActiveOnClick(menuButton, screen, true);

    hud::label(e, win, "Hint", {0.5f, 1.0f}, {0, -150}, {1500, 50},
               "A reward every day for seven days. Come back tomorrow for the next one!", 30, false,
               colors::kMuted);
    for (int day = 0; day < 7; ++day) {
        // Tiles stand 222 apart, so cards 196 wide leave 26 between them: index 0 lies at -666,
        // index 3 at 0 and index 6 at 666.
        calendar.daysReward.emplace_back(
            dayTile(e, win, day, {(static_cast<float>(day) - 3.0f) * 222.0f, 60}));
        // Kept in step with daysReward: the same index is the same day in both lists.
        calendar.rewardSprite.push_back(dayPrizeNames()[static_cast<std::size_t>(day)]);
    }

    hud::label(e, win, "NextCaption", {0.5f, 0.0f}, {-640, 266}, {260, 40}, "NEXT REWARD", 26, true,
               colors::kMuted);
    calendar.TargetSprite =
        dayPrizeSwitch(e, win, "NextReward", {0.5f, 0.0f}, {-640, 130}, {130, 130});
    calendar.timeDues = hud::label(e, win, "TimeDues", {0.5f, 0.0f}, {-60, 150}, {640, 130},
                                   "You can Claim Now", 44, true, colors::kText);
    engine::Button& claim = hud::button(e, win, "ClaimButton", {0.5f, 0.0f}, {530, 150}, {420, 120},
                                        "CLAIM", colors::kGo, "coin");
    calendar.claim = claim.gameObject();
    bindClick(claim, calendar, "onCalim");
    engine::Button& close = closeButton(e, win);
    calendar.backBtn = close.gameObject();
    bindClick(close, calendar, "CloseRewardPannel");
    bindClick(close, *parts.menu, "closeAdButtonSound");
    // Leaving the calendar offers the lucky wheel, once a visit.
    bindClick(close, *parts.menu, "Spinpnel");
    // Escape goes through the close button, so the three bindings above serve both ways out.
    backOnEscape(win, close);

    // The result of a claim, over the calendar.
    GameObject& result = modal(e, canvas, "DailyRewardResult", "REWARD", {960, 560}, colors::kGold);
    hud::image(e, result, "Glow", kCentre, {0, 30}, {700, 260}, "glow", {1.0f, 0.85f, 0.4f, 0.45f})
        .raycastTarget = false;
    calendar.rewardText = hud::label(e, result, "RewardText", kCentre, {0, 30}, {860, 220}, "", 52,
                                     true, colors::kGold);
    engine::Button& collect = hud::button(e, result, "CollectButton", {0.5f, 0.0f}, {0, 80},
                                          {420, 110}, "COLLECT", colors::kGo, "check");
    bindClick(collect, calendar, "CloseReward");
    bindClick(collect, *parts.menu, "OkButtonSound");
    backOnEscape(result, collect);
    calendar.rewardPannel = *result.parent();

    // The coin burst over the calendar after a coin day: its second child plays.
    GameObject& burst = e.createObject("CoinBurst", &canvas);
    // Stretched over the canvas, so the centre anchors of its children refer to the middle of the
    // canvas.
    burst.addComponent<engine::RectTransform>().stretch();
    // Where the claim button was (it is hidden while the next day waits), clear of the
    // calendar's title and texts.
    hud::label(e, burst, "Label", kCentre, {530, -200}, {420, 90}, "+ COINS", 60, true,
               colors::kGold);
    // Must be created after the label: the label is child 0 and this becomes child 1, the one that
    // plays.
    GameObject& emitter = e.createObject("Burst", &burst);
    auto& emitterRect = emitter.addComponent<engine::RectTransform>();
    emitterRect.anchorAt(kCentre);
    emitterRect.sizeDelta = {200, 200};
    auto& particles = emitter.addComponent<engine::UIParticles>();
    particles.duration = 1.2f;
    particles.emissionRate = 60.0f;
    burst.setActive(false);
    calendar.coincollectingParticle = burst;
}

}  // namespace content::menus
