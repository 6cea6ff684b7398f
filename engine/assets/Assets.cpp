#include "engine/assets/Assets.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/core/Errors.h"

namespace engine {

void AssetStore::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
    cache_.clear();
}

std::filesystem::path AssetStore::fileFor(std::string_view path) const {
    std::filesystem::path file = root_ / std::filesystem::path(std::string(path));
    file += ".json";
    return file;
}

bool AssetStore::exists(std::string_view path) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(fileFor(path), ec);
}

const nlohmann::json& AssetStore::json(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/')
        throw AssetError(fmt::format("asset '{}': not a valid asset path", path));
    const std::filesystem::path file = fileFor(path);
    std::ifstream in(file);
    if (!in) throw AssetError(fmt::format("asset '{}': missing (no file {})", path, file.string()));
    std::stringstream text;
    text << in.rdbuf();
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetError(
            fmt::format("asset '{}': malformed JSON in {}: {}", path, file.string(), e.what()));
    }
    return cache_.emplace(std::string(path), std::move(parsed)).first->second;
}

void AssetStore::registerPrefab(std::string prefix, PrefabFactory factory) {
    factories_[std::move(prefix)] = std::move(factory);
}

const PrefabFactory* AssetStore::factoryFor(std::string_view path) const {
    const PrefabFactory* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, factory] : factories_) {
        if (path.substr(0, prefix.size()) == prefix && (!best || prefix.size() > bestLength)) {
            best = &factory;
            bestLength = prefix.size();
        }
    }
    return best;
}

std::filesystem::path defaultAssetRoot() {
    if (const char* env = std::getenv("PROPWASH_ASSETS"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (std::filesystem::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets", ec) &&
                std::filesystem::exists(dir / "assets" / "propwash.assets", ec))
                return dir / "assets";
        }
    }
    return "assets";
}

}  // namespace engine
