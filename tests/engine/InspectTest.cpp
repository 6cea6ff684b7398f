/*
 * Checks that a component's fields, properties and operations can be read, written and called by
 * name, with text as input. Gadget registers its members in inspect, and g.type() gives the
 * TypeInfo through which the tests reach them. formatValue turns a value that was read into text,
 * and a bad name or text ends in an EngineError.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/inspect/TypeInfo.h"

using namespace engine;

namespace {

class Gadget : public Script<Gadget> {
  public:
    static constexpr std::string_view typeName = "Gadget";
    // The names given here are the ones scripts of text must use. reset is overloaded, so each
    // registration needs a cast to say which function is meant.
    static void inspect(Inspector<Gadget>& t) {
        t.field("speed", &Gadget::speed)
            .field("count", &Gadget::count)
            .field("armed", &Gadget::armed)
            .field("label", &Gadget::label)
            .field("offset", &Gadget::offset)
            .field("target", &Gadget::target)
            .field("table", &Gadget::table)
            .property("doubled", &Gadget::doubled)
            .op("add", &Gadget::add)
            .op("sum", &Gadget::sum)
            .op("reset", static_cast<void (Gadget::*)()>(&Gadget::reset))
            .op("reset", static_cast<void (Gadget::*)(int)>(&Gadget::reset));
    }
    float speed = 0.3f;
    int count = 2;
    bool armed = false;
    std::string label = "hi";
    glm::vec3 offset{1, 2, 3};
    Handle<GameObject> target;
    std::vector<float> table{1.5f, 2.0f};
    int doubled() const { return count * 2; }
    // The cast drops the fraction, so a call with 3 and 1.9 adds 3 + 1 to count.
    void add(int n, float f) { count += n + static_cast<int>(f); }
    int sum(int a, int b) { return a + b; }
    void reset() { count = 0; }
    void reset(int to) { count = to; }
};

TEST(Inspect, FieldsReadAndWriteThroughText) {
    Engine engine;
    GameObject& go = engine.createObject("Go");
    GameObject& other = engine.createObject("Other");
    engine.createObject("Inner", &other);
    auto& g = go.addComponent<Gadget>();
    const TypeInfo& t = g.type();
    EXPECT_EQ(t.name(), "Gadget");
    EXPECT_EQ(formatValue(t.get(g, "speed")), "0.3");
    EXPECT_EQ(formatValue(t.get(g, "label")), "\"hi\"");
    EXPECT_EQ(formatValue(t.get(g, "offset")), "(1, 2, 3)");
    EXPECT_EQ(formatValue(t.get(g, "target")), "none");
    EXPECT_EQ(formatValue(t.get(g, "table")), "[1.5, 2]");
    EXPECT_EQ(formatValue(t.get(g, "doubled")), "4");

    t.set(g, "speed", "1.25");
    t.set(g, "count", "-7");
    t.set(g, "armed", "true");
    t.set(g, "label", "\"two words\"");
    t.set(g, "offset", "4,5,6");
    // An object is named by its path from the root, and reading the handle gives the same path
    // back.
    t.set(g, "target", "Other/Inner");
    EXPECT_EQ(g.speed, 1.25f);
    EXPECT_EQ(g.count, -7);
    EXPECT_TRUE(g.armed);
    EXPECT_EQ(g.label, "two words");
    EXPECT_EQ(g.offset, glm::vec3(4, 5, 6));
    EXPECT_EQ(formatValue(t.get(g, "target")), "Other/Inner");
}

TEST(Inspect, BadTextAndUnknownNamesAreClearErrors) {
    Engine engine;
    auto& g = engine.createObject("Go").addComponent<Gadget>();
    const TypeInfo& t = g.type();
    struct Case {
        const char* field;
        const char* text;
    };
    // The first six texts don't fit their field's type or, for target, name no object. doubled has
    // only a getter, table can be read but not set from text, and missing is not registered.
    for (const Case& c : {Case{"count", "1.5"}, Case{"count", "many"}, Case{"speed", "fast"},
                          Case{"armed", "yes"}, Case{"offset", "1,2"}, Case{"target", "No/Such"},
                          Case{"doubled", "3"}, Case{"table", "[1]"}, Case{"missing", "1"}}) {
        EXPECT_THROW(t.set(g, c.field, c.text), EngineError) << c.field << " = " << c.text;
    }
    // count had two refused writes, "1.5" and "many", and still holds its starting value: a failed
    // set changes nothing.
    EXPECT_EQ(g.count, 2);
}

TEST(Inspect, OperationsAreCalledByNameWithParsedArguments) {
    Engine engine;
    auto& g = engine.createObject("Go").addComponent<Gadget>();
    const TypeInfo& t = g.type();
    t.call(g, "add", {"3", "1.9"});
    EXPECT_EQ(g.count, 6);
    EXPECT_EQ(formatValue(t.call(g, "sum", {"20", "22"})), "42");
    // add takes two arguments, so a call with one is refused.
    EXPECT_THROW(t.call(g, "add", {"3"}), EngineError);
    // Overloads are told apart by their number of arguments.
    t.call(g, "reset", {"9"});
    EXPECT_EQ(g.count, 9);
    t.call(g, "reset", {});
    EXPECT_EQ(g.count, 0);
    EXPECT_THROW(t.call(g, "nope", {}), EngineError);
}

}  // namespace
