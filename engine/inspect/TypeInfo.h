/*
 * Lets code read, write and call a component's members by name, with values carried as Value.
 * ValueTraits converts between C++ types and Value, and Inspector wraps member pointers in
 * type-erased functions that it appends to a TypeInfo. TypeInfo::of<T>() builds that table on
 * first use by running T::inspect, and Script::type() returns it. The wrappers downcast the
 * Component they receive without checking its type, so a table must be used only with components
 * of the type it was built for.
 */
#pragma once

#include <fmt/format.h>

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/inspect/Value.h"
#include "engine/routines/Routine.h"

namespace engine {

// Finds an object by '/'-separated path among the roots of the scene and the survivors.
GameObject* findObjectByPath(std::string_view path);

// How a C++ type travels through the inspection table.
template <class T, class = void>
struct ValueTraits;

template <>
struct ValueTraits<bool> {
    static constexpr ValueKind kind = ValueKind::Bool;
    static Value to(bool v) { return v; }
    // std::get throws std::bad_variant_access if the Value holds another alternative, here and in
    // the traits below. Callers must supply exactly the declared kind; an int is not widened to a
    // float.
    static bool from(const Value& v) { return std::get<bool>(v); }
};
template <>
struct ValueTraits<int> {
    static constexpr ValueKind kind = ValueKind::Int;
    static Value to(int v) { return v; }
    static int from(const Value& v) { return std::get<int>(v); }
};
template <>
struct ValueTraits<float> {
    static constexpr ValueKind kind = ValueKind::Float;
    static Value to(float v) { return v; }
    static float from(const Value& v) { return std::get<float>(v); }
};
template <>
struct ValueTraits<double> {
    static constexpr ValueKind kind = ValueKind::Double;
    static Value to(double v) { return v; }
    static double from(const Value& v) { return std::get<double>(v); }
};
template <>
struct ValueTraits<std::string> {
    static constexpr ValueKind kind = ValueKind::String;
    static Value to(const std::string& v) { return v; }
    static std::string from(const Value& v) { return std::get<std::string>(v); }
};
template <int N>
struct ValueTraits<glm::vec<N, float>> {
    static constexpr ValueKind kind =
        N == 2 ? ValueKind::Vec2 : (N == 3 ? ValueKind::Vec3 : ValueKind::Vec4);
    static Value to(const glm::vec<N, float>& v) { return v; }
    static glm::vec<N, float> from(const Value& v) { return std::get<glm::vec<N, float>>(v); }
};
template <class E>
struct ValueTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr ValueKind kind = ValueKind::Int;
    // Enums travel as their integer value, so from() also accepts a number that matches no
    // enumerator.
    static Value to(E v) { return static_cast<int>(v); }
    static E from(const Value& v) { return static_cast<E>(std::get<int>(v)); }
};
// Handles travel as object paths, not pointers. A component handle is written as the path of its
// owner, and from() finds the component again by its type on that object.
template <class X>
struct ValueTraits<Handle<X>> {
    static constexpr ValueKind kind = ValueKind::Object;
    static Value to(const Handle<X>& h) {
        X* x = h.get();
        // A handle that resolves to null reads as the empty path, which from() turns back into an
        // empty handle.
        if (!x) return ObjectPath{};
        if constexpr (std::is_same_v<X, GameObject>) {
            return ObjectPath{x->path()};
        } else {
            return ObjectPath{x->gameObject().path()};
        }
    }
    static Handle<X> from(const Value& v) {
        const std::string& path = std::get<ObjectPath>(v).path;
        if (path.empty()) return {};
        GameObject* go = findObjectByPath(path);
        if (!go) throw EngineError(fmt::format("no object at '{}'", path));
        if constexpr (std::is_same_v<X, GameObject>) {
            return Handle<X>(go);
        } else {
            X* x = go->getComponent<X>();
            if (!x) throw EngineError(fmt::format("'{}' has no such component", path));
            return Handle<X>(x);
        }
    }
};
// Lists can only be shown: to() turns each element into text, which loses its type, and from()
// throws. Inspector::field() therefore leaves the setter empty for this kind.
template <class E>
struct ValueTraits<std::vector<E>> {
    static constexpr ValueKind kind = ValueKind::List;
    static Value to(const std::vector<E>& list) {
        FormattedList out;
        for (const E& e : list) out.items.push_back(formatValue(ValueTraits<E>::to(e)));
        return out;
    }
    static std::vector<E> from(const Value&) { throw EngineError("lists cannot be set"); }
};

