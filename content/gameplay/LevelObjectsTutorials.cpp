// The lessons of the first levels: volumes that advance the tutorial overlay or start a hint,
// held by the component that decides, from the tutorial markers, whether they are offered.
#include <fmt/format.h>

#include "content/gameplay/LevelObjectKinds.h"
#include "content/gameplay/TutorialsLessonTrigger.h"
#include "engine/inspect/TypeInfo.h"
#include "game/gameplay/Level1Tutorial.h"
#include "game/gameplay/Level2Tutorial.h"
#include "game/gameplay/Level4Tutorial.h"
#include "game/gameplay/UITutorial.h"
#include "game/gameplay/gameManager.h"

namespace content {

using engine::GameObject;

namespace {

// "Target.Operation" of a lesson volume's "call": an operation without arguments of the level
// controller or the tutorial overlay.
void addCall(const AssetReader& v, GameObject& volume) {
    // The text is split at its first dot: "UITutorial.Next" gives target "UITutorial" and
    // operation "Next", while a second dot would stay in the operation. Text without a dot leaves
    // both parts empty, so it matches neither type below and is refused with the full text in the
    // message.
    const std::string call = v.text("call");
    const std::size_t dot = call.find('.');
    const std::string target = call.substr(0, dot == std::string::npos ? 0 : dot);
    const std::string operation = dot == std::string::npos ? "" : call.substr(dot + 1);
    const engine::TypeInfo* type = nullptr;
    if (target == "gameManager") type = &engine::TypeInfo::of<game::gameManager>();
    if (target == "UITutorial") type = &engine::TypeInfo::of<game::UITutorial>();
    if (!type)
        v.fail("call",
               fmt::format("expected \"gameManager.OPERATION\" or \"UITutorial.OPERATION\", "
                           "not '{}'",
                           call));
    // The name is looked up while the level is built, so a misspelt operation is reported against
    // its "call" key here instead of when the plane reaches the volume. The 0 asks for an
    // operation that takes no arguments.
    if (!type->operation(operation, 0))
        v.fail("call",
               fmt::format("{} has no operation '{}' without arguments", target, operation));
    auto& trigger = volume.addComponent<LessonTrigger>();
    trigger.target = target;
    trigger.operation = operation;
}

// Makes one trigger box under the given parent from a volume's entry. The caller still has to call
// finish() on that entry, after this has read its keys.
GameObject& lessonVolume(LevelBuild& b, const AssetReader& v, GameObject& parent) {
    const std::string name = v.text("name");
    if (name.empty() || name.find('/') != std::string::npos)
        v.fail("name", "a name is not empty and has no '/'");
    GameObject& volume = b.engine.createObject(name, &parent);
    volume.transform().setLocalPosition(v.position("position", glm::vec3(0.0f)));
    volume.transform().setLocalEulerAngles(v.angles("rotation", glm::vec3(0.0f)));
    volume.setTag(v.text("tag", "Untagged"));
    addBox(volume, positiveSize(v, "size", glm::vec3(100.0f)), glm::vec3(0.0f), true);
    // Without "call" the volume is only a tagged trigger box and gets no LessonTrigger.
    if (v.has("call")) addCall(v, volume);
    return volume;
}

}  // namespace

// Builds the volumes of one lesson, then leaves the object with the tutorial component that
// matches it. The name is checked before anything is created, so the branches below cover every
// value that gets through.
void buildLesson(LevelBuild& b, const AssetReader& r, GameObject& go) {
    const std::string lesson = r.text("lesson");
    if (lesson != "boost" && lesson != "arrows" && lesson != "fuel")
        r.fail("lesson", fmt::format("unknown lesson '{}' (boost, arrows or fuel)", lesson));

    // This lesson sorts its volumes under three child objects, which the component holds
    // separately. All three exist even when no volume names their group.
    if (lesson == "arrows") {
        auto& arrows = go.addComponent<game::Level2Tutorial>();
        GameObject& down = b.engine.createObject("Down", &go);
        GameObject& left = b.engine.createObject("Left", &go);
        GameObject& right = b.engine.createObject("Right", &go);
        arrows.down = down;
        arrows.left = left;
        arrows.right = right;
        for (const AssetReader& v : r.objects("volumes")) {
            const std::string group = v.text("group");
            // An unknown group leaves the parent null, and the entry is refused before a volume is
            // made for it.
            GameObject* parent = group == "down"    ? &down
                                 : group == "left"  ? &left
                                 : group == "right" ? &right
                                                    : nullptr;
            if (!parent) v.fail("group", "expected \"down\", \"left\" or \"right\"");
            lessonVolume(b, v, *parent);
            v.finish();
        }
        return;
    }
    for (const AssetReader& v : r.objects("volumes")) {
        lessonVolume(b, v, go);
        v.finish();
    }
    // The other two lessons have no groups: the volumes hang directly under the object, and the
    // component's reference points back at the very object it sits on.
    if (lesson == "boost") go.addComponent<game::Level1Tutorial>().Boost = go;
    if (lesson == "fuel") go.addComponent<game::Level4Tutorial>().FeulCheckpoint = go;
}

}  // namespace content
