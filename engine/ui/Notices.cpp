/*
 * Collects messages and draws the latest few in one panel on a canvas of its own. Posting only
 * changes the lists and sets a flag; endOfFrame does the work on the scene, building the panel
 * when first needed, writing the text, and hiding it once the time is up.
 */
#include "engine/ui/Notices.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"

namespace engine {

namespace {

constexpr glm::vec2 kPanelSize{1500.0f, 150.0f};
constexpr float kMargin = 24.0f;
constexpr int kFontSize = 30;

}  // namespace

Notices& Notices::of(Engine& engine) {
    if (auto* n = engine.module<Notices>()) return *n;
    return static_cast<Notices&>(engine.addModule(std::make_unique<Notices>(engine)));
}

void Notices::post(std::string text) {
    posted_.push_back(text);
    showing_.push_back(std::move(text));
    // With three lines showing, a fourth pushes out the oldest; posted_ still keeps it.
    if (showing_.size() > kShownAtOnce) showing_.erase(showing_.begin());
    changed_ = true;
}

void Notices::postOnce(std::string_view topic, std::string text) {
    if (std::find(topics_.begin(), topics_.end(), topic) != topics_.end()) return;
    topics_.emplace_back(topic);
    post(std::move(text));
}

// An empty handle, before the first notice or after the object is gone, makes a new board.
GameObject& Notices::board() {
    if (GameObject* go = board_.get()) return *go;
    GameObject& root = engine_.createObject("Notice");
    engine_.dontDestroyOnLoad(root);
    root.addComponent<Canvas>().sortingOrder = kSortingOrder;
    root.addComponent<RectTransform>().stretch();

    GameObject& panel = engine_.createObject("Panel", &root);
    auto& frame = panel.addComponent<RectTransform>();
    frame.anchorAt({0.5f, 1.0f});
    frame.anchoredPosition = {0.0f, -kMargin};
    frame.sizeDelta = kPanelSize;
    auto& backing = panel.addComponent<Image>();
    backing.color = {0.12f, 0.05f, 0.05f, 0.88f};
    backing.raycastTarget = false;  // the game under it keeps its clicks

    GameObject& message = engine_.createObject("Message", &panel);
    auto& area = message.addComponent<RectTransform>();
    area.stretch();
    area.sizeDelta = {-2.0f * kMargin, -kMargin};
    auto& text = message.addComponent<Text>();
    text.fontSize = kFontSize;
    text.color = {1.0f, 0.93f, 0.85f, 1.0f};
    board_ = root;
    return root;
}

void Notices::endOfFrame() {
    const double now = engine_.clock().unscaledTime();
    // Posts made within a frame share one rewrite, and a new one restarts the time for the older
    // lines too.
    if (changed_) {
        changed_ = false;
        GameObject& root = board();
        // The lookup depends on the object names given in board().
        root.findChild("Panel")->findChild("Message")->getComponent<Text>()->text =
            fmt::format("{}", fmt::join(showing_, "\n"));
        root.setActive(true);
        hideAt_ = now + kShownSeconds;
    } else if (GameObject* root = board_.get(); root && root->activeSelf() && now >= hideAt_) {
        root->setActive(false);
        // Without this the next notice would bring the expired lines back.
        showing_.clear();
    }
}

}  // namespace engine
