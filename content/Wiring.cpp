/*
 * Assembles interface objects out of components and connects buttons to component operations by
 * name. The makers build on one another: a button is a panel with a Button component and a text
 * child. Each maker creates a new object and returns a reference for further adjustment, while
 * makeNavigable and addShortcut extend an object that already exists.
 */
#include "content/Wiring.h"

#include <fmt/format.h>

#include "engine/inspect/TypeInfo.h"

namespace content {

using namespace engine;

void bindClick(Button& button, Behaviour& target, const std::string& operation) {
    // The name is resolved once, here, so a misspelt operation throws while the scene is being
    // built and not at the first click.
    const OperationInfo* op = target.type().operation(operation, 0);
    if (!op)
        throw EngineError(
            fmt::format("button '{}' is bound to {}.{}, which has no such operation "
                        "without arguments",
                        button.gameObject().path(), target.type().name(), operation));
    // The listener holds a handle and tests it at each click, so a click whose target no longer
    // resolves does nothing. The operation is kept as a bare pointer, so the type's operation
    // table must outlive the button.
    Handle<Behaviour> handle(target);
    button.onClick.addListener([handle, op] {
        if (Behaviour* b = handle.get()) op->call(*b, {});
    });
}

NavigationScope& makeNavigable(GameObject& panel, Button* back, bool arrowsMove) {
    auto* scope = panel.getComponent<NavigationScope>();
    // An existing scope is reused, so a second call replaces its settings; calling again without
    // `back` clears the cancel button.
    if (!scope) scope = &panel.addComponent<NavigationScope>();
    scope->cancelButton = Handle<Button>(back);
    scope->navigable = arrowsMove;
    return *scope;
}

KeyShortcut& addShortcut(Selectable& control, const std::string& action,
                         const std::string& lowerAction) {
    // Unlike makeNavigable, this adds a new component on every call, without looking for an
    // earlier one.
    auto& shortcut = control.gameObject().addComponent<KeyShortcut>();
    shortcut.action = action;
    shortcut.lowerAction = lowerAction;
    return shortcut;
}

GameObject& makeCanvas(Engine& e, const std::string& name, int sortingOrder) {
    GameObject& go = e.createObject(name);
    go.addComponent<Canvas>().sortingOrder = sortingOrder;
    go.addComponent<RectTransform>().stretch();
    return go;
}

GameObject& makePanel(Engine& e, GameObject& parent, const std::string& name, glm::vec2 anchor,
                      glm::vec2 position, glm::vec2 size, glm::vec4 color) {
    GameObject& go = e.createObject(name, &parent);
    auto& rt = go.addComponent<RectTransform>();
    rt.anchorAt(anchor);
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    go.addComponent<Image>().color = color;
    return go;
}

Text& makeText(Engine& e, GameObject& parent, const std::string& name, glm::vec2 anchor,
               glm::vec2 position, glm::vec2 size, const std::string& text, int fontSize) {
    GameObject& go = e.createObject(name, &parent);
    auto& rt = go.addComponent<RectTransform>();
    rt.anchorAt(anchor);
    rt.anchoredPosition = position;
    rt.sizeDelta = size;
    auto& t = go.addComponent<Text>();
    t.text = text;
    t.fontSize = fontSize;
    return t;
}

Button& makeButton(Engine& e, GameObject& parent, const std::string& name, glm::vec2 anchor,
                   glm::vec2 position, glm::vec2 size, const std::string& label, glm::vec4 color) {
    GameObject& go = makePanel(e, parent, name, anchor, position, size, color);
    auto& button = go.addComponent<Button>();
    auto& text = makeText(e, go, "Label", {0.5f, 0.5f}, {0, 0}, size, label, 40);
    // The text shares the button's size at first and is then stretched over its parent.
    text.gameObject().getComponent<RectTransform>()->stretch();
    return button;
}

}  // namespace content
