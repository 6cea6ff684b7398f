#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

namespace game {

// Creates the level's asset when the gameplay scene is created: "StoryMode/Level" + index in
// mode 1, "CheckPointMode/Level" + index in mode 2 (the zero-based my_SaveData.CurrentLevel in
// plain decimal), and keeps it, inactive, in `CurrentLevel` until the level start shows it. In any
// other mode nothing is created. A missing or malformed asset is an error naming its path.
class LevelLoader : public engine::Script<LevelLoader> {
  public:
    static constexpr std::string_view typeName = "LevelLoader";
    static void inspect(engine::Inspector<LevelLoader>& t);

    static inline engine::Handle<LevelLoader> Instance;

    engine::Handle<engine::GameObject> CurrentLevel;  // the object created for the level

    // The asset path of a level, or empty for a mode without levels.
    static std::string assetPath(int mode, int level);

    void awake() override;
};

}  // namespace game
