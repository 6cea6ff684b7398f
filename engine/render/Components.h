#pragma once

#include <glm/vec4.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/render/Assets.h"

namespace engine {

// Draws its mesh with its materials (one per submesh; the first is `material()`).
class MeshRenderer : public Script<MeshRenderer> {
  public:
    static constexpr std::string_view typeName = "MeshRenderer";
    static void inspect(Inspector<MeshRenderer>& t);
    MeshRef mesh;
    std::vector<MaterialRef> materials;
    bool castShadows = true;
    MaterialRef material() const { return materials.empty() ? nullptr : materials.front(); }
};

// A view into the world. The enabled camera on an active object with the highest depth is the
// one drawn to the screen.
class Camera : public Script<Camera> {
  public:
    static constexpr std::string_view typeName = "Camera";
    static void inspect(Inspector<Camera>& t);
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    float depth = 0.0f;
    glm::vec4 backgroundColor{0.45f, 0.65f, 0.9f, 1.0f};
    // The camera that is drawn: highest depth among the enabled, active ones; null if none.
    // Among cameras of equal depth, the first in the hierarchy.
    static Camera* main();
    static Camera* main(Engine& engine);

    void onEnable() override;
    void onDisable() override;
};

enum class LightType { Directional, Point };

class Light : public Script<Light> {
  public:
    static constexpr std::string_view typeName = "Light";
    static void inspect(Inspector<Light>& t);
    LightType lightType = LightType::Directional;
    glm::vec4 color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
};

// The scene's look: sky material, fog and ambient light (engine module).
class RenderSettings : public EngineModule {
  public:
    static RenderSettings& of(Engine& engine);
    MaterialRef skybox;
    bool fog = false;
    glm::vec4 fogColor{0.7f, 0.78f, 0.85f, 1.0f};
    float fogDensity = 0.0008f;
    glm::vec4 ambientLight{0.45f, 0.45f, 0.5f, 1.0f};

    // Static access for game code.
    static MaterialRef getSkybox();
    static void setSkybox(MaterialRef sky);
};

// A world-space particle effect (rain, snow, dust, fire, exhaust). The app simulates and draws
// the particles; the state is whether it plays.
class ParticleSystem : public Script<ParticleSystem> {
  public:
    static constexpr std::string_view typeName = "ParticleSystem";
    static void inspect(Inspector<ParticleSystem>& t);
    std::string look = "smoke";  // what the app draws: rain, snow, dust, fire, smoke, sparks, ...
    glm::vec4 startColor{1.0f};
    float startSize = 1.0f;
    float startSpeed = 5.0f;
    float startLifetime = 2.0f;
    float emissionRate = 20.0f;
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    glm::vec3 boxSize{10.0f, 1.0f, 10.0f};  // emission volume around the object

    void play();
    void stop();
    void pause() { paused_ = true; }
    bool isPlaying() const { return playing_ && !paused_; }
    float time() const { return time_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
};

// Named animation parameters and the state being played; the app poses objects from them.
class Animator : public Script<Animator> {
  public:
    static constexpr std::string_view typeName = "Animator";
    static void inspect(Inspector<Animator>& t);
    float speed = 1.0f;

    bool getBool(const std::string& name) const;
    void setBool(const std::string& name, bool value) { bools_[name] = value; }
    float getFloat(const std::string& name) const;
    void setFloat(const std::string& name, float value) { floats_[name] = value; }
    int getInteger(const std::string& name) const;
    void setInteger(const std::string& name, int value) { ints_[name] = value; }
    void setTrigger(const std::string& name) { triggers_[name] = true; }
    void resetTrigger(const std::string& name) { triggers_[name] = false; }
    bool triggerSet(const std::string& name) const;
    void play(const std::string& state) { state_ = state; }
    const std::string& state() const { return state_; }

  private:
    std::map<std::string, bool> bools_;
    std::map<std::string, float> floats_;
    std::map<std::string, int> ints_;
    std::map<std::string, bool> triggers_;
    std::string state_;
};

// Plays a clip of a known length; tells its listeners when the clip reaches its end.
class VideoPlayer : public Script<VideoPlayer> {
  public:
    static constexpr std::string_view typeName = "VideoPlayer";
    static void inspect(Inspector<VideoPlayer>& t);
    std::string clip;
    float length = 10.0f;
    bool isLooping = false;
    bool playOnAwake = true;
    Event<VideoPlayer&> loopPointReached;

    void play();
    void stop();
    void pause() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    float time() const { return time_; }

    void onEnable() override;
    void onDisable() override;
    void update() override;

  private:
    bool playing_ = false;
    float time_ = 0.0f;
};

}  // namespace engine
