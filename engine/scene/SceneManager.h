#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Engine;

// One scene of the build list: its name and the builder that creates its objects. `refusal`,
// when set, is asked before the current scene is left: it says why the scene cannot be started
// now (empty when it can), and a scene that cannot be started leaves the current one as it is.
struct SceneEntry {
    std::string name;
    std::function<void(Engine&)> build;
    std::function<std::string(Engine&)> refusal = nullptr;
};

struct SceneRef {
    std::string name;
    int buildIndex = -1;
};

// A scene loading in the background. Progress rises over several frames to 0.9 and stays
// there while activation is held; when activation is allowed the scene is switched at the end
// of a frame, progress reaches 1 and the load is done.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowActivation_; }
    void setAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    int buildIndex() const { return index_; }

  private:
    friend class Engine;
    int index_ = -1;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
};

// Static access to the running engine's scenes, for game code. Loads take effect at the end of
// the frame; a name or position that is not in the build list throws at once.
struct SceneManager {
    static void loadScene(std::string_view name);
    static void loadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(std::string_view name);
    static std::shared_ptr<AsyncOperation> loadSceneAsync(int buildIndex);
    static SceneRef activeScene();
    static int sceneCountInBuildSettings();
};

}  // namespace engine
