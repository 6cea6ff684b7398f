/*
 * Types a stored message into a text component through a routine that adds one UTF-8 character per
 * pause. start has to run before ShowObjective, because it fills in the component and the message
 * the routine uses.
 */
#include "game/gameplay/ObjectiveText.h"

#include "engine/audio/Audio.h"
#include "game/gameplay/Utf8Letters.h"

namespace game {

using utf8::characterCount;
using utf8::sequenceLength;

void ObjectiveText::inspect(engine::Inspector<ObjectiveText>& t) {
    t.field("textComp", &ObjectiveText::textComp)
        .field("message", &ObjectiveText::message)
        .field("objText", &ObjectiveText::objText)
        .field("letterPause", &ObjectiveText::letterPause)
        .field("k", &ObjectiveText::k)
        .op("ShowObjective", &ObjectiveText::ShowObjective)
        .op("DisableInstrution", &ObjectiveText::DisableInstrution);
}

void ObjectiveText::start() {
    textComp = objText->getComponent<engine::Text>();
    // Saved before the text is cleared, or there would be nothing left to type.
    message = textComp->text;
    textComp->text.clear();
    startRoutine(TypeText());
}

void ObjectiveText::ShowObjective() {
    startRoutine(TypeText());
}

engine::Routine ObjectiveText::TypeText() {
    // A local copy keeps the loop steady if message changes during a wait.
    const std::string typed = message;
    const int length = characterCount(typed);
    for (std::size_t i = 0; i < typed.size();) {
        // The lead byte tells how many bytes belong together, so for a two-byte letter i moves by
        // 2 and k by 1.
        const std::size_t n = sequenceLength(static_cast<unsigned char>(typed[i]));
        textComp->text += typed.substr(i, n);
        i += n;
        ++k;
        if (k == length)
            if (auto* typing = getComponent<engine::AudioSource>()) typing->setEnabled(false);
        co_await engine::wait::seconds(letterPause);
    }
}

}  // namespace game