// The primary ValueTraits is declared but not defined, so for an unsupported type the lookup of
// kind fails and the concept is false.
template <class T>
concept Inspectable = requires {
    ValueTraits<std::remove_cvref_t<T>>::kind;
};

// The functions capture a member pointer, not an object, so one entry serves all instances of the
// type.
struct FieldInfo {
    std::string name;
    ValueKind kind;
    std::function<Value(const Component&)> get;
    std::function<void(Component&, const Value&)> set;  // empty for read-only
};

// For void and routine operations result stays None, and makeRoutine is empty unless the method
// returns a Routine.
struct OperationInfo {
    std::string name;
    std::vector<ValueKind> parameters;
    ValueKind result = ValueKind::None;
    // Runs the operation. One that returns a routine starts it on the component.
    std::function<Value(Component&, const std::vector<Value>&)> call;
    // For routine operations: creates the routine without starting it.
    std::function<Routine(Component&, const std::vector<Value>&)> makeRoutine;
};

// The inspection table of one component type: its public fields and operations by name.
class TypeInfo {
  public:
    explicit TypeInfo(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    const std::vector<FieldInfo>& fields() const { return fields_; }
    const std::vector<OperationInfo>& operations() const { return operations_; }
    // The pointer aims into fields_, so it is valid only while no entries are being added; this
    // holds once of() has returned the finished table.
    const FieldInfo* field(std::string_view name) const;
    // The operation of that name; with an arity, the overload taking that many arguments.
    const OperationInfo* operation(std::string_view name,
                                   std::optional<std::size_t> arity = std::nullopt) const;

    // Text-level access for the driver: parses and formats through the field's kind.
    Value get(const Component& c, std::string_view field) const;
    void set(Component& c, std::string_view field, std::string_view text) const;
    Value call(Component& c, std::string_view operation,
               const std::vector<std::string>& arguments) const;

    template <class T>
    static const TypeInfo& of();

  private:
    // Inspector appends to the private vectors directly, as the public accessors give only const
    // access.
    template <class T>
    friend class Inspector;
    std::string name_;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
};

// The builder handed to T::inspect; its methods append to info_ and return *this so that calls
// chain. They take a separate class C because a pointer to an inherited member has the base's
// type, not T's.
template <class T>
class Inspector {
  public:
    explicit Inspector(TypeInfo& info) : info_(info) {}

    // A public data member, readable and writable by name.
    template <class M, class C>
    requires std::is_base_of_v<C, T> Inspector& field(std::string name, M C::*member) {
        using Traits = ValueTraits<std::remove_cv_t<M>>;
        FieldInfo f{
            std::move(name),
            Traits::kind,
            [member](const Component& c) { return Traits::to(static_cast<const C&>(c).*member); },
            {}};
        // Const members and lists keep the empty setter, which TypeInfo::set() reports as
        // read-only. The test has to be if constexpr, because assigning to a const member would
        // not compile.
        if constexpr (!std::is_const_v<M> && Traits::kind != ValueKind::List) {
            f.set = [member](Component& c, const Value& v) {
                static_cast<C&>(c).*member = Traits::from(v);
            };
        }
        info_.fields_.push_back(std::move(f));
        return *this;
    }

    // A read-only property through its getter.
    template <class R, class C>
    requires std::is_base_of_v<C, T> Inspector& property(std::string name, R (C::*getter)() const) {
        using Traits = ValueTraits<std::remove_cvref_t<R>>;
        info_.fields_.push_back({std::move(name),
                                 Traits::kind,
                                 [getter](const Component& c) {
                                     return Traits::to((static_cast<const C&>(c).*getter)());
                                 },
                                 {}});
        return *this;
    }

