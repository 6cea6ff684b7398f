#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// Types the objective into its text one character at a time, `letterPause` seconds of game time
// apart, with a typing sound that stops at the last character. ShowObjective types it again
// after what is already there: the text is not emptied and `k` keeps counting, so the second
// typing no longer stops the sound.
class ObjectiveText : public engine::Script<ObjectiveText> {
  public:
    static constexpr std::string_view typeName = "ObjectiveText";
    static void inspect(engine::Inspector<ObjectiveText>& t);

    engine::Handle<engine::Text> textComp;
    std::string message;
    engine::Handle<engine::GameObject> objText;  // (scene) holds the text
    float letterPause = 0.0f;                    // (scene)
    int k = 0;                                   // characters typed

    // Takes the text's message, empties it and starts typing.
    void start() override;
    void ShowObjective();
    void DisableInstrution() {}

  private:
    engine::Routine TypeText();
};

}  // namespace game
