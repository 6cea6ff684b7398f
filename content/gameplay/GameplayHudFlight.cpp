#include <algorithm>

#include "content/Wiring.h"
#include "content/gameplay/GameplayHudParts.h"
#include "content/gameplay/HudStyle.h"
#include "engine/ui/RectTransform.h"

namespace content {

using engine::GameObject;
namespace colors = hud::colors;

namespace {

// A round icon button of the flight interface.
engine::Button& iconButton(engine::Engine& e, GameObject& parent, const char* name,
                           glm::vec2 anchor, glm::vec2 position, const char* icon) {
    engine::Button& b =
        hud::button(e, parent, name, anchor, position, {100, 100}, "", colors::kGlassLight);
    b.gameObject().getComponent<engine::Image>()->sprite = "button_round";
    hud::image(e, b.gameObject(), "Icon", {0.5f, 0.5f}, {0, 0}, {58, 58}, icon, colors::kText)
        .raycastTarget = false;
    return b;
}

}  // namespace

void buildFlightButtons(engine::Engine& e, GameObject& flight, game::gameManager& level,
                        game::uiManager& ui) {
    // Pause, and the choice of controls, in the top-left corner.
    engine::Button& pause = iconButton(e, flight, "PauseButton", {0.0f, 1.0f}, {20, -20}, "pause");
    bindClick(pause, ui, "PauseGame");
    addShortcut(pause, "Pause");
    // The gear pauses and opens the choice of controls over the pause panel.
    engine::Button& gear =
        iconButton(e, flight, "ControlsButton", {0.0f, 1.0f}, {20, -140}, "gear");
    bindClick(gear, ui, "PauseGame");
    bindClick(gear, level, "modechange");

    // The race control goes live with its button; the slider beside it sets the power.
    engine::Button& race = hud::button(e, flight, "RaceButton", {1.0f, 0.5f}, {-110, 170},
                                       {150, 90}, "RACE", colors::kGo);
    bindClick(race, level, "planeRace");
    addShortcut(race, "Race");

    // Boost: on and off, the nitro kick, and the doubled engine.
    struct Control {
        const char* name;
        const char* text;
        glm::vec2 position;
        glm::vec4 color;
        const char* operation;
        const char* action;  // its key or controller shortcut
    };
    const Control controls[] = {
        {"BoostButton", "BOOST", {-275, 60}, colors::kBoost, "SpeedBooster", "Boost"},
        {"CruiseButton", "CRUISE", {-275, -50}, colors::kNeutral, "SpeedSame", "Cruise"},
        {"NitroButton", "NITRO", {-275, -160}, colors::kAmber, "NitroBooster", "Nitro"},
        {"SpeedUpButton", "2X", {-420, 60}, colors::kStop, "setSpeedHigh", "SpeedUp"},
        {"SpeedDownButton", "1X", {-420, -50}, colors::kNeutral, "setSpeedLow", "SpeedDown"},
    };
    for (const Control& c : controls) {
        engine::Button& b =
            hud::button(e, flight, c.name, {1.0f, 0.5f}, c.position, {140, 90}, c.text, c.color);
        engine::Text& caption = *b.gameObject().child(0).getComponent<engine::Text>();
        caption.fontSize = std::min(caption.fontSize, 28);
        bindClick(b, level, c.operation);
        addShortcut(b, c.action);
    }

    // The cash pickup's popup, under the ring pointer and a level's time limit.
    GameObject& bonus =
        hud::panel(e, flight, "BonusCoins", {0.5f, 1.0f}, {0, -345}, {340, 100}, colors::kGlass);
    hud::image(e, bonus, "Icon", {0.0f, 0.5f}, {20, 0}, {64, 64}, "coin", colors::kGold)
        .raycastTarget = false;
    hud::label(e, bonus, "Text", {0.5f, 0.5f}, {40, 0}, {240, 80}, "+500", 56, true, colors::kGold);
    bonus.setActive(false);
    level.bonusCoins = bonus;
}

}  // namespace content
