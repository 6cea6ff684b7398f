/*
 * Types the dialogue with one routine that is started each time the panel is enabled. onEnable
 * resets the state and starts TypeLines, which walks the lines, appends one whole UTF-8 character
 * per pause and switches the sound around each line. typingSeconds adds up the same pauses without
 * running anything, so a change to the waits in one must be repeated in the other.
 */
#include "game/gameplay/TypedDialogue.h"

#include "engine/audio/Audio.h"
#include "game/gameplay/Utf8Letters.h"

namespace game {

namespace {

using utf8::characterCount;
using utf8::sequenceLength;

void show(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace

void TypedDialogue::inspect(engine::Inspector<TypedDialogue>& t) {
    t.field("speakerText", &TypedDialogue::speakerText)
        .field("lineText", &TypedDialogue::lineText)
        .field("speakers", &TypedDialogue::speakers)
        .field("lines", &TypedDialogue::lines)
        .field("letterPause", &TypedDialogue::letterPause)
        .field("linePause", &TypedDialogue::linePause)
        .field("line", &TypedDialogue::line)
        .field("typing", &TypedDialogue::typing);
}

float TypedDialogue::typingSeconds() const {
    float total = 0.0f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The last character's pause ends the line; every line but the last then stays a while.
        total += static_cast<float>(characterCount(lines[i])) * letterPause;
        if (i + 1 < lines.size()) total += linePause;
    }
    return total;
}

void TypedDialogue::onEnable() {
    line = -1;
    show(speakerText, "");
    show(lineText, "");
    startRoutine(TypeLines());
}

// Hiding can cut the routine off in the middle of a line, before its own clean-up, so the flag and
// the sound are reset here.
void TypedDialogue::onDisable() {
    typing = false;
    setTypingSound(false);
}

engine::Routine TypedDialogue::TypeLines() {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Waiting before a line, not after it, leaves the last line without a trailing pause.
        if (i > 0) co_await engine::wait::seconds(linePause);
        line = static_cast<int>(i);
        show(speakerText, i < speakers.size() ? speakers[i] : std::string());
        show(lineText, "");
        typing = true;
        setTypingSound(true);
        const std::string text = lines[i];
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t n = sequenceLength(static_cast<unsigned char>(text[at]));
            // substr stops at the end of the string, so a sequence cut short there is appended as
            // far as it goes and the loop ends.
            if (engine::Text* t = lineText.get()) t->text += text.substr(at, n);
            at += n;
            co_await engine::wait::seconds(letterPause);
        }
        typing = false;
        setTypingSound(false);
    }
}

void TypedDialogue::setTypingSound(bool on) {
    if (auto* sound = getComponent<engine::AudioSource>()) sound->setEnabled(on);
}

}  // namespace game
