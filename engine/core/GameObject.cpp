/*
 * Keeps a node's place in the object tree. Changes to the active flag or the parent are made here
 * and then passed to the engine's refreshActivity, so activity is settled only after the new state
 * is in place. Lookups walk the same links: down through children_ by name, up through parent_ for
 * paths and persistence.
 */
#include "engine/core/GameObject.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace engine {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children go first, then components, so that no handle sees a half-gone tree.
    children_.clear();
    components_.clear();
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    engine_->refreshActivity(*this);
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Climbs from the new parent, so this object itself is refused too. Checking before detach
    // means a throw leaves the tree untouched.
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this)
            throw EngineError(fmt::format("'{}' cannot become a child of its own descendant '{}'",
                                          path(), parent->path()));
    // The world pose is read while the old parent still applies; after the move it would reflect
    // the new one.
    const glm::vec3 position = transform_.position();
    const glm::quat rotation = transform_.rotation();
    const glm::vec3 scale = transform_.lossyScale();
    auto owned = engine_->detach(*this);
    engine_->adopt(std::move(owned), parent);
    transform_.markChanged();
    if (worldPositionStays) {
        transform_.setPosition(position);
        transform_.setRotation(rotation);
        const glm::vec3 parentScale = parent ? parent->transform_.lossyScale() : glm::vec3(1.0f);
        // World scale 6 under a parent scale of 2 gives local 3; a zero parent axis gives 0
        // instead of dividing by zero.
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        transform_.setLocalScale({safeDiv(scale.x, parentScale.x), safeDiv(scale.y, parentScale.y),
                                  safeDiv(scale.z, parentScale.z)});
    }
    engine_->refreshActivity(*this);
}

GameObject& GameObject::child(std::size_t index) const {
    if (index >= children_.size())
        throw EngineError(fmt::format("child index {} is out of range on '{}' ({} children)", index,
                                      path(), children_.size()));
    return *children_[index];
}

GameObject* GameObject::findChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty segments are skipped, so "a//b" resolves like "a/b", and an empty path returns
        // this object.
        if (name.empty()) continue;
        const GameObject* next = nullptr;
        for (const auto& c : current->children_) {
            if (c->name_ != name) continue;
            // With names repeated among siblings, take the one through which the rest resolves.
            if (path.empty() || c->findChild(path)) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        if (!path.empty()) return next->findChild(path);
        current = next;
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::path() const {
    return parent_ ? parent_->path() + "/" + name_ : name_;
}

// Only the root's flag counts; a child's own is not consulted.
bool GameObject::isPersistent() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->persistent_;
}

void GameObject::attach(std::unique_ptr<Behaviour> component, std::uint32_t hooks) {
    engine_->attachComponent(*this, std::move(component), hooks);
}

}  // namespace engine
