#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"
#include "engine/ui/Widgets.h"

namespace game {

// A dialogue panel of a cut-scene. Each time it is shown it types its lines one after the other
// into `lineText`, a character every `letterPause` seconds of game time, with the line's speaker
// in `speakerText`; a typed line stays `linePause` seconds before the next one replaces it, and
// the last one stays until the panel goes. A sound source on the panel's object, where there is
// one, plays only while a line is being typed. Hiding the panel stops the typing; showing it again
// starts over from the first line.
class TypedDialogue : public engine::Script<TypedDialogue> {
  public:
    static constexpr std::string_view typeName = "TypedDialogue";
    static void inspect(engine::Inspector<TypedDialogue>& t);

    engine::Handle<engine::Text> speakerText;  // (scene)
    engine::Handle<engine::Text> lineText;     // (scene)
    std::vector<std::string> speakers;         // (scene) one per line; may be shorter
    std::vector<std::string> lines;            // (scene)
    float letterPause = 0.03f;                 // (scene) seconds between characters
    float linePause = 1.0f;                    // (scene) seconds a typed line stays
    int line = -1;                             // the line on show; -1 before the first
    bool typing = false;                       // a line is being typed

    // Game-time seconds from being shown until the last line is typed in full.
    float typingSeconds() const;

    void onEnable() override;
    void onDisable() override;

  private:
    engine::Routine TypeLines();
    void setTypingSound(bool on);
};

}  // namespace game
