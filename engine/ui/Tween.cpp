/*
 * Advances an element's animation once per update and writes the result to its transform or
 * colour. Tween::update turns elapsed time into a cycle count and then an eased fraction; apply
 * blends `from` and `to` by that fraction and hands the value to whatever `kind` selects.
 * UIParticles keeps just a play flag, a clock and a count of plays. Both classes stop when
 * disabled.
 */
#include "engine/ui/Tween.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/Widgets.h"

namespace engine {

void Tween::inspect(Inspector<Tween>& t) {
    t.field("duration", &Tween::duration)
        .field("loops", &Tween::loops)
        .property("isPlaying", &Tween::isPlaying)
        .op("play", &Tween::play)
        .op("pause", &Tween::pause)
        .op("restart", &Tween::restart)
        .op("rewind", &Tween::rewind);
}

// Leaves elapsed_ alone, so a paused tween resumes where it stood. After a finite run has ended,
// restart is what begins it anew.
void Tween::play() {
    playing_ = true;
}
void Tween::pause() {
    playing_ = false;
}

void Tween::restart() {
    elapsed_ = 0.0f;
    apply(0.0f);
    playing_ = true;
}

void Tween::rewind() {
    playing_ = false;
    elapsed_ = 0.0f;
    apply(0.0f);
}

void Tween::onEnable() {
    if (autoPlay) play();
}

void Tween::onDisable() {
    playing_ = false;
}

void Tween::update() {
    // A zero duration must leave here, because the cycle count below divides by it.
    if (!playing_ || duration <= 0.0f) return;
    elapsed_ += ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const float cycles = elapsed_ / duration;
    // Negative loops never end, and 0 counts as one cycle. With duration 0.5 and loops 2, the end
    // comes at 1.0 seconds.
    if (loops >= 0 && cycles >= static_cast<float>(std::max(loops, 1))) {
        playing_ = false;
        // An even number of Yoyo cycles finishes on the way back, at `from`; an odd number
        // finishes at `to`.
        const bool endsReversed = loopType == TweenLoop::Yoyo && std::max(loops, 1) % 2 == 0;
        apply(endsReversed ? 0.0f : 1.0f);
        return;
    }
    const float whole = std::floor(cycles);
    float t = cycles - whole;
    // Odd Yoyo cycles run backwards: 0.7 seconds at duration 0.5 is 1.4 cycles, so t goes from 0.4
    // to 0.6, which eases to 0.648.
    if (loopType == TweenLoop::Yoyo && static_cast<long>(whole) % 2 == 1) t = 1.0f - t;
    // Ease in and out.
    apply(t * t * (3.0f - 2.0f * t));
}

void Tween::apply(float t) {
    const glm::vec3 v = from + (to - from) * t;
    Transform& tr = transform();
    switch (kind) {
        case TweenKind::Scale:
            tr.setLocalScale(v);
            break;
        case TweenKind::Move:
            tr.setLocalPosition(v);
            break;
        case TweenKind::Rotate:
            tr.setLocalEulerAngles({0.0f, 0.0f, v.z});
            break;
        case TweenKind::Fade:
            // A fade reads its alpha from the x component, and an object with both an image and a
            // text fades both.
            if (auto* image = getComponent<Image>()) image->color.a = v.x;
            if (auto* text = getComponent<Text>()) text->color.a = v.x;
            break;
    }
}

void UIParticles::inspect(Inspector<UIParticles>& t) {
    t.property("isPlaying", &UIParticles::isPlaying)
        .property("playCount", &UIParticles::playCount)
        .op("play", &UIParticles::play)
        .op("stop", &UIParticles::stop);
}

void UIParticles::play() {
    playing_ = true;
    time_ = 0.0f;
    ++playCount_;
}

void UIParticles::stop() {
    playing_ = false;
}

void UIParticles::onEnable() {
    if (playOnAwake) play();
}

void UIParticles::onDisable() {
    playing_ = false;
}

void UIParticles::update() {
    if (!playing_) return;
    // Unscaled time keeps a burst running while the game's time scale is zero.
    time_ += Time::unscaledDeltaTime();
    if (!looping && time_ >= duration) playing_ = false;
}

}  // namespace engine
