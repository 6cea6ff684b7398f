/*
 * Gates the menu behind a stored acceptance. start() either shows the notice and starts nothing,
 * leaving privacyOk() to carry on, or goes straight to Delay(); both paths end in myCo(), which
 * loads the menu.
 */
#include "game/scenes/Loading.h"

#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

constexpr const char* kNoticeKey = "privacyPanel";

using engine::setActive;

}  // namespace

void Loading::inspect(engine::Inspector<Loading>& t) {
    using L = Loading;
    t.field("privacyPanel", &L::privacyPanel)
        .field("loadinggs", &L::loadinggs)
        .field("imgLoading", &L::imgLoading)
        .field("fillMount", &L::fillMount)
        .field("txtLoading", &L::txtLoading)
        .op("privacyOk", &L::privacyOk)
        .op("myCo", &L::myCo);
}

void Loading::awake() {
    instance = this;
}

void Loading::start() {
    // Any stored value but 1, or none at all, brings the notice up.
    if (engine::Prefs::getInt(kNoticeKey, 0) != 1) {
        setActive(privacyPanel, true);
        return;
    }
    setActive(loadinggs, true);
    setActive(privacyPanel, false);
    startRoutine(Delay());
}

void Loading::privacyOk() {
    engine::Prefs::setInt(kNoticeKey, 1);
    setActive(privacyPanel, false);
    setActive(loadinggs, true);
    startRoutine(Delay());
}

engine::Routine Loading::Delay() {
    co_await engine::wait::seconds(1.0);
    // Awaited, so the two waits add up to 1.3 seconds; a time scale of 0 holds both.
    co_await myCo();
}

engine::Routine Loading::myCo() {
    co_await engine::wait::seconds(0.3);
    engine::SceneManager::loadScene("menu");
}

}  // namespace game
