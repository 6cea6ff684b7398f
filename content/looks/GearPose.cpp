/*
 * Each late update steps `extended` towards 0 or 1 as the animator found up the parent chain
 * directs, then rescales the object's height and switches its children, but only if the value
 * moved.
 */
#include "content/looks/GearPose.h"

#include <algorithm>

#include "engine/render/Components.h"
#include "engine/time/Time.h"

namespace content {

namespace {

constexpr float kTuckedScale = 0.02f;  // a scale of zero would flatten the normals

}  // namespace

void GearPose::inspect(engine::Inspector<GearPose>& t) {
    t.field("foldSeconds", &GearPose::foldSeconds).field("extended", &GearPose::extended);
}

// The plane's animator, found on the first frame (the plane may get it after the gear).
const engine::Animator* GearPose::animator() {
    // Until an animator turns up the search repeats on every call, from this object upwards, and
    // the nearest one wins.
    if (!animator_)
        for (engine::GameObject* go = &gameObject(); go; go = go->parent())
            if (auto* a = go->getComponent<engine::Animator>()) {
                animator_ = *a;
                break;
            }
    return animator_.get();
}

void GearPose::lateUpdate() {
    const engine::Animator* animator = this->animator();
    if (!animator) return;
    const float target = animator->getInteger("GearState") < 0 ? 0.0f : 1.0f;
    // With 1.2 s to fold, a frame of 0.06 s moves the gear by 0.05; a time of zero or less covers
    // the whole range at once.
    const float step = foldSeconds > 0.0f ? engine::Time::deltaTime() / foldSeconds : 1.0f;
    const float before = extended;
    extended =
        target > extended ? std::min(target, extended + step) : std::max(target, extended - step);
    if (extended == before) return;
    glm::vec3 scale = transform().localScale();
    scale.y = std::max(extended, kTuckedScale);
    transform().setLocalScale(scale);
    const bool shown = extended > 0.0f;
    for (const auto& child : gameObject().children()) child->setActive(shown);
}

}  // namespace content
