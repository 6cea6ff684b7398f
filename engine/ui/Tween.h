#pragma once

#include <glm/vec3.hpp>

#include "engine/inspect/TypeInfo.h"

namespace engine {

enum class TweenKind { Scale, Move, Rotate, Fade };
enum class TweenLoop { Restart, Yoyo };

// A looping animation of an interface element, configured by the builder and played and
// stopped by code: it eases its object's local scale, local position, z rotation or alpha
// from `from` to `to` over `duration` seconds.
class Tween : public Script<Tween> {
  public:
    static constexpr std::string_view typeName = "Tween";
    static void inspect(Inspector<Tween>& t);

    TweenKind kind = TweenKind::Scale;
    glm::vec3 from{1.0f};
    glm::vec3 to{1.1f, 1.1f, 1.0f};
    float duration = 0.5f;
    int loops = -1;  // -1: for ever
    TweenLoop loopType = TweenLoop::Yoyo;
    bool autoPlay = true;
    bool ignoreTimeScale = true;

    void play();
    void pause();
    void restart();
    // Stops and puts the object back where the animation began.
    void rewind();
    bool isPlaying() const { return playing_; }
    float elapsed() const { return elapsed_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    void apply(float t);
    bool playing_ = false;
    float elapsed_ = 0.0f;
};

// An emitter of interface particles (a coin burst). The app draws its particles; the state is
// whether it plays, and for how long it has.
class UIParticles : public Script<UIParticles> {
  public:
    static constexpr std::string_view typeName = "UIParticles";
    static void inspect(Inspector<UIParticles>& t);

    float duration = 1.5f;
    bool looping = false;
    bool playOnAwake = false;
    float emissionRate = 30.0f;
    std::string sprite = "coin";

    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }
    int playCount() const { return playCount_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    bool playing_ = false;
    float time_ = 0.0f;
    int playCount_ = 0;
};

}  // namespace engine
