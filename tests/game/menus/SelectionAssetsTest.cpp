/*
 * Checks that the readers of the hangar catalogue, the skin catalogue and the level previews
 * accept the game's own data, and that the two catalogue readers reject damaged data with a useful
 * message. Each damaged case copies the asset folder to a temporary place, changes one match of a
 * pattern in one file, and reads that file through a store rooted in the copy. The error text must
 * then name both the asset and the key. The copy lasts only as long as its EditedAssets object, so
 * reading has to happen inside that scope.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "content/menus/HangarCatalog.h"
#include "content/menus/LevelPreviews.h"
#include "content/menus/SkinCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Errors.h"

using namespace content;

namespace {

std::string text(const std::filesystem::path& file) {
    std::stringstream s;
    s << std::ifstream(file).rdbuf();
    return s.str();
}

// An asset folder holding one of the game's assets with one change made to it.
struct EditedAssets {
    std::filesystem::path root = std::filesystem::temp_directory_path() /
                                 ("propwash-selection-assets-" + std::to_string(::getpid()));
    // Members are initialised in the order they are declared, so root must stay above store. The
    // store is made before the constructor body has filled the folder.
    engine::AssetStore store{root};
    EditedAssets(const std::string& file, const std::string& from, const std::string& to) {
        const std::filesystem::path source = engine::defaultAssetRoot();
        // A recursive copy without an overwrite option fails on files that already exist, so
        // leftovers under the same process id have to go first.
        std::filesystem::remove_all(root);
        std::filesystem::copy(source, root, std::filesystem::copy_options::recursive);
        const std::string original = text(root / file);
        const std::string changed = std::regex_replace(original, std::regex(from), to,
                                                       std::regex_constants::format_first_only);
        // When the pattern matches nothing, regex_replace returns the text as it was. This check
        // reports that here, before it turns up as a puzzling "(no error)" further down.
        EXPECT_NE(changed, original) << "nothing to change in " << file;
        // The stream is a temporary, closed at the end of this statement, so the change is on disk
        // before the store reads the file.
        std::ofstream(root / file) << changed;
    }
    ~EditedAssets() { std::filesystem::remove_all(root); }
};

// Only an AssetError becomes text; another kind of exception passes through and fails the test by
// itself.
std::string errorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const engine::AssetError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(SelectionAssets, TheGamesOwnDataReads) {
    engine::AssetStore store(engine::defaultAssetRoot());
    EXPECT_EQ(readHangarCatalog(store).size(), static_cast<std::size_t>(kPlaneCount));
    EXPECT_EQ(readSkinCatalog(store).size(), static_cast<std::size_t>(kSkinModels));
    const LevelPreviews levels = readLevelPreviews(store);
    EXPECT_EQ(levels.story.front().name, "Valley Hop");
    EXPECT_FALSE(levels.checkpoint.front().objective.empty());
}

TEST(SelectionAssets, AMalformedEntryIsAnErrorNamingTheAssetAndTheKey) {
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* error;
    };
    // The second column is a regular expression and the third a replacement, which is why only the
    // pattern escapes its brace. Only the first match changes, hence planes[0] for Speed. The last
    // row empties "paints" and moves the old list under "old", which keeps the JSON balanced.
    const Case cases[] = {
        {"hangar.json", R"("Speed": 28)", R"("Speed": 128)",
         "planes[0].Speed: a stat runs from 0 to 100"},
        {"hangar.json", R"("planeID": 1,)", R"("planeID": 0,)",
         "planes[1].planeID: id 0 is used twice"},
        {"hangar.json", R"("CoinsPrice": 600)", R"("CoinsPrice": -600)",
         "planes[1].CoinsPrice: must not be negative"},
        {"hangar.json", R"("Weight": 20,)", R"("Weight": 20, "Wieght": 3,)",
         "planes[0].Wieght: unknown key"},
        {"skins.json", R"("plane": 0,)", R"("plane": 15,)",
         "models[0].plane: the catalogue's planes run from 0 to 14"},
        {"skins.json", R"(\{"plane": 7, "paints": \[)", R"({"plane": 7, "paints": [], "old": [)",
         "models[1].paints: a model has 1 to 6 paints"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        EditedAssets assets(c.file, c.from, c.to);
        const std::string asset = std::string(c.file).substr(0, std::string(c.file).find('.'));
        const std::string error = errorOf([&] {
            if (asset == "hangar")
                readHangarCatalog(assets.store);
            else
                readSkinCatalog(assets.store);
        });
        EXPECT_NE(error.find("asset '" + asset + "'"), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
