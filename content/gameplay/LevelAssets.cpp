#include "content/gameplay/LevelAssets.h"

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
