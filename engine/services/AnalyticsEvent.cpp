/*
 * Turns an event into text in two forms, a short line for the driver and a JSON object for the
 * journal's file. Both walk the same sorted parameter map and take the service's name from one
 * switch, so renaming a service there changes both outputs.
 */
#include "engine/services/AnalyticsEvent.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace engine {

std::string_view serviceName(AnalyticsService service) {
    switch (service) {
        case AnalyticsService::Analytics:
            return "analytics";
        case AnalyticsService::Engine:
            return "engine";
        case AnalyticsService::Attribution:
            return "attribution";
    }
    // Reached only by a value outside the enumerators, as each of them returns above.
    return "?";
}

namespace {

std::string valueText(const AnalyticsValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                return v;
            } else {
                return fmt::format("{}", v);
            }
        },
        value);
}

}  // namespace

std::string formatEventLine(const AnalyticsEvent& event) {
    std::string line = fmt::format("event {} {}", serviceName(event.service), event.name);
    for (const auto& [name, value] : event.parameters)
        line += fmt::format(" {}={}", name, valueText(value));
    return line;
}

std::string eventJsonLine(const AnalyticsEvent& event) {
    // Starting from object() makes an event without parameters print {}; a default-constructed
    // json would print null.
    nlohmann::json parameters = nlohmann::json::object();
    for (const auto& [name, value] : event.parameters)
        std::visit([&](const auto& v) { parameters[name] = v; }, value);
    // The ordered variant keeps insertion order, so the time comes first; plain json would sort
    // the keys.
    nlohmann::ordered_json line;
    line["time"] = event.wallTime;
    line["client"] = serviceName(event.service);
    line["name"] = event.name;
    line["parameters"] = std::move(parameters);
    // Names come from the game and are valid text; anything else is replaced, never thrown.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace engine
