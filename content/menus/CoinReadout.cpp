/*
 * Copies a saved integer into a text, formatting it only when needed.
 */
#include "content/menus/CoinReadout.h"

#include <fmt/format.h>

#include "engine/store/KeyValueStore.h"

namespace content {

void CoinReadout::inspect(engine::Inspector<CoinReadout>& t) {
    t.field("key", &CoinReadout::key).field("text", &CoinReadout::text);
}

void CoinReadout::update() {
    const int value = engine::Prefs::getInt(key);
    // An empty text is filled even when the value is unchanged.
    if (value == shown_ && text && !text->text.empty()) return;
    shown_ = value;
    if (text) text->text = fmt::format("{}", value);
}

}  // namespace content
