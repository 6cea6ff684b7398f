/*
 * Turns the members of a JSON object into checked C++ values, throwing an AssetError that names
 * the asset and place at the first problem. Required getters go through member(), which goes
 * through find(), where the key is recorded as read. Optional getters call find() first and hand a
 * present key to the required getter, so both apply the same checks. Nested objects get readers of
 * their own, and finish() belongs at the end, once the reader's keys have been asked for.
 */
#include "content/gameplay/AssetReader.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/Errors.h"

namespace content {

// The reader keeps only a pointer to the node, so the JSON document must outlive it and the
// readers made from it. Copies share one set of read keys: a key read through a copy counts for
// the original too.
AssetReader::AssetReader(std::string assetPath, const nlohmann::json& node, std::string where)
    : asset_(std::move(assetPath)),
      node_(&node),
      where_(std::move(where)),
      read_(std::make_shared<std::set<std::string, std::less<>>>()) {
    if (!node.is_object()) fail("expected an object");
}

// Joins the object's place and the key: "objects[3]" and "position" give "objects[3].position". At
// the top level the key stands alone, and an empty key means the object itself.
std::string AssetReader::placeOf(std::string_view key) const {
    if (where_.empty()) return std::string(key);
    if (key.empty()) return where_;
    return where_ + "." + std::string(key);
}

void AssetReader::fail(std::string_view key, std::string_view what) const {
    const std::string place = placeOf(key);
    // Only a complaint about the top-level object as a whole has no place to name.
    if (place.empty()) throw engine::AssetError(fmt::format("asset '{}': {}", asset_, what));
    throw engine::AssetError(fmt::format("asset '{}': {}: {}", asset_, place, what));
}

void AssetReader::fail(std::string_view what) const {
    fail("", what);
}

const nlohmann::json* AssetReader::find(std::string_view key) const {
    // The key is recorded even when it is absent. That does no harm, because finish() walks the
    // keys of the node and not this set.
    read_->insert(std::string(key));
    auto it = node_->find(key);
    return it == node_->end() ? nullptr : &*it;
}

bool AssetReader::has(std::string_view key) const {
    // Asking whether a key exists does not mark it as read; a key that is only tested here is
    // still rejected by finish().
    return node_->contains(key);
}

const nlohmann::json& AssetReader::member(std::string_view key) const {
    const nlohmann::json* value = find(key);
    if (!value) fail(key, "missing");
    return *value;
}

namespace {

float asFloat(const nlohmann::json& v) {
    return static_cast<float>(v.get<double>());
}

// A JSON number a float holds (so not infinite once read).
bool fitsFloat(const nlohmann::json& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // The range is tested as a double, before narrowing: 1e39 is finite as a double but too large
    // for a float.
    return std::isfinite(d) &&
           std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool fitsInt(const nlohmann::json& v) {
    // The unsigned case comes first because the library also reports unsigned values as integers,
    // and a huge one would not survive the conversion to a signed 64-bit value. So 3000000000 is
    // refused here, while -5 goes on to the signed test.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    if (!v.is_number_integer()) return false;
    const std::int64_t i = v.get<std::int64_t>();
    return i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max();
}

std::string beyondFloat(const nlohmann::json& v) {
    return fmt::format("{} is beyond the range of a number", v.dump());
}

std::string beyondInt(const nlohmann::json& v) {
    return fmt::format("{} is beyond the range of a whole number ({} to {})", v.dump(),
                       std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}

// Limits as they read in a message: 20000, 0.5, and no 2147483647.0.
std::string limit(double v) {
    return fmt::format("{}", v);
}

}  // namespace

float AssetReader::number(std::string_view key) const {
    const nlohmann::json& v = member(key);
    if (!v.is_number()) fail(key, "expected a number");
    if (!fitsFloat(v)) fail(key, beyondFloat(v));
    return asFloat(v);
}

int AssetReader::integer(std::string_view key) const {
    const nlohmann::json& v = member(key);
    // The test is on how the number is written: 3.0 is stored as floating point and is refused,
    // even though its value is whole.
    if (!v.is_number_integer()) fail(key, "expected a whole number");
    if (!fitsInt(v)) fail(key, beyondInt(v));
    return v.get<int>();
}

void AssetReader::failRange(std::string_view key, double min, double max) const {
    // An upper limit at or above the largest int stands for no real limit, so the message gives
    // only the lower one: 0 to 2147483647 reads "must be at least 0".
    if (max >= static_cast<double>(std::numeric_limits<float>::max()) ||
        max >= static_cast<double>(std::numeric_limits<int>::max()))
        fail(key, fmt::format("must be at least {}", limit(min)));
    fail(key, fmt::format("must lie between {} and {}", limit(min), limit(max)));
}

bool AssetReader::flag(std::string_view key) const {
    const nlohmann::json& v = member(key);
    if (!v.is_boolean()) fail(key, "expected true or false");
    return v.get<bool>();
}

std::string AssetReader::text(std::string_view key) const {
    const nlohmann::json& v = member(key);
    if (!v.is_string()) fail(key, "expected a string");
    return v.get<std::string>();
}

// Shared by the vectors and colours. `max` must not exceed 4, the size of the result. A wrong
// count or kind is reported against the whole array, a number out of range against its element,
// such as "color[2]".
glm::vec4 AssetReader::numbers(std::string_view key, const nlohmann::json& v, std::size_t min,
                               std::size_t max, const char* expected) const {
    if (!v.is_array() || v.size() < min || v.size() > max) fail(key, expected);
    // Components not given stay 1, which makes a three-number colour opaque: [0.2, 0.4, 0.6]
    // becomes (0.2, 0.4, 0.6, 1). The range check in color() relies on this to test all four.
    glm::vec4 out(1.0f);
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) fail(key, expected);
        if (!fitsFloat(v[i])) fail(fmt::format("{}[{}]", key, i), beyondFloat(v[i]));
        out[static_cast<int>(i)] = asFloat(v[i]);
    }
    return out;
}

glm::vec2 AssetReader::vec2(std::string_view key) const {
    return glm::vec2(numbers(key, member(key), 2, 2, "expected an array of 2 numbers"));
}

glm::vec3 AssetReader::vec3(std::string_view key) const {
    return glm::vec3(numbers(key, member(key), 3, 3, "expected an array of 3 numbers"));
}

glm::vec4 AssetReader::color(std::string_view key) const {
    const glm::vec4 c =
        numbers(key, member(key), 3, 4, "expected a colour [r, g, b] or [r, g, b, a]");
    for (int i = 0; i < 4; ++i)
        if (c[i] < 0.0f || c[i] > 1.0f) fail(key, "colour components lie between 0 and 1");
    return c;
}

std::vector<float> AssetReader::numberList(std::string_view key) const {
    const nlohmann::json& v = member(key);
    if (!v.is_array()) fail(key, "expected an array of numbers");
    std::vector<float> out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) fail(fmt::format("{}[{}]", key, i), "expected a number");
        if (!fitsFloat(v[i])) fail(fmt::format("{}[{}]", key, i), beyondFloat(v[i]));
        out.push_back(asFloat(v[i]));
    }
    return out;
}