    // A property with a getter and a setter.
    template <class R, class C, class A>
    requires std::is_base_of_v<C, T> Inspector& property(std::string name, R (C::*getter)() const,
                                                         void (C::*setter)(A)) {
        using Traits = ValueTraits<std::remove_cvref_t<R>>;
        // Writes by name go through the setter, so its side effects are kept: setting
        // BoxCollider's size this way still calls shapeChanged().
        info_.fields_.push_back({std::move(name), Traits::kind,
                                 [getter](const Component& c) {
                                     return Traits::to((static_cast<const C&>(c).*getter)());
                                 },
                                 [setter](Component& c, const Value& v) {
                                     (static_cast<C&>(c).*setter)(Traits::from(v));
                                 }});
        return *this;
    }

    // A public operation: callable by name from buttons, delayed calls and the driver.
    template <class R, class C, class... A>
    requires std::is_base_of_v<C, T> Inspector& op(std::string name, R (C::*fn)(A...)) {
        OperationInfo o;
        o.name = std::move(name);
        // These kinds tell TypeInfo::call() how to parse each argument. For a method taking two
        // floats, such as OnScreenJoystick::drag, the list is {Float, Float}.
        o.parameters = {ValueTraits<std::remove_cvref_t<A>>::kind...};
        auto invokeWith = [fn](Component& c, const std::vector<Value>& args) -> R {
            // The count has to be checked first, because invokeUnpacked() indexes args without a
            // bounds check.
            checkArity(args, sizeof...(A));
            return invokeUnpacked(static_cast<C&>(c), fn, args, std::index_sequence_for<A...>{});
        };
        if constexpr (std::is_same_v<R, Routine>) {
            // Both routes share the same lambda: makeRoutine hands the routine back unstarted for
            // the caller to run, while call starts it on the component and returns no value.
            o.makeRoutine = invokeWith;
            o.call = [invokeWith](Component& c, const std::vector<Value>& args) -> Value {
                static_cast<Behaviour&>(c).startRoutine(invokeWith(c, args));
                return std::monostate{};
            };
        } else if constexpr (std::is_void_v<R>) {
            o.call = [invokeWith](Component& c, const std::vector<Value>& args) -> Value {
                invokeWith(c, args);
                return std::monostate{};
            };
        } else {
            using Traits = ValueTraits<std::remove_cvref_t<R>>;
            o.result = Traits::kind;
            o.call = [invokeWith](Component& c, const std::vector<Value>& args) -> Value {
                return Traits::to(invokeWith(c, args));
            };
        }
        info_.operations_.push_back(std::move(o));
        return *this;
    }

    // Takes over every entry of a base class's table.
    template <class B>
    requires std::is_base_of_v<B, T> Inspector& inherit() {
        // of<B>() builds the base table if it does not exist yet, and its entries are then copied
        // at this point in the order. Since lookups take the first match, calling inherit() first
        // makes base entries win over later ones of the same name.
        const TypeInfo& base = TypeInfo::of<B>();
        info_.fields_.insert(info_.fields_.end(), base.fields_.begin(), base.fields_.end());
        info_.operations_.insert(info_.operations_.end(), base.operations_.begin(),
                                 base.operations_.end());
        return *this;
    }

  private:
    static void checkArity(const std::vector<Value>& args, std::size_t expected) {
        if (args.size() != expected)
            throw EngineError(fmt::format("takes {} argument(s), got {}", expected, args.size()));
    }
    template <class C, class R, class... A, std::size_t... I>
    static R invokeUnpacked(C& c, R (C::*fn)(A...), const std::vector<Value>& args,
                            std::index_sequence<I...>) {
        return (c.*fn)(ValueTraits<std::remove_cvref_t<A>>::from(args[I])...);
    }

    TypeInfo& info_;
};

// The function-local static is initialised once, on the first call, even with several threads, and
// the returned reference stays valid until static destruction. T must provide typeName.
template <class T>
const TypeInfo& TypeInfo::of() {
    static const TypeInfo info = [] {
        TypeInfo t{std::string(T::typeName)};
        Inspector<T> in(t);
        // A type with no inspect that accepts Inspector<T> gets a table with a name and no
        // entries. That includes a class that merely inherits an inspect written for Inspector of
        // its base.
        if constexpr (requires { T::inspect(in); }) T::inspect(in);
        return t;
    }();
    return info;
}

// Defined here because the body needs TypeInfo::of(); Self selects the table, so each script class
// gets its own.
template <class Self, class Base>
const TypeInfo& Script<Self, Base>::type() const {
    return TypeInfo::of<Self>();
}

}  // namespace engine
