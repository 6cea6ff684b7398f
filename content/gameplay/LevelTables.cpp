#include "content/gameplay/LevelTables.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/gameplay/AssetReader.h"
#include "content/gameplay/Looks.h"

namespace content {

namespace {

constexpr const char* kStoryTable = "StoryMode/Levels";
constexpr const char* kCheckpointTable = "CheckPointMode/Levels";

LevelEntry readEntry(const AssetReader& r, const std::string& label) {
    LevelEntry e;
    game::Level_Data& d = e.record;
    d.Objectives = r.text("Objectives");
    const AssetReader spawn = r.object("SpawnPoint");
    e.spawnPosition = spawn.vec3("position");
    e.spawnRotation = spawn.vec3("rotation", glm::vec3(0.0f));
    spawn.finish();
    d.race = r.number("race", d.race);
    d.isTimeBased = r.flag("isTimeBased", d.isTimeBased);
    d.Minutes = r.integer("Minutes", d.Minutes);
    d.Seconds = r.integer("Seconds", d.Seconds);
    d.isRewardBase = r.flag("isRewardBase", d.isRewardBase);
    d.coinReward = r.integer("coinReward", d.coinReward);
    d.rainyLevel = r.flag("rainyLevel", d.rainyLevel);
    d.gemReward = r.integer("gemReward", d.gemReward);
    if (r.has("skyBox"))
        d.skyBox =
            makeMaterial(label + " Sky", r.color("skyBox"), "gradient", {0.85f, 0.9f, 1.0f, 1.0f});
    d.burningEngine = r.flag("burningEngine", d.burningEngine);
    d.StartCutSceneDuration = r.number("StartCutSceneDuration", d.StartCutSceneDuration);
    d.StartCutSceneDuration2 = r.number("StartCutSceneDuration2", d.StartCutSceneDuration2);
    d.StartCutSceneDuration3 = r.number("StartCutSceneDuration3", d.StartCutSceneDuration3);
    d.CompleteCutSceneDuration = r.number("CompleteCutSceneDuration", d.CompleteCutSceneDuration);
    d.CompleteCutSceneDuration2 =
        r.number("CompleteCutSceneDuration2", d.CompleteCutSceneDuration2);
    d.snowLevel = r.flag("snowLevel", d.snowLevel);
    d.desertLevel = r.flag("desertLevel", d.desertLevel);
    d.greenLevel = r.flag("greenLevel", d.greenLevel);
    d.cityLevels = r.flag("cityLevels", d.cityLevels);
    d.millaterySounds = r.flag("millaterySounds", d.millaterySounds);
    d.passengerSounds = r.flag("passengerSounds", d.passengerSounds);
    r.finish();
    return e;
}

std::vector<LevelEntry> readEntries(const AssetReader& table, const char* mode) {
    std::vector<LevelEntry> out;
    int index = 0;
    for (const AssetReader& r : table.objects("levels"))
        out.push_back(readEntry(r, fmt::format("{} Level{}", mode, index++)));
    if (out.empty()) table.fail("levels", "a mode has at least one level");
    return out;
}

}  // namespace

LevelTables readLevelTables(engine::AssetStore& assets) {
    LevelTables t;
    const AssetReader story(kStoryTable, assets.json(kStoryTable));
    t.playableLevels = story.integer("playableLevels");
    if (t.playableLevels < 1) story.fail("playableLevels", "must be at least 1");
    t.totalFeul = story.numberList("totalFeul");
    t.targetDistance = story.integerList("targetDistance");
    if (story.has("passengerNotice")) t.passengerNotice = story.integerList("passengerNotice");
    if (story.has("craftOffer")) t.craftOffer = story.integerList("craftOffer");
    t.storyLevels = readEntries(story, "StoryMode");
    story.finish();

    const AssetReader checkpoint(kCheckpointTable, assets.json(kCheckpointTable));
    t.checkpointLevels = readEntries(checkpoint, "CheckPointMode");
    checkpoint.finish();

    // The controller indexes these by level alone, in both modes.
    const std::size_t levels = std::max(t.storyLevels.size(), t.checkpointLevels.size());
    if (t.totalFeul.size() < levels)
        story.fail("totalFeul",
                   fmt::format("has {} entries for {} levels", t.totalFeul.size(), levels));
    if (t.targetDistance.size() < levels)
        story.fail("targetDistance",
                   fmt::format("has {} entries for {} levels", t.targetDistance.size(), levels));
    for (const char* key : {"passengerNotice", "craftOffer"})
        for (const int level : key[0] == 'p' ? t.passengerNotice : t.craftOffer)
            if (level < 0 || level >= static_cast<int>(t.storyLevels.size()))
                story.fail(key, fmt::format("names level {}, which mode 1 does not have", level));
    return t;
}

}  // namespace content
