/*
 * Builds a small scene in which a button press adds to a stored count and a hidden label appears
 * after a delay. The click reaches DemoCounter through bindClick, which finds the operation by its
 * registered name; the counter writes the store and then refreshes its text from it. DemoReveal
 * starts its routine from start(). Both components reach their texts through handles that
 * buildDemoScene fills in.
 */
#include "content/demo/DemoScene.h"

#include <fmt/format.h>

#include "content/Wiring.h"
#include "content/services/Services.h"
#include "engine/render/Components.h"
#include "engine/store/KeyValueStore.h"

namespace content {

using namespace engine;

void DemoCounter::inspect(Inspector<DemoCounter>& t) {
    // The string "addOne" is what bindClick looks up, so renaming it here without changing the
    // call in buildDemoScene makes the scene build throw.
    t.field("key", &DemoCounter::key).op("addOne", &DemoCounter::addOne);
}

void DemoCounter::start() {
    show();
}

void DemoCounter::addOne() {
    // An absent key counts as 0, so the first press stores 1 and the text becomes "Presses: 1".
    Prefs::setInt(key, Prefs::getInt(key, 0) + 1);
    show();
}

void DemoCounter::show() {
    // The count is read back from the store, not kept in the component, so start() also shows
    // presses saved earlier.
    if (countText) countText->text = fmt::format("Presses: {}", Prefs::getInt(key, 0));
}

void DemoReveal::inspect(Inspector<DemoReveal>& t) {
    t.field("delay", &DemoReveal::delay).op("reveal", &DemoReveal::reveal);
}

void DemoReveal::start() {
    startRoutine(reveal());
}

Routine DemoReveal::reveal() {
    // The routine is suspended here and the handle is tested only after the wait, since the label
    // may be gone by then.
    co_await wait::seconds(delay);
    if (label) label->setActive(true);
}

void buildDemoScene(Engine& e) {
    ensureServices(e);
    // A little world for the window to show: ground, a block, a camera and the sun.
    GameObject& cameraObject = e.createObject("Main Camera");
    cameraObject.setTag("MainCamera");
    cameraObject.transform().setPosition({0, 3, -10});
    cameraObject.transform().setEulerAngles({12, 0, 0});
    cameraObject.addComponent<Camera>();
    GameObject& sun = e.createObject("Sun");
    sun.transform().setEulerAngles({50, -30, 0});
    sun.addComponent<Light>();

    GameObject& canvas = makeCanvas(e, "Canvas");
    makeText(e, canvas, "Title", {0.5f, 1.0f}, {0, -90}, {1400, 120}, "Propwash", 96);
    Text& count = makeText(e, canvas, "Count", {0.5f, 0.5f}, {0, 120}, {800, 80}, "", 48);
    Button& add = makeButton(e, canvas, "AddButton", {0.5f, 0.5f}, {0, -20}, {420, 110}, "Press me",
                             {0.15f, 0.45f, 0.85f, 1.0f});
    Text& hello = makeText(e, canvas, "Hello", {0.5f, 0.5f}, {0, -170}, {1200, 80},
                           "Two seconds of game time have passed.", 40);
    // The label starts hidden so that reveal() has something to switch on; that routine belongs to
    // the separate "Demo" object, not to the hidden one.
    hello.gameObject().setActive(false);

    GameObject& demo = e.createObject("Demo");
    auto& counter = demo.addComponent<DemoCounter>();
    counter.countText = Handle<Text>(count);
    auto& reveal = demo.addComponent<DemoReveal>();
    reveal.label = Handle<GameObject>(hello.gameObject());
    bindClick(add, counter, "addOne");
}

}  // namespace content
