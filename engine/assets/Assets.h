#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

class Engine;
class GameObject;

// Builds the object tree of an asset (a level, an environment) when it is instantiated.
using PrefabFactory = std::function<GameObject&(Engine&, std::string_view path)>;

// Assets by path ("StoryMode/Level0", "Environment/DesEnv", "Ad ids"), read from the asset
// folder as JSON files named after the path. A missing or malformed file is an AssetError that
// names the path and what is wrong.
class AssetStore {
  public:
    explicit AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root);
    std::filesystem::path fileFor(std::string_view path) const;
    bool exists(std::string_view path) const;
    // Parsed once and kept for the run.
    const nlohmann::json& json(std::string_view path);

    // Registers what instantiating assets under `prefix` builds. The longest matching prefix
    // wins, so "StoryMode/" can cover every level and "StoryMode/Level0" one of them.
    void registerPrefab(std::string prefix, PrefabFactory factory);
    const PrefabFactory* factoryFor(std::string_view path) const;

  private:
    std::filesystem::path root_;
    std::map<std::string, nlohmann::json, std::less<>> cache_;
    std::map<std::string, PrefabFactory, std::less<>> factories_;
};

// The asset folder used when none is given: $PROPWASH_ASSETS, else the nearest folder
// assets/ (marked by its file propwash.assets) above the executable, else ./assets.
std::filesystem::path defaultAssetRoot();

}  // namespace engine
