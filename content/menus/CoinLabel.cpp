/*
 * Rewrites the label's text every frame from the integer saved under the key.
 */
#include "content/menus/CoinLabel.h"

#include "engine/store/KeyValueStore.h"

namespace content {

void CoinLabel::inspect(engine::Inspector<CoinLabel>& t) {
    t.field("label", &CoinLabel::label).field("key", &CoinLabel::key);
}

void CoinLabel::update() {
    if (engine::Text* text = label.get()) text->text = std::to_string(engine::Prefs::getInt(key));
}

}  // namespace content
