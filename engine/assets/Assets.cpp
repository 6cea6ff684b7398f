/*
 * Turns asset paths into JSON files under a root folder, parses a file when it is first asked for
 * and keeps the result for later calls. When parsing fails, the same text is parsed again by a
 * handler that tracks its position, so that the error can name the place. Apart from the files,
 * the store maps path prefixes to factories and finds the one that fits a path best.
 */
#include "engine/assets/Assets.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/core/Errors.h"

namespace engine {

namespace {

// Follows a parse of JSON text to say where in the document it failed ("objects[4].position[1]"),
// so that an error names the key like every other asset error.
class PathFinder : public nlohmann::json_sax<nlohmann::json> {
  public:
    // Stays empty when the text fails before any key or array element is reached.
    std::string failedAt;
    std::string token;

    bool null() override { return value(); }
    bool boolean(bool) override { return value(); }
    bool number_integer(number_integer_t) override { return value(); }
    bool number_unsigned(number_unsigned_t) override { return value(); }
    bool number_float(number_float_t, const string_t&) override { return value(); }
    bool string(string_t&) override { return value(); }
    bool binary(binary_t&) override { return value(); }
    bool start_object(std::size_t) override {
        levels_.push_back({false, 0, {}});
        return true;
    }
    bool key(string_t& k) override {
        // The key stays until the next one replaces it, so a fault in its value is reported under
        // it.
        levels_.back().key = k;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override {
        levels_.push_back({true, 0, {}});
        return true;
    }
    bool end_array() override { return close(); }
    // The levels still open at the failure, outermost first, spell the path. For {"a": [1, 2, x
    // the object holds key "a" and the array has counted two values, which gives "a[2]". Returning
    // false ends the parse.
    bool parse_error(std::size_t, const std::string& lastToken,
                     const nlohmann::detail::exception&) override {
        for (const Level& l : levels_) {
            if (l.array) {
                failedAt += fmt::format("[{}]", l.index);
            } else if (!l.key.empty()) {
                if (!failedAt.empty()) failedAt += '.';
                failedAt += l.key;
            }
        }
        token = lastToken;
        return false;
    }

  private:
    struct Level {
        bool array;
        // Counts the values finished so far in an array, which is also the index of the one being
        // read.
        std::size_t index;
        std::string key;
    };
    bool value() {
        if (!levels_.empty() && levels_.back().array) ++levels_.back().index;
        return true;
    }
    // The level is popped before counting, because the closed container is itself one value of the
    // array around it.
    bool close() {
        levels_.pop_back();
        return value();
    }
    std::vector<Level> levels_;
};

// The error for text that does not parse: a number too large for the game's numbers is named
// by its key, as a wrong value is; other faults are malformed JSON, with where they are.
AssetError parseFailure(std::string_view path, const std::filesystem::path& file,
                        const std::string& text, const nlohmann::json::exception& e) {
    // The first parse keeps no path, so the text is read again, at a cost paid only on failure.
    // This handler reports by returning false, so the second parse does not throw for the same
    // fault.
    PathFinder finder;
    nlohmann::json::sax_parse(text, &finder);
    if (e.id == 406)  // number overflow
        return AssetError(fmt::format("asset '{}': {}: {} is beyond the range of a number", path,
                                      finder.failedAt, finder.token));
    return AssetError(fmt::format("asset '{}': malformed JSON in {}{}: {}", path, file.string(),
                                  finder.failedAt.empty() ? "" : " at " + finder.failedAt,
                                  e.what()));
}

}  // namespace

// Cached documents belong to the old root and are dropped, which ends the life of references that
// json returned. Registered factories stay.
void AssetStore::setRoot(std::filesystem::path root) {
    root_ = std::move(root);
    cache_.clear();
}

std::filesystem::path AssetStore::fileFor(std::string_view path) const {
    std::filesystem::path file = root_ / std::filesystem::path(std::string(path));
    // Appends to the whole name, where replace_extension would cut at the last dot: "v1.2" becomes
    // "v1.2.json".
    file += ".json";
    return file;
}

bool AssetStore::exists(std::string_view path) const {
    // With an error code, a file system error makes the answer false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(fileFor(path), ec);
}

// The reference stays valid while other assets load, since map entries do not move, and ends when
// setRoot clears the cache.
const nlohmann::json& AssetStore::json(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second;
    // The empty test comes first because front needs a character. A leading slash would make the
    // path join discard the root.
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
    } catch (const nlohmann::json::exception& e) {
        throw parseFailure(path, file, text.str(), e);
    }
    // Reached only after a good parse, so a failed asset is not cached and the next call reads its
    // file again.
    return cache_.emplace(std::string(path), std::move(parsed)).first->second;
}

void AssetStore::registerPrefab(std::string prefix, PrefabFactory factory) {
    factories_[std::move(prefix)] = std::move(factory);
}

// Prefixes are compared as plain text, so "StoryMode/Level0" also matches "StoryMode/Level01".
// Returns null when nothing matches.
const PrefabFactory* AssetStore::factoryFor(std::string_view path) const {
    const PrefabFactory* best = nullptr;
    std::size_t bestLength = 0;
    for (const auto& [prefix, factory] : factories_) {
        // Testing best as well as the length lets an empty prefix match, as a fallback for any
        // path.
        if (path.substr(0, prefix.size()) == prefix && (!best || prefix.size() > bestLength)) {
            best = &factory;
            bestLength = prefix.size();
        }
    }
    return best;
}

std::filesystem::path defaultAssetRoot() {
    // A variable that is set but empty counts as unset; any other value is returned without
    // checking that the folder exists.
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
