#pragma once

#include "engine/core/Handle.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace content {

// Keeps a label whose text the game sets (the pilot's typed name on the menu's badge) on one
// line of its box: each frame its font size is the largest up to `fontSize` at which the text
// fits the box's width, so a long name is drawn smaller instead of wrapping over what is
// around it.
class OneLineLabel : public engine::Script<OneLineLabel> {
  public:
    static constexpr std::string_view typeName = "OneLineLabel";
    static void inspect(engine::Inspector<OneLineLabel>&) {}

    engine::Handle<engine::Text> label;
    int fontSize = 36;  // the size of a text that fits

    void lateUpdate() override;

    // The size for `text` on one line of a box `width` wide, up to `wanted` (at least 12).
    static int fittingSize(const std::string& text, float width, int wanted);
};

}  // namespace content
