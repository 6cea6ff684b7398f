#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A reference to an object as the inspection table shows it: its path, or empty for none.
struct ObjectPath {
    std::string path;
    bool operator==(const ObjectPath&) const = default;
};

// A list shown by the inspection table: its elements, already formatted.
struct FormattedList {
    std::vector<std::string> items;
    bool operator==(const FormattedList&) const = default;
};

enum class ValueKind { None, Bool, Int, Float, Double, String, Vec2, Vec3, Vec4, Object, List };

// A field value or operation argument as the inspection table carries it.
using Value = std::variant<std::monostate, bool, int, float, double, std::string, glm::vec2,
                           glm::vec3, glm::vec4, ObjectPath, FormattedList>;

ValueKind kindOf(const Value& v);
std::string_view kindName(ValueKind kind);

// Text for the driver and the logs: true/false, 5, 0.25, "text", (1, 2, 3), the object's
// path or none, [a, b].
std::string formatValue(const Value& v);

// Reads text as a value of the given kind; throws EngineError naming what was expected.
// Strings are taken as they stand (surrounding double quotes are removed); vectors are written
// "x,y,z" or "(x, y, z)"; objects by path, or "none".
Value parseValue(ValueKind kind, std::string_view text);

}  // namespace engine
