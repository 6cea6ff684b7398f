#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/render/Assets.h"
#include "engine/render/Components.h"
#include "game/flight/AeroplaneController.h"

namespace game {

// A propeller (or rotor) and its blur. When it is created it finds the flight model on its
// plane, takes the renderers of the propeller's model and of the blur, and hangs the blur from
// the model. Every frame it turns the model about its own y axis with the throttle, and picks a
// blur state from the throttle: 0 up to `m_ThrottleBlurStart`, then rising through the blur
// textures to the last one at `m_ThrottleBlurEnd`. In state 0 the blades show and the blur is
// hidden; in any other the blades hide and the blur shows with the texture of that state. The
// renderers change only when the state does.
class AeroplanePropellerAnimator : public engine::Script<AeroplanePropellerAnimator> {
  public:
    static constexpr std::string_view typeName = "AeroplanePropellerAnimator";
    static void inspect(engine::Inspector<AeroplanePropellerAnimator>& t);

    // Revolutions per minute to degrees per second, as the spin uses it.
    static constexpr float k_RpmToDps = 60.0f;

    engine::Handle<engine::GameObject> m_PropellorModel;      // (scene)
    engine::Handle<engine::GameObject> m_PropellorBlur;       // (scene)
    std::vector<engine::TextureRef> m_PropellorBlurTextures;  // (scene)
    float m_ThrottleBlurStart = 0.25f;
    float m_ThrottleBlurEnd = 0.5f;
    float m_MaxRpm = 2000.0f;
    int m_PropellorBlurState = -1;

    // The blur state for a throttle, with `textures` blur textures. Without textures there is
    // nothing to blur with, so the blades always show.
    static int blurStateFor(float throttle, float blurStart, float blurEnd, std::size_t textures);

    void awake() override;
    void update() override;

  private:
    engine::Handle<AeroplaneController> m_Plane;
    engine::Handle<engine::MeshRenderer> m_PropellorModelRenderer;
    engine::Handle<engine::MeshRenderer> m_PropellorBlurRenderer;
};

}  // namespace game
