#include "game/gameplay/ObjectiveText.h"

#include "engine/audio/Audio.h"

namespace game {

namespace {

// Length of the UTF-8 sequence that begins with `lead`: a character is typed whole.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

int characterCount(const std::string& s) {
    int n = 0;
    for (std::size_t i = 0; i < s.size(); i += sequenceLength(static_cast<unsigned char>(s[i])))
        ++n;
    return n;
}

}  // namespace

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
    message = textComp->text;
    textComp->text.clear();
    startRoutine(TypeText());
}

void ObjectiveText::ShowObjective() {
    startRoutine(TypeText());
}

engine::Routine ObjectiveText::TypeText() {
    const std::string typed = message;
    const int length = characterCount(typed);
    for (std::size_t i = 0; i < typed.size();) {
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
