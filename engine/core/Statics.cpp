// The static facades through which game code reaches the running engine.
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Looked up afresh by every facade call rather than kept in a static, so each call goes to
// whatever Engine::current() returns at that moment.
Engine& e() {
    return Engine::current();
}
}  // namespace

// The result is a float, whose steps widen as the value grows: from 131072 on they are 1/64 apart.
// Subtracting two time() values therefore gets coarser in a long run, which deltaTime() avoids by
// converting the small difference itself.
float Time::time() {
    return static_cast<float>(e().clock().time());
}
float Time::deltaTime() {
    return static_cast<float>(e().clock().deltaTime());
}
float Time::unscaledTime() {
    return static_cast<float>(e().clock().unscaledTime());
}
float Time::unscaledDeltaTime() {
    return static_cast<float>(e().clock().unscaledDeltaTime());
}
float Time::timeScale() {
    return static_cast<float>(e().clock().timeScale());
}
void Time::setTimeScale(float scale) {
    e().clock().setTimeScale(scale);
}
std::int64_t Time::frameCount() {
    return e().clock().frameCount();
}

void Log::info(std::string text) {
    e().log().write(LogLevel::Info, std::move(text));
}
void Log::warning(std::string text) {
    e().log().write(LogLevel::Warning, std::move(text));
}
void Log::error(std::string text) {
    e().log().write(LogLevel::Error, std::move(text));
}
// info, warning and error do not look at this flag; they hand each text to the log's write. A
// caller can test it first to spare building a costly text.
bool Log::enabled() {
    return e().log().enabled();
}
void Log::setEnabled(bool enabled) {
    e().log().setEnabled(enabled);
}

// This is a reference, not a copy: a write through it changes the record that later calls read.
DeviceInfo& Device::info() {
    return e().device();
}

float Random::value() {
    return e().random().value();
}
// The argument types pick the overload: range(0, 10) comes here, range(0.0f, 10.0f) goes to the
// float one. Mixing them, as in range(0, 1.5f), is ambiguous and does not compile.
int Random::range(int min, int maxExclusive) {
    return e().random().range(min, maxExclusive);
}
float Random::range(float min, float max) {
    return e().random().range(min, max);
}
float Random::perlinNoise(float x, float y) {
    return e().random().perlinNoise(x, y);
}

void Application::openURL(std::string url) {
    e().platform().openUrl(std::move(url));
}
void Application::quit() {
    e().platform().quit();
}
Platform::WallClock::time_point Application::now() {
    return e().platform().now();
}
// The result is a shifted time point, not a true instant: with an offset of two hours, 12:00 UTC
// comes back as 14:00. Compare it only with other local times, not with now().
Platform::WallClock::time_point Application::localNow() {
    const Platform& platform = e().platform();
    // The clock is read once, so the offset is asked for the very instant it is added to, even
    // around a daylight saving change.
    const Platform::WallClock::time_point at = platform.now();
    return at + platform.utcOffset(at);
}

float Input::getAxis(std::string_view name) {
    return e().input().axis(name);
}
bool Input::getButton(std::string_view name) {
    return e().input().button(name);
}
bool Input::getButtonDown(std::string_view name) {
    return e().input().buttonDown(name);
}
bool Input::getButtonUp(std::string_view name) {
    return e().input().buttonUp(name);
}
glm::vec2 Input::mousePosition() {
    return e().input().mousePosition();
}

int Prefs::getInt(std::string_view key, int fallback) {
    return e().store().getInt(key, fallback);
}
float Prefs::getFloat(std::string_view key, float fallback) {
    return e().store().getFloat(key, fallback);
}
std::string Prefs::getString(std::string_view key, std::string_view fallback) {
    return e().store().getString(key, fallback);
}
// For the current engine this is the same store InputBindings uses, so names starting with
// "binding." and the name "invertPitch" are taken.
void Prefs::setInt(std::string_view key, int value) {
    e().store().setInt(key, value);
}
void Prefs::setFloat(std::string_view key, float value) {
    e().store().setFloat(key, value);
}
void Prefs::setString(std::string_view key, std::string_view value) {
    e().store().setString(key, value);
}
bool Prefs::hasKey(std::string_view key) {
    return e().store().hasKey(key);
}
void Prefs::deleteKey(std::string_view key) {
    e().store().deleteKey(key);
}
void Prefs::deleteAll() {
    e().store().deleteAll();
}
// None of the setters above calls flush, so a caller that needs it done at a certain point must
// ask here.
void Prefs::save() {
    e().store().flush();
}

void SceneManager::loadScene(std::string_view name) {
    e().loadScene(name);
}
void SceneManager::loadScene(int buildIndex) {
    e().loadScene(buildIndex);
}
// The name is turned into a build index first, so both overloads end in the same engine call. A
// negative index must not reach that call; the throw in between is what stops it.
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(std::string_view name) {
    const int index = e().sceneIndex(name);
    if (index < 0) e().loadScene(name);  // throws the error naming the scene
    return e().loadSceneAsync(index);
}
std::shared_ptr<AsyncOperation> SceneManager::loadSceneAsync(int buildIndex) {
    return e().loadSceneAsync(buildIndex);
}
SceneRef SceneManager::activeScene() {
    return e().activeScene();
}
int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(e().buildList().size());
}

}  // namespace engine
