/*
 * Checks the image's sprite name every frame, but switches the children only when it has changed.
 */
#include "content/menus/SpriteArt.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Widgets.h"

namespace content {

void SpriteArt::inspect(engine::Inspector<SpriteArt>&) {}

void SpriteArt::onEnable() {
    first_ = true;
    show();
}

void SpriteArt::update() {
    show();
}

void SpriteArt::show() {
    const auto* image = getComponent<engine::Image>();
    // Enabling sets first_, which forces one pass; without an image it stays set for later.
    if (!image || (!first_ && image->sprite == shown_)) return;
    first_ = false;
    shown_ = image->sprite;
    for (const auto& child : gameObject().children()) child->setActive(child->name() == shown_);
}

}  // namespace content
