/*
 * Looks up table entries by name and runs them from text: set() and call() parse their input by
 * the kinds the entry declares, then pass the values to its stored function.
 */
#include "engine/inspect/TypeInfo.h"

namespace engine {

const FieldInfo* TypeInfo::field(std::string_view name) const {
    // A linear scan that returns the first match, so if a name occurs twice, the entry registered
    // earlier wins.
    for (const auto& f : fields_)
        if (f.name == name) return &f;
    return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view name,
                                         std::optional<std::size_t> arity) const {
    for (const auto& o : operations_)
        if (o.name == name && (!arity || o.parameters.size() == *arity)) return &o;
    return nullptr;
}

Value TypeInfo::get(const Component& c, std::string_view name) const {
    const FieldInfo* f = field(name);
    if (!f) throw EngineError(fmt::format("{} has no field '{}'", name_, name));
    return f->get(c);
}

void TypeInfo::set(Component& c, std::string_view name, std::string_view text) const {
    const FieldInfo* f = field(name);
    if (!f) throw EngineError(fmt::format("{} has no field '{}'", name_, name));
    if (!f->set) throw EngineError(fmt::format("{}.{} is read-only", name_, name));
    f->set(c, parseValue(f->kind, text));
}

Value TypeInfo::call(Component& c, std::string_view name,
                     const std::vector<std::string>& arguments) const {
    const OperationInfo* o = operation(name, arguments.size());
    if (!o) {
        // A second lookup without the arity tells a wrong argument count from an unknown name;
        // with several overloads, the message quotes the first one's count.
        const OperationInfo* any = operation(name);
        if (!any) throw EngineError(fmt::format("{} has no operation '{}'", name_, name));
        throw EngineError(fmt::format("{}.{} takes {} argument(s), got {}", name_, name,
                                      any->parameters.size(), arguments.size()));
    }
    std::vector<Value> values;
    values.reserve(arguments.size());
    // Every argument is parsed before the call, so a bad one throws before the operation has run.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        values.push_back(parseValue(o->parameters[i], arguments[i]));
    return o->call(c, values);
}

}  // namespace engine
