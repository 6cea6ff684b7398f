/*
 * Holds the running state of the scene's components and what each shows to the inspector. Cameras
 * enter and leave a per-engine list as they enable and disable, and the main camera is chosen from
 * that list. Particle systems and video players start in onEnable if asked to, advance their own
 * clocks in update and stop in onDisable.
 */
#include "engine/render/Components.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace engine {

void MeshRenderer::inspect(Inspector<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh).field("materials", &MeshRenderer::materials);
}

void Camera::inspect(Inspector<Camera>& t) {
    t.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClipPlane", &Camera::nearClipPlane)
        .field("farClipPlane", &Camera::farClipPlane)
        .field("depth", &Camera::depth);
}

namespace {

// The cameras that are enabled on active objects, kept as they enable and disable so that
// finding the main one (several readers a frame) does not walk the scene.
struct EnabledCameras : EngineModule {
    // Not owned: onDisable must remove each pointer that onEnable added, or the search for the
    // main camera would read a stale one. The order is that of enabling, not of the hierarchy.
    std::vector<Camera*> cameras;
    static EnabledCameras& of(Engine& engine) {
        if (auto* m = engine.module<EnabledCameras>()) return *m;
        return static_cast<EnabledCameras&>(engine.addModule(std::make_unique<EnabledCameras>()));
    }
};

}  // namespace

void Camera::onEnable() {
    EnabledCameras::of(Engine::current()).cameras.push_back(this);
}

void Camera::onDisable() {
    auto& list = EnabledCameras::of(Engine::current()).cameras;
    std::erase(list, this);
}

Camera* Camera::main() {
    return main(Engine::current());
}

Camera* Camera::main(Engine& engine) {
    Camera* best = nullptr;
    // Whether another camera shares the best depth so far. With depths 0, 0, 1 the second camera
    // sets it and the third clears it, so the slow search below is skipped.
    bool tied = false;
    for (Camera* c : EnabledCameras::of(engine).cameras) {
        if (!best || c->depth > best->depth) {
            best = c;
            tied = false;
        } else if (c->depth == best->depth) {
            tied = true;
        }
    }
    if (!tied) return best;
    // Equal depths: the hierarchy decides, as it always has.
    best = nullptr;
    // The strict comparison keeps the first of several equal cameras in the order the engine lists
    // them. This walk also returns inactive or disabled ones as far as this code assumes, hence
    // the check.
    for (Camera* c : engine.findObjectsOfType<Camera>())
        if (c->isActiveAndEnabled() && (!best || c->depth > best->depth)) best = c;
    return best;
}

void Light::inspect(Inspector<Light>& t) {
    t.field("color", &Light::color).field("intensity", &Light::intensity);
}

RenderSettings& RenderSettings::of(Engine& engine) {
    // Created on first use and then owned by the engine, so later calls reach the same settings.
    if (auto* m = engine.module<RenderSettings>()) return *m;
    return static_cast<RenderSettings&>(engine.addModule(std::make_unique<RenderSettings>()));
}

MaterialRef RenderSettings::getSkybox() {
    return of(Engine::current()).skybox;
}
void RenderSettings::setSkybox(MaterialRef sky) {
    of(Engine::current()).skybox = std::move(sky);
}

void ParticleSystem::inspect(Inspector<ParticleSystem>& t) {
    t.field("look", &ParticleSystem::look)
        .field("emissionRate", &ParticleSystem::emissionRate)
        .field("looping", &ParticleSystem::looping)
        .property("isPlaying", &ParticleSystem::isPlaying)
        .op("play", &ParticleSystem::play)
        .op("stop", &ParticleSystem::stop);
}

void ParticleSystem::play() {
    playing_ = true;
    paused_ = false;
    // Playing restarts the effect from zero, even when it was only paused.
    time_ = 0.0f;
}

void ParticleSystem::stop() {
    playing_ = false;
}

void ParticleSystem::onEnable() {
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    playing_ = false;
}

void ParticleSystem::update() {
    if (!playing_ || paused_) return;
    time_ += Time::deltaTime();
    // Waits one particle lifetime beyond the emission time, so particles born last can live out.
    // With the defaults and looping off, that is 5 + 2 = 7 seconds.
    if (!looping && time_ >= duration + startLifetime) playing_ = false;
}

void Animator::inspect(Inspector<Animator>& t) {
    t.field("speed", &Animator::speed).property("state", &Animator::state);
}

bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    // A name never set reads as false.
    return it != bools_.end() && it->second;
}

float Animator::getFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

int Animator::getInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

bool Animator::triggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void VideoPlayer::inspect(Inspector<VideoPlayer>& t) {
    t.field("clip", &VideoPlayer::clip)
        .field("length", &VideoPlayer::length)
        .property("isPlaying", &VideoPlayer::isPlaying)
        .property("time", &VideoPlayer::time)
        .op("play", &VideoPlayer::play)
        .op("stop", &VideoPlayer::stop);
}

void VideoPlayer::play() {
    // The position is kept, so playing after a pause resumes; only stop() rewinds.
    playing_ = true;
}

void VideoPlayer::stop() {
    playing_ = false;
    time_ = 0.0f;
}

void VideoPlayer::onEnable() {
    if (playOnAwake) play();
}

void VideoPlayer::onDisable() {
    stop();
}

void VideoPlayer::update() {
    if (!playing_) return;
    // Video runs on the wall clock, not on game time.
    time_ += Time::unscaledDeltaTime();
    if (time_ < length) return;
    if (isLooping) {
        // Subtracting instead of zeroing keeps the overshoot: at length 10, a time of 10.02
        // becomes 0.02 and the loop does not drift.
        time_ -= length;
    } else {
        playing_ = false;
        time_ = length;
    }
    // Called last, after the state is settled, so a listener that calls play() or stop() is not
    // overwritten. Looping clips report each wrap too.
    loopPointReached.invoke(*this);
}

}  // namespace engine
