/*
 * Converts inspection values to text and back. formatValue() dispatches on the alternative the
 * value holds, while parseValue() dispatches on the kind the caller asks for and sends numbers and
 * vectors through shared templates. Text that does not fit the kind ends in badValue(), whose
 * error names the expected kind.
 */
#include "engine/inspect/Value.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "engine/core/Errors.h"

namespace engine {

ValueKind kindOf(const Value& v) {
    // Indexed by v.index(), so the entries must follow the order of the alternatives in Value:
    // glm::vec2 is alternative 6 and entry 6 is Vec2. A new alternative needs an entry at the same
    // position.
    static constexpr ValueKind kinds[] = {ValueKind::None,   ValueKind::Bool,   ValueKind::Int,
                                          ValueKind::Float,  ValueKind::Double, ValueKind::String,
                                          ValueKind::Vec2,   ValueKind::Vec3,   ValueKind::Vec4,
                                          ValueKind::Object, ValueKind::List};
    return kinds[v.index()];
}

std::string_view kindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::None:
            return "nothing";
        case ValueKind::Bool:
            return "bool";
        case ValueKind::Int:
            return "int";
        case ValueKind::Float:
            return "float";
        case ValueKind::Double:
            return "double";
        case ValueKind::String:
            return "string";
        case ValueKind::Vec2:
            return "vector2";
        case ValueKind::Vec3:
            return "vector3";
        case ValueKind::Vec4:
            return "vector4";
        case ValueKind::Object:
            return "object";
        case ValueKind::List:
            return "list";
    }
    return "?";
}

namespace {

// Inherits from several lambdas and brings their call operators into one overload set, so that
// std::visit can choose by the alternative's type.
template <class... F>
struct Overload : F... {
    using F::operator()...;
};
template <class... F>
Overload(F...) -> Overload<F...>;

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

[[noreturn]] void badValue(ValueKind kind, std::string_view text) {
    throw EngineError(fmt::format("expected {} but got '{}'", kindName(kind), text));
}

// The whole trimmed text must be one number in range: "12" passes, while "12abc", "1 2" and empty
// text throw.
template <class N>
N parseNumber(ValueKind kind, std::string_view text) {
    const std::string_view t = trim(text);
    N out{};
    const char* begin = t.data();
    const char* end = t.data() + t.size();
    // std::from_chars accepts a leading minus but not a plus, so the plus is skipped here and "+5"
    // gives 5.
    if (!t.empty() && *begin == '+') ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, out);
    if (ec != std::errc() || ptr != end || t.empty()) badValue(kind, text);
    if constexpr (std::is_floating_point_v<N>) {
        // std::from_chars also reads "inf" and "nan", which are rejected here.
        if (!std::isfinite(out)) badValue(kind, text);
    }
    return out;
}

template <int N>
glm::vec<N, float> parseVector(ValueKind kind, std::string_view text) {
    std::string_view t = trim(text);
    if (t.size() >= 2 && t.front() == '(' && t.back() == ')') t = t.substr(1, t.size() - 2);
    glm::vec<N, float> v(0.0f);
    for (int i = 0; i < N; ++i) {
        const std::size_t comma = t.find(',');
        // A comma must follow every part but the last. For N = 3, "1,2" fails at i = 1, where the
        // comma is missing, and "1,2,3,4" fails at i = 2, where one is left over.
        if ((comma == std::string_view::npos) != (i == N - 1)) badValue(kind, text);
        // Without a comma, substr() takes the rest of the text. parseNumber() trims each part, so
        // spaces around commas are allowed, and its error quotes just the bad part.
        v[i] = parseNumber<float>(kind, t.substr(0, comma));
        if (comma != std::string_view::npos) t.remove_prefix(comma + 1);
    }
    return v;
}

}  // namespace

// Types that convert to one another need their own lambdas: without the bool one, true would
// promote to int and print as 1.
std::string formatValue(const Value& v) {
    return std::visit(
        Overload{
            [](std::monostate) { return std::string(); },
            [](bool b) { return std::string(b ? "true" : "false"); },
            [](int i) { return fmt::format("{}", i); },
            [](float f) { return fmt::format("{}", f); },
            [](double d) { return fmt::format("{}", d); },
            [](const std::string& s) { return fmt::format("\"{}\"", s); },
            [](const glm::vec2& p) { return fmt::format("({}, {})", p.x, p.y); },
            [](const glm::vec3& p) { return fmt::format("({}, {}, {})", p.x, p.y, p.z); },
            [](const glm::vec4& p) { return fmt::format("({}, {}, {}, {})", p.x, p.y, p.z, p.w); },
            [](const ObjectPath& o) { return o.path.empty() ? std::string("none") : o.path; },
            [](const FormattedList& l) { return fmt::format("[{}]", fmt::join(l.items, ", ")); },
        },
        v);
}

Value parseValue(ValueKind kind, std::string_view text) {
    switch (kind) {
        case ValueKind::None:
            return std::monostate{};
        case ValueKind::Bool: {
            const std::string_view t = trim(text);
            if (t == "true" || t == "True" || t == "1") return true;
            if (t == "false" || t == "False" || t == "0") return false;
            badValue(kind, text);
        }
        case ValueKind::Int:
            return parseNumber<int>(kind, text);
        case ValueKind::Float:
            return parseNumber<float>(kind, text);
        case ValueKind::Double:
            return parseNumber<double>(kind, text);
        case ValueKind::String: {
            std::string_view t = text;
            // Text is not trimmed for strings. Removing one outer pair of quotes undoes what
            // formatValue() adds, and quotes further inside stay.
            if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
            return std::string(t);
        }
        case ValueKind::Vec2:
            return parseVector<2>(kind, text);
        case ValueKind::Vec3:
            return parseVector<3>(kind, text);
        case ValueKind::Vec4:
            return parseVector<4>(kind, text);
        case ValueKind::Object: {
            const std::string_view t = trim(text);
            // No lookup happens here; a path that leads to no object is found out later, in
            // ValueTraits<Handle<X>>::from().
            return ObjectPath{t == "none" ? std::string() : std::string(t)};
        }
        case ValueKind::List:
            throw EngineError("lists cannot be set from text");
    }
    badValue(kind, text);
}

}  // namespace engine
