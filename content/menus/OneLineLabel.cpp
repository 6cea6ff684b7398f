#include "content/menus/OneLineLabel.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "engine/ui/RectTransform.h"

namespace content {

int OneLineLabel::fittingSize(const std::string& text, float width, int wanted) {
    // Each letter a little wider than the interface font draws it in bold, so that what is
    // reckoned to fit does fit.
    static constexpr std::string_view kNarrow = "iljtfrI.,:;'!|-";
    float ems = 0.0f;
    for (unsigned char c : text) {
        if ((c & 0xC0) == 0x80) continue;  // inside a character
        if (c == ' ')
            ems += 0.38f;
        else if (kNarrow.find(static_cast<char>(c)) != std::string_view::npos)
            ems += 0.5f;
        else if (c == 'W' || c == 'M' || c == 'm' || c == 'w' || c >= 0x80)
            ems += 1.15f;
        else if (std::islower(c))
            ems += 0.72f;
        else
            ems += 0.85f;
    }
    if (ems <= 0.0f) return wanted;
    return std::max(12, std::min(wanted, static_cast<int>(width / ems)));
}

void OneLineLabel::lateUpdate() {
    engine::Text* text = label.get();
    if (!text) return;
    const auto* rect = text->gameObject().getComponent<engine::RectTransform>();
    if (!rect) return;
    text->fontSize = fittingSize(text->text, rect->sizeDelta.x, fontSize);
}

}  // namespace content
