#include "content/gameplay/LevelAssets.h"

#include <fmt/format.h>

#include <map>
#include <optional>
#include <set>

#include "content/gameplay/AssetReader.h"
#include "content/gameplay/LevelObjects.h"
#include "content/route/LevelRoute.h"

namespace content {

using engine::GameObject;

namespace {

constexpr int kFormat = 1;

void checkFormat(const AssetReader& r) {
    const int format = r.integer("format");
    if (format != kFormat) r.fail("format", "this game reads format 1");
}

// Builds a tree with `fill`, removing it again when the asset turns out to be malformed.
template <class Fill>
GameObject& buildTree(engine::Engine& e, std::string name, Fill&& fill) {
    GameObject& root = e.createObject(std::move(name));
    try {
        fill(root);
    } catch (...) {
        e.destroy(root);
        throw;
    }
    return root;
}

// The route's chain: from the first checkpoint, each ring's "next" shows the marker after it.
// Following it must not come back to a ring already passed (a ring naming itself, or a loop,
// would leave the player with nothing to fly to), and when the finish starts hidden the chain
// must reach it, or the level cannot be completed.
void checkChain(const AssetReader& asset) {
    const std::vector<AssetReader> objects = asset.objects("objects");
    std::map<std::string, std::size_t, std::less<>> byName;
    std::optional<std::size_t> first;
    std::optional<std::size_t> finish;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::string type = objects[i].text("type");
        byName.emplace(objects[i].text("name"), i);
        if (type == "checkpoint" && !first) first = i;
        if (type == "finish") finish = i;
    }
    if (!first || !finish) return;
    std::set<std::size_t> passed;
    for (std::size_t at = *first;;) {
        passed.insert(at);
        const AssetReader& ring = objects[at];
        if (!ring.has("next")) {
            if (!objects[*finish].flag("active", true))
                ring.fail(
                    fmt::format("the chain of rings from '{}' ends here without showing the "
                                "finish '{}'",
                                objects[*first].text("name"), objects[*finish].text("name")));
            return;
        }
        const std::string next = ring.text("next");
        const std::size_t to = byName.at(next);  // every name was resolved when it was built
        if (to == at) ring.fail("next", "a ring cannot show itself next");
        if (passed.contains(to))
            ring.fail("next", fmt::format("the chain of rings loops back to '{}'", next));
        if (to == *finish) return;
        at = to;
    }
}

}  // namespace

GameObject& buildLevelAsset(engine::Engine& e, std::string_view path) {
    const AssetReader asset(std::string(path), e.assets().json(path));
    checkFormat(asset);
    return buildTree(e, "Level", [&](GameObject& root) {
        auto& route = root.addComponent<LevelRoute>();
        asset.text("name", "");
        LevelBuild build{e, root, &route};
        buildLevelObjects(build, asset);
        if (route.checkpoints.empty()) asset.fail("objects", "a level has at least one checkpoint");
        if (!route.finish) asset.fail("objects", "a level has a finish");
        checkChain(asset);
        asset.finish();
    });
}

GameObject& buildEnvironmentAsset(engine::Engine& e, std::string_view path) {
    const AssetReader asset(std::string(path), e.assets().json(path));
    checkFormat(asset);
    const std::size_t slash = path.rfind('/');
    const std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
    return buildTree(e, name, [&](GameObject& root) {
        LevelBuild build{e, root, nullptr};
        buildLevelObjects(build, asset);
        asset.finish();
    });
}

void registerLevelAssets(engine::AssetStore& assets) {
    assets.registerPrefab("StoryMode/Level", buildLevelAsset);
    assets.registerPrefab("CheckPointMode/Level", buildLevelAsset);
    assets.registerPrefab("Environment/", buildEnvironmentAsset);
}

}  // namespace content
