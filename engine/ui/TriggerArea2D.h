#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A flat rectangle that reports overlaps with other areas (a lottery card passing the pointer).
// Inside a canvas it covers its rect where the interface draws it (moved by its transform's
// local position and by the scroll view it lies in, so a card on a scrolling strip moves with
// the strip), in the canvas's reference units; elsewhere `size` around its position.
// Overlaps are looked at once per fixed step; a pair needs a trigger on one side. Behaviours
// on both objects hear onTriggerEnter2D and onTriggerExit2D, with the other area. An area that
// is disabled or deactivated leaves without an exit.
class TriggerArea2D : public Script<TriggerArea2D> {
  public:
    static constexpr std::string_view typeName = "TriggerArea2D";
    static void inspect(Inspector<TriggerArea2D>& t);

    bool isTrigger = true;
    glm::vec2 size{100.0f, 100.0f};
    glm::vec2 offset{0.0f, 0.0f};

    // The area in its plane: canvas pixels inside a canvas, world x and y elsewhere.
    Rect area() const;

    void onEnable() override;
    void onDisable() override;
};

// Finds the overlapping pairs of areas each fixed step (engine module).
class Triggers2D : public EngineModule {
  public:
    static Triggers2D& of(Engine& engine);
    void add(TriggerArea2D& area);
    void remove(TriggerArea2D& area);
    void fixedStep(double dt) override;

  private:
    std::vector<Handle<TriggerArea2D>> areas_;
    std::vector<std::pair<Handle<TriggerArea2D>, Handle<TriggerArea2D>>> touching_;
};

}  // namespace engine
