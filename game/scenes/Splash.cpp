#include "game/scenes/Splash.h"

#include "engine/log/Log.h"
#include "engine/store/KeyValueStore.h"

namespace game {

namespace {

constexpr const char* kNoticeKey = "PrivacyChecked";

using engine::setActive;

}  // namespace

void Splash::inspect(engine::Inspector<Splash>& t) {
    t.field("PrivacypolicyPanel", &Splash::PrivacypolicyPanel)
        .field("LoadingScreen", &Splash::LoadingScreen)
        .op("OK", &Splash::OK);
}

void Splash::start() {
    // A marker of the start, logged as information: an error line on every start would be
    // printed as a fault on the terminal.
    engine::Log::info("splash");
    if (engine::Prefs::hasKey(kNoticeKey)) {
        setActive(PrivacypolicyPanel, false);
        setActive(LoadingScreen, true);
    } else {
        setActive(PrivacypolicyPanel, true);
    }
}

void Splash::OK() {
    engine::Prefs::setInt(kNoticeKey, 1);
    setActive(PrivacypolicyPanel, false);
    setActive(LoadingScreen, true);
}

}  // namespace game