std::vector<int> AssetReader::integerList(std::string_view key) const {
    const nlohmann::json& v = member(key);
    if (!v.is_array()) fail(key, "expected an array of whole numbers");
    std::vector<int> out;
    for (std::size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number_integer())
            fail(fmt::format("{}[{}]", key, i), "expected a whole number");
        if (!fitsInt(v[i])) fail(fmt::format("{}[{}]", key, i), beyondInt(v[i]));
        out.push_back(v[i].get<int>());
    }
    return out;
}

float AssetReader::number(std::string_view key, float fallback) const {
    // The fallback serves only an absent key. A key present with the value null is found, so the
    // required getter rejects it; the other optional getters work the same way.
    return find(key) ? number(key) : fallback;
}

int AssetReader::integer(std::string_view key, int fallback) const {
    return find(key) ? integer(key) : fallback;
}

bool AssetReader::flag(std::string_view key, bool fallback) const {
    return find(key) ? flag(key) : fallback;
}

std::string AssetReader::text(std::string_view key, std::string_view fallback) const {
    return find(key) ? text(key) : std::string(fallback);
}

glm::vec2 AssetReader::vec2(std::string_view key, glm::vec2 fallback) const {
    return find(key) ? vec2(key) : fallback;
}

glm::vec3 AssetReader::vec3(std::string_view key, glm::vec3 fallback) const {
    return find(key) ? vec3(key) : fallback;
}

glm::vec4 AssetReader::color(std::string_view key, glm::vec4 fallback) const {
    return find(key) ? color(key) : fallback;
}

glm::vec3 AssetReader::position(std::string_view key) const {
    // Called only for its error when the key is missing; after it, the zero fallback below can
    // never be used.
    member(key);
    return position(key, glm::vec3(0.0f));
}

glm::vec3 AssetReader::position(std::string_view key, glm::vec3 fallback) const {
    const glm::vec3 p = vec3(key, fallback);
    // The fallback passes through the same check as a value from the file. The limit itself is
    // allowed: 20000 passes, 20001 does not.
    for (int i = 0; i < 3; ++i)
        if (std::abs(p[i]) > kWorldExtent)
            fail(key, fmt::format("lies outside the world (at most {} m from its centre on each "
                                  "axis)",
                                  limit(kWorldExtent)));
    return p;
}

glm::vec3 AssetReader::angles(std::string_view key, glm::vec3 fallback) const {
    const glm::vec3 a = vec3(key, fallback);
    // Each axis is checked, the fallback's included, and the error names the whole key, not the
    // axis.
    for (int i = 0; i < 3; ++i) within(key, a[i], -360.0f, 360.0f);
    return a;
}

AssetReader AssetReader::object(std::string_view key) const {
    const nlohmann::json& v = member(key);
    if (!v.is_object()) fail(key, "expected an object");
    // The nested reader starts with an empty set of read keys, so finish() on the parent does not
    // cover it; it needs its own call.
    return AssetReader(asset_, v, placeOf(key));
}

std::optional<AssetReader> AssetReader::optionalObject(std::string_view key) const {
    if (!find(key)) return std::nullopt;
    return object(key);
}

std::vector<AssetReader> AssetReader::objects(std::string_view key) const {
    const nlohmann::json& v = member(key);
    if (!v.is_array()) fail(key, "expected an array of objects");
    std::vector<AssetReader> out;
    out.reserve(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        const std::string place = fmt::format("{}[{}]", placeOf(key), i);
        // Thrown directly because `place` is already complete; fail() would put this object's own
        // place in front of it a second time.
        if (!v[i].is_object())
            throw engine::AssetError(
                fmt::format("asset '{}': {}: expected an object", asset_, place));
        out.emplace_back(asset_, v[i], place);
    }
    return out;
}

std::vector<AssetReader> AssetReader::optionalObjects(std::string_view key) const {
    // An absent key and an empty array both give an empty list, so callers cannot tell them apart.
    if (!find(key)) return {};
    return objects(key);
}

void AssetReader::finish() const {
    // Stops at the first key nobody asked for. Called too early, it would reject valid keys that
    // are merely still unread.
    for (auto it = node_->begin(); it != node_->end(); ++it)
        if (!read_->contains(it.key())) fail(it.key(), "unknown key");
}

}  // namespace content
