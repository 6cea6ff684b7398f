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
    bindClick(iconButton(e, flight, "PauseButton", {0.0f, 1.0f}, {20, -20}, "pause"), ui,
              "PauseGame");
    bindClick(iconButton(e, flight, "ControlsButton", {0.0f, 1.0f}, {20, -140}, "gear"), level,
              "modechange");

    // The race control goes live with its button; the slider beside it sets the power.
    bindClick(hud::button(e, flight, "RaceButton", {1.0f, 0.5f}, {-110, 170}, {150, 90}, "RACE",
                          colors::kGo),
              level, "planeRace");

    // Boost: on and off, the nitro kick, and the doubled engine.
    struct Control {
        const char* name;
        const char* text;
        glm::vec2 position;
        glm::vec4 color;
        const char* operation;
    };
    const Control controls[] = {
        {"BoostButton", "BOOST", {-275, 60}, colors::kBoost, "SpeedBooster"},
        {"CruiseButton", "CRUISE", {-275, -50}, colors::kNeutral, "SpeedSame"},
        {"NitroButton", "NITRO", {-275, -160}, colors::kAmber, "NitroBooster"},
        {"SpeedUpButton", "2X", {-420, 60}, colors::kStop, "setSpeedHigh"},
        {"SpeedDownButton", "1X", {-420, -50}, colors::kNeutral, "setSpeedLow"},
    };
    for (const Control& c : controls) {
        engine::Button& b =
            hud::button(e, flight, c.name, {1.0f, 0.5f}, c.position, {140, 90}, c.text, c.color);
        b.gameObject().child(0).getComponent<engine::Text>()->fontSize = 28;
        bindClick(b, level, c.operation);
    }

    // The cash pickup's popup.
    GameObject& bonus =
        hud::panel(e, flight, "BonusCoins", {0.5f, 1.0f}, {0, -200}, {340, 100}, colors::kGlass);
    hud::image(e, bonus, "Icon", {0.0f, 0.5f}, {20, 0}, {64, 64}, "coin", colors::kGold)
        .raycastTarget = false;
    hud::label(e, bonus, "Text", {0.5f, 0.5f}, {40, 0}, {240, 80}, "+500", 56, true, colors::kGold);
    bonus.setActive(false);
    level.bonusCoins = bonus;
}

}  // namespace content
