/*
 * Joins the level tables with the name in each level's world asset to give the selection screen
 * its objectives and titles; a missing or nameless world yields an empty name rather than an
 * error.
 */
#include "content/menus/LevelPreviews.h"

#include <fmt/format.h>

#include "content/gameplay/LevelTables.h"

namespace content {

namespace {

std::string worldName(engine::AssetStore& assets, const std::string& path) {
    if (!assets.exists(path)) return {};
    const nlohmann::json& world = assets.json(path);
    // A name that is not a JSON string counts as none.
    const auto name = world.find("name");
    return name != world.end() && name->is_string() ? name->get<std::string>() : std::string();
}

std::vector<LevelPreview> previews(engine::AssetStore& assets,
                                   const std::vector<LevelEntry>& records, const char* folder) {
    std::vector<LevelPreview> out;
    // Position i ties a record to its world: story record 2 reads StoryMode/Level2 and is titled
    // LEVEL 3.
    for (std::size_t i = 0; i < records.size(); ++i)
        out.push_back({worldName(assets, fmt::format("{}/Level{}", folder, i)),
                       records[i].record.Objectives});
    return out;
}

}  // namespace

LevelPreviews readLevelPreviews(engine::AssetStore& assets) {
    const LevelTables tables = readLevelTables(assets);
    LevelPreviews p;
    p.playableLevels = tables.playableLevels;
    p.story = previews(assets, tables.storyLevels, "StoryMode");
    p.checkpoint = previews(assets, tables.checkpointLevels, "CheckPointMode");
    return p;
}

std::string levelTitle(int index, const std::string& name) {
    return name.empty() ? fmt::format("LEVEL {}", index + 1)
                        : fmt::format("LEVEL {}: {}", index + 1, name);
}

}  // namespace content
