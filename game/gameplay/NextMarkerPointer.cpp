/*
 * Collects the level's markers once in start, then in each late step picks the target, decides
 * whether the pointer shows and writes the arrow and distance. The direction is taken from the
 * camera but the distance from the plane, so the two have different origins. start needs
 * LevelLoader to have created the level already; otherwise the route stays empty and the pointer
 * hidden.
 */
#include "game/gameplay/NextMarkerPointer.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/Components.h"
#include "engine/time/Time.h"
#include "game/flight/AeroplaneController.h"
#include "game/gameplay/LevelLoader.h"
#include "game/gameplay/gameManager.h"
#include "game/world/checkpoint.h"
#include "game/world/levelFinish.h"

namespace game {

namespace {

// Counter-clockwise from "to the right", an eighth of a turn each.
constexpr std::array<std::string_view, 8> kArrows{"→", "↗", "↑", "↖", "←", "↙", "↓", "↘"};

// Acts only on a change of state, so it can be called every frame.
void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get(); go && go->activeSelf() != shown)
        go->setActive(shown);
}

}  // namespace

void NextMarkerPointer::inspect(engine::Inspector<NextMarkerPointer>& t) {
    t.field("pointer", &NextMarkerPointer::pointer)
        .field("arrowText", &NextMarkerPointer::arrowText)
        .field("distanceText", &NextMarkerPointer::distanceText)
        .field("aheadDegrees", &NextMarkerPointer::aheadDegrees)
        .field("markers", &NextMarkerPointer::markers)
        .field("target", &NextMarkerPointer::target);
}

std::string_view NextMarkerPointer::arrowFor(glm::vec3 local, float aheadDegrees) {
    const float length = glm::length(local);
    if (length <= 0.0f) return "◆";
    // The min stops rounding from lifting the cosine above 1, where acos gives NaN. For x 10, y 0,
    // z 100 the angle is about 5.7 degrees, inside the default 8.
    if (local.z > 0.0f && std::acos(std::min(local.z / length, 1.0f)) <= glm::radians(aheadDegrees))
        return "◆";
    // Straight behind, with nothing to tell the sides apart: turn round.
    if (std::abs(local.x) < 1e-3f * length && std::abs(local.y) < 1e-3f * length) return "↓";
    // Depth plays no part here: a marker behind and to the right still gets an arrow to the right.
    const float turn = std::atan2(local.y, local.x);  // 0 to the right, counter-clockwise
    const float eighth = glm::radians(45.0f);
    // Rounding to the nearest eighth centres each arrow on its direction. x 1, y 1 gives sector 1,
    // "↗"; x 0, y -1 gives -2, which the next line wraps to 6, "↓".
    const int sector = static_cast<int>(std::lround(turn / eighth));
    return kArrows[static_cast<std::size_t>((sector % 8 + 8) % 8)];
}

std::string NextMarkerPointer::distanceLabel(float metres) {
    // Rounded to tens of metres: 847 reads "850 M", while 1234 takes the other branch and reads
    // "1.2 KM".
    if (metres < 1000.0f)
        return fmt::format("{} M", static_cast<int>(std::lround(metres / 10.0f)) * 10);
    return fmt::format("{:.1f} KM", metres / 1000.0f);
}

void NextMarkerPointer::start() {
    markers.clear();
    const LevelLoader* loader = LevelLoader::Instance.get();
    engine::GameObject* level = loader ? loader->CurrentLevel.get() : nullptr;
    if (level) {
        // The gate is held back and added after the loop, so it ends the route wherever it stands
        // among the children. Rings must be direct children; the finish may sit deeper.
        engine::GameObject* gate = nullptr;
        for (const auto& child : level->children()) {
            if (child->getComponent<checkpoint>()) markers.emplace_back(*child);
            if (auto* finish = child->getComponentInChildren<levelFinish>(true))
                gate = &finish->gameObject();
        }
        if (gate) markers.emplace_back(*gate);
    }
    lateUpdate();
}

void NextMarkerPointer::lateUpdate() {
    target = {};
    // There is no early exit, so a later marker overrides an earlier one: while a passed ring and
    // the next are both active, the next one wins.
    for (const auto& marker : markers)
        if (marker && marker->activeInHierarchy()) target = marker;
    const engine::Camera* camera = engine::Camera::main();
    const AeroplaneController* plane = AeroplaneController::instance.get();
    const gameManager* level = gameManager::instance.get();
    const bool closing = level && level->showingCutScene;
    const bool shown = target && camera && plane && !closing && engine::Time::timeScale() > 0.0f;
    setShown(pointer, shown);
    // Beyond this point target, camera and plane are known to exist.
    if (!shown) return;

    const glm::vec3 at = target->transform().position();
    const engine::Transform& view = camera->transform();
    const glm::vec3 d = at - view.position();
    // Projects the offset onto the camera's axes, giving the x right, y up, z ahead frame that
    // arrowFor expects.
    const glm::vec3 local(glm::dot(d, view.right()), glm::dot(d, view.up()),
                          glm::dot(d, view.forward()));
    if (engine::Text* arrow = arrowText.get())
        arrow->text = std::string(arrowFor(local, aheadDegrees));
    if (engine::Text* distance = distanceText.get())
        distance->text = distanceLabel(glm::length(at - plane->transform().position()));
}

}  // namespace game
