#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// Reads one JSON object of an asset and reports what is wrong with it by the asset's path and
// the key's place in the file: "asset 'StoryMode/Level0': objects[3].position: expected an
// array of 3 numbers". Every getter marks its key as read; `finish()` then rejects the keys that
// nobody read, so a misspelt key is an error instead of a silently ignored value.
//
// Every number must be finite and fit its kind (a number a float holds, a whole number of 32
// bits); positions lie inside the world, kWorldExtent metres from its centre on each axis, and
// lengths and sizes within kWorldSize. Fields with a narrower range check it with `within`.
class AssetReader {
  public:
    static constexpr float kWorldExtent = 20000.0f;
    static constexpr float kWorldSize = 2.0f * kWorldExtent;

    AssetReader(std::string assetPath, const nlohmann::json& node, std::string where = {});

    const std::string& assetPath() const { return asset_; }
    // The place of this object in the file ("objects[3]"), empty for the top level.
    const std::string& where() const { return where_; }

    bool has(std::string_view key) const;

    // Required values: a missing key or a value of the wrong kind is an error.
    float number(std::string_view key) const;
    int integer(std::string_view key) const;
    bool flag(std::string_view key) const;
    std::string text(std::string_view key) const;
    glm::vec2 vec2(std::string_view key) const;
    glm::vec3 vec3(std::string_view key) const;
    glm::vec4 color(std::string_view key) const;  // [r, g, b] or [r, g, b, a], 0 to 1
    std::vector<float> numberList(std::string_view key) const;
    std::vector<int> integerList(std::string_view key) const;

    // Optional values: the fallback when the key is absent; still an error when it is wrong.
    float number(std::string_view key, float fallback) const;
    int integer(std::string_view key, int fallback) const;
    bool flag(std::string_view key, bool fallback) const;
    std::string text(std::string_view key, std::string_view fallback) const;
    glm::vec2 vec2(std::string_view key, glm::vec2 fallback) const;
    glm::vec3 vec3(std::string_view key, glm::vec3 fallback) const;
    glm::vec4 color(std::string_view key, glm::vec4 fallback) const;

    // A point in the world: three numbers, each within kWorldExtent.
    glm::vec3 position(std::string_view key) const;
    glm::vec3 position(std::string_view key, glm::vec3 fallback) const;
    // Angles in degrees about x, y, z: three numbers from -360 to 360.
    glm::vec3 angles(std::string_view key, glm::vec3 fallback) const;

    // `value` (read from `key`) when it lies from `min` to `max`; the error names the range.
    template <class T>
    T within(std::string_view key, T value, T min, T max) const {
        if (!(value >= min && value <= max)) failRange(key, double(min), double(max));
        return value;
    }

    // A nested object, and the objects of an array (each reader knows its place).
    AssetReader object(std::string_view key) const;
    std::optional<AssetReader> optionalObject(std::string_view key) const;
    std::vector<AssetReader> objects(std::string_view key) const;
    std::vector<AssetReader> optionalObjects(std::string_view key) const;

    // Throws the error for this object or one of its keys.
    [[noreturn]] void fail(std::string_view key, std::string_view what) const;
    [[noreturn]] void fail(std::string_view what) const;

    // Every key of this object must have been read.
    void finish() const;

  private:
    [[noreturn]] void failRange(std::string_view key, double min, double max) const;
    const nlohmann::json& member(std::string_view key) const;
    const nlohmann::json* find(std::string_view key) const;
    std::string placeOf(std::string_view key) const;
    glm::vec4 numbers(std::string_view key, const nlohmann::json& value, std::size_t min,
                      std::size_t max, const char* expected) const;

    std::string asset_;
    const nlohmann::json* node_;
    std::string where_;
    std::shared_ptr<std::set<std::string, std::less<>>> read_;
};

}  // namespace content
