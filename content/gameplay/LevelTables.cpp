/*
 * Turns the story and checkpoint JSON tables into one LevelTables and refuses data that does not
 * fit together. Each level record passes through readEntry, where a key left out keeps the default
 * that Level_Data already holds, and numbers are checked against their range as they are read.
 * Position in the list is the level's index, so nothing here sorts or skips entries. The checks
 * between tables come last, once both have been read, because they compare list lengths with the
 * story table's playableLevels.
 */
#include "content/gameplay/LevelTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "content/gameplay/AssetReader.h"
#include "content/gameplay/Looks.h"

namespace content {

namespace {

constexpr const char* kStoryTable = "StoryMode/Levels";
constexpr const char* kCheckpointTable = "CheckPointMode/Levels";

constexpr int kMostLevels = 1000;
constexpr float kLongestCutScene = 600.0f;  // seconds
constexpr int kMostMinutes = 999;

// The type of the fallback picks between this overload and the int one, so a field's own type in
// Level_Data decides how its key is read. The upper bound is the largest finite float, which
// leaves infinity outside the range.
float nonNegative(const AssetReader& r, std::string_view key, float fallback) {
    return r.within(key, r.number(key, fallback), 0.0f, std::numeric_limits<float>::max());
}

int nonNegative(const AssetReader& r, std::string_view key, int fallback) {
    return r.within(key, r.integer(key, fallback), 0, std::numeric_limits<int>::max());
}

float cutSceneDuration(const AssetReader& r, std::string_view key, float fallback) {
    return r.within(key, r.number(key, fallback), 0.0f, kLongestCutScene);
}

// Reads one level's record. The label serves only to name the sky material; the spawn point goes
// into the entry beside the record, as plain numbers.
LevelEntry readEntry(const AssetReader& r, const std::string& label) {
    LevelEntry e;
    game::Level_Data& d = e.record;
    d.Objectives = r.text("Objectives");
    const AssetReader spawn = r.object("SpawnPoint");
    e.spawnPosition = spawn.position("position");
    // Only the rotation may be left out; it is then zero on all three axes. The position has no
    // fallback.
    e.spawnRotation = spawn.angles("rotation", glm::vec3(0.0f));
    spawn.finish();
    d.race = nonNegative(r, "race", d.race);
    d.isTimeBased = r.flag("isTimeBased", d.isTimeBased);
    // Minutes and seconds are checked separately and nothing is carried over: 90 seconds must be
    // written as 1 minute and 30 seconds, since 90 in "Seconds" is out of range.
    d.Minutes = r.within("Minutes", r.integer("Minutes", d.Minutes), 0, kMostMinutes);
    d.Seconds = r.within("Seconds", r.integer("Seconds", d.Seconds), 0, 59);
    d.isRewardBase = r.flag("isRewardBase", d.isRewardBase);
    d.coinReward = nonNegative(r, "coinReward", d.coinReward);
    d.rainyLevel = r.flag("rainyLevel", d.rainyLevel);
    d.gemReward = nonNegative(r, "gemReward", d.gemReward);
    // Without the key no material is made and the record keeps its default sky. With it, the first
    // story level's material is named "StoryMode Level0 Sky", a gradient from the given colour to
    // a fixed pale blue.
    if (r.has("skyBox"))
        d.skyBox =
            makeMaterial(label + " Sky", r.color("skyBox"), "gradient", {0.85f, 0.9f, 1.0f, 1.0f});
    d.burningEngine = r.flag("burningEngine", d.burningEngine);
    d.StartCutSceneDuration = cutSceneDuration(r, "StartCutSceneDuration", d.StartCutSceneDuration);
    d.StartCutSceneDuration2 =
        cutSceneDuration(r, "StartCutSceneDuration2", d.StartCutSceneDuration2);
    d.StartCutSceneDuration3 =
        cutSceneDuration(r, "StartCutSceneDuration3", d.StartCutSceneDuration3);
    d.CompleteCutSceneDuration =
        cutSceneDuration(r, "CompleteCutSceneDuration", d.CompleteCutSceneDuration);
    d.CompleteCutSceneDuration2 =
        cutSceneDuration(r, "CompleteCutSceneDuration2", d.CompleteCutSceneDuration2);
    d.snowLevel = r.flag("snowLevel", d.snowLevel);
    d.desertLevel = r.flag("desertLevel", d.desertLevel);
    d.greenLevel = r.flag("greenLevel", d.greenLevel);
    d.cityLevels = r.flag("cityLevels", d.cityLevels);
    d.millaterySounds = r.flag("millaterySounds", d.millaterySounds);
    d.passengerSounds = r.flag("passengerSounds", d.passengerSounds);
    r.finish();
    return e;
}

// Keeps the order of the table, so entry i is level i; the labels count from 0 in step with it.
std::vector<LevelEntry> readEntries(const AssetReader& table, const char* mode) {
    std::vector<LevelEntry> out;
    int index = 0;
    for (const AssetReader& r : table.objects("levels"))
        out.push_back(readEntry(r, fmt::format("{} Level{}", mode, index++)));
    return out;
}

// Every table the controller indexes by level has one entry per level.
void checkCount(const AssetReader& table, std::string_view key, std::size_t size, int levels,
                const char* what) {
    // The cast cannot wrap, because playableLevels has already been held to 1 or more.
    if (size != static_cast<std::size_t>(levels))
        table.fail(key, fmt::format("has {} {} for {} levels (playableLevels in StoryMode/Levels)",
                                    size, what, levels));
}

}  // namespace

// Reads the story table first, as its playableLevels is the count that every other list is
// measured against.
LevelTables readLevelTables(engine::AssetStore& assets) {
    LevelTables t;
    const AssetReader story(kStoryTable, assets.json(kStoryTable));
    t.playableLevels =
        story.within("playableLevels", story.integer("playableLevels"), 1, kMostLevels);
    t.totalFeul = story.numberList("totalFeul");
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // amounts. The index goes into the key, so a bad third entry is reported as totalFeul[2].
    for (std::size_t i = 0; i < t.totalFeul.size(); ++i)
        if (!(t.totalFeul[i] > 0.0f))
            story.fail(fmt::format("totalFeul[{}]", i), "must be positive");
    t.targetDistance = story.integerList("targetDistance");
    // Unlike fuel, a distance of 0 is accepted.
    for (std::size_t i = 0; i < t.targetDistance.size(); ++i)
        story.within(fmt::format("targetDistance[{}]", i), t.targetDistance[i], 0,
                     std::numeric_limits<int>::max());
    if (story.has("passengerNotice")) t.passengerNotice = story.integerList("passengerNotice");
    if (story.has("craftOffer")) t.craftOffer = story.integerList("craftOffer");
    t.storyLevels = readEntries(story, "StoryMode");
    story.finish();

    const AssetReader checkpoint(kCheckpointTable, assets.json(kCheckpointTable));
    t.checkpointLevels = readEntries(checkpoint, "CheckPointMode");
    checkpoint.finish();

    // The controller indexes these by level alone, in both modes, and each mode has that many
    // levels: the next-level button walks up to playableLevels.
    checkCount(story, "totalFeul", t.totalFeul.size(), t.playableLevels, "entries");
    checkCount(story, "targetDistance", t.targetDistance.size(), t.playableLevels, "entries");
    checkCount(story, "levels", t.storyLevels.size(), t.playableLevels, "records");
    checkCount(checkpoint, "levels", t.checkpointLevels.size(), t.playableLevels, "records");
    // The first letter of the key picks the list that belongs to it, so another key added here
    // would need its own choice. Both lists hold indexes from 0: with 16 story levels, 0 to 15
    // pass and 16 is refused. An empty list, as when the key is absent, passes.
    for (const char* key : {"passengerNotice", "craftOffer"})
        for (const int level : key[0] == 'p' ? t.passengerNotice : t.craftOffer)
            if (level < 0 || level >= static_cast<int>(t.storyLevels.size()))
                story.fail(key, fmt::format("names level {}, which mode 1 does not have", level));
    return t;
}

}  // namespace content
