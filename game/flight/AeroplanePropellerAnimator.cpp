/*
 * Spins a propeller with the throttle and swaps its blades for a blur disc at speed. awake caches
 * the plane and both renderers as handles, and update reads the throttle through them each frame.
 * The throttle goes through the pure function blurStateFor, and m_PropellorBlurState remembers the
 * result so that renderers are touched only on a change.
 */
#include "game/flight/AeroplanePropellerAnimator.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace game {

void AeroplanePropellerAnimator::inspect(engine::Inspector<AeroplanePropellerAnimator>& t) {
    using A = AeroplanePropellerAnimator;
    t.field("m_PropellorModel", &A::m_PropellorModel)
        .field("m_PropellorBlur", &A::m_PropellorBlur)
        .field("m_PropellorBlurTextures", &A::m_PropellorBlurTextures)
        .field("m_ThrottleBlurStart", &A::m_ThrottleBlurStart)
        .field("m_ThrottleBlurEnd", &A::m_ThrottleBlurEnd)
        .field("m_MaxRpm", &A::m_MaxRpm)
        .field("m_PropellorBlurState", &A::m_PropellorBlurState);
}

int AeroplanePropellerAnimator::blurStateFor(float throttle, float blurStart, float blurEnd,
                                             std::size_t textures) {
    // The zero check must come before textures - 1, which is unsigned and would wrap. Equal start
    // and end would divide by zero below.
    if (textures == 0 || throttle <= blurStart || blurStart == blurEnd) return 0;
    const float along = std::clamp((throttle - blurStart) / (blurEnd - blurStart), 0.0f, 1.0f);
    // Flooring means the last texture needs the full blur throttle. With 5 textures and a range of
    // 0.25 to 0.5, throttle 0.375 gives 0.5 * 4 = state 2. A single texture always gives state 0.
    return static_cast<int>(std::floor(along * static_cast<float>(textures - 1)));
}

void AeroplanePropellerAnimator::awake() {
    m_Plane = gameObject().getComponentInParent<AeroplaneController>();
    engine::GameObject* model = m_PropellorModel.get();
    engine::GameObject* blur = m_PropellorBlur.get();
    if (model) m_PropellorModelRenderer = model->getComponent<engine::MeshRenderer>();
    if (blur) m_PropellorBlurRenderer = blur->getComponent<engine::MeshRenderer>();
    // The blur turns with the blades.
    if (model && blur) blur->setParent(model);
}

void AeroplanePropellerAnimator::update() {
    const AeroplaneController* plane = m_Plane.get();
    if (!plane) return;
    const float throttle = plane->Throttle();
    if (engine::GameObject* model = m_PropellorModel.get())
        model->transform().rotate(
            {0.0f, m_MaxRpm * throttle * engine::Time::deltaTime() * k_RpmToDps, 0.0f});

    const int state = blurStateFor(throttle, m_ThrottleBlurStart, m_ThrottleBlurEnd,
                                   m_PropellorBlurTextures.size());
    // The default of -1 is a value blurStateFor never returns, so the first update gets past this
    // and sets both renderers.
    if (state == m_PropellorBlurState) return;
    m_PropellorBlurState = state;
    engine::MeshRenderer* blades = m_PropellorModelRenderer.get();
    engine::MeshRenderer* blur = m_PropellorBlurRenderer.get();
    if (blades) blades->setEnabled(state == 0);
    if (blur) {
        blur->setEnabled(state != 0);
        if (state != 0)
            if (const engine::MaterialRef& look = blur->material())
                look->setMainTexture(m_PropellorBlurTextures[static_cast<std::size_t>(state)]);
    }
}

}  // namespace game
