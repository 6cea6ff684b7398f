/*
 * Tests how keys and pad buttons map to actions, how a binding is changed or refused, and how
 * changes are kept. InputBindings works on a KeyValueStore that the test owns, so building a
 * second one on the same store plays a restart of the game. Changes come either directly through
 * bindKey and bindPadButton or by capturing the next input heard.
 */
#include "engine/input/InputBindings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

namespace {

TEST(InputBindings, TheArrowKeysSteerInFlightAndMoveBetweenButtonsOnAPanel) {
    auto store = KeyValueStore::inMemory();
    InputBindings bindings(*store);
    // One key may serve a flight action and a menu action at once, so a lookup returns a list.
    EXPECT_THAT(bindings.actionsForKey("Up"), UnorderedElementsAre("Climb", "NavUp"));
    EXPECT_THAT(bindings.actionsForKey("w"), ElementsAre("Climb"));  // names match in any case
    EXPECT_THAT(bindings.actionsForKey("Return"), ElementsAre("Submit"));
    EXPECT_THAT(bindings.actionsForPadButton("a"), UnorderedElementsAre("Fire1", "Submit"));
    EXPECT_THAT(bindings.actionsForPadButton("dpup"), UnorderedElementsAre("ThrottleUp", "NavUp"));
    EXPECT_THAT(bindings.actionsForPadButton("back"), ElementsAre("Cancel"));
    EXPECT_TRUE(bindings.actionsForKey("F7").empty());
}

TEST(InputBindings, ABindingIsRefusedWithAReasonAndOtherwiseKeptInTheSave) {
    auto store = KeyValueStore::inMemory();
    {
        InputBindings bindings(*store);
        struct Case {
            const char* action;
            std::size_t slot;
            const char* key;
            const char* refusal;  // nullptr: accepted
        };
        // The rows share one InputBindings and run in order, so accepted rows affect later ones: R
        // is refused in the first row and accepted in the last, after Race has moved to T. Slots
        // count from 0, while the message counts from 1, so slot 2 is reported as the third key.
        // Messages use the label shown to the player, such as "Accept" for Submit.
        const Case cases[] = {
            {"Boost", 0, "R", "R is already bound to \"Race\""},
            {"Boost", 1, "B", "B is already bound to \"Boost\""},
            {"Boost", 0, "Return", "Return is kept for the menus"},
            {"Boost", 0, "escape", "escape is kept for the menus"},
            {"Submit", 0, "K", "\"Accept\" cannot be changed"},
            {"Boost", 2, "K", "\"Boost\" has 2 keys, not 3"},
            {"Warp", 0, "K", "there is no action \"Warp\""},
            {"Boost", 0, "B", nullptr},  // the key it already has
            {"Boost", 1, "Right Shift", nullptr},
            {"Race", 0, "T", nullptr},
            {"Boost", 0, "R", nullptr},  // free again now that Race moved to T
        };
        for (const Case& c : cases) {
            const auto refused = bindings.bindKey(c.action, c.slot, c.key);
            if (c.refusal) {
                // ASSERT rather than EXPECT, because the next line reads the text and an empty
                // optional has none.
                ASSERT_TRUE(refused) << c.action << " " << c.key;
                EXPECT_THAT(*refused, HasSubstr(c.refusal));
            } else {
                // The streamed text is evaluated just when the check fails, so an accepted row
                // doesn't read the empty optional.
                EXPECT_FALSE(refused) << c.action << " " << c.key << ": " << *refused;
            }
        }
        EXPECT_THAT(*bindings.bindPadButton("Boost", "b"), HasSubstr("kept for the menus"));
        EXPECT_THAT(*bindings.bindPadButton("Boost", "y"), HasSubstr("\"Race\""));
        EXPECT_FALSE(bindings.bindPadButton("Boost", "leftstick"));
        bindings.setInvertPitch(true);
    }
    InputBindings restarted(*store);
    EXPECT_THAT(restarted.find("Boost")->keys, ElementsAre("R", "Right Shift"));
    // An unused slot stays in the list as an empty string, so the position of a key is its slot
    // number.
    EXPECT_THAT(restarted.find("Race")->keys, ElementsAre("T", ""));
    EXPECT_THAT(restarted.actionsForPadButton("leftstick"), ElementsAre("Boost"));
    EXPECT_TRUE(restarted.invertPitch());
    EXPECT_EQ(store->getInt("invertPitch"), 1);

    restarted.resetToDefaults();
    EXPECT_THAT(restarted.find("Boost")->keys, ElementsAre("B", ""));
    // Resetting also removes the saved entry, so the old key can't return at the next start.
    EXPECT_FALSE(store->hasKey("binding.Boost.1"));
}

TEST(InputBindings, ASaveThatGivesOneKeyToTwoActionsLeavesItWithTheFirst) {
    auto store = KeyValueStore::inMemory();
    // Written straight into the store, since bindKey would refuse a key that another action has.
    store->setString("binding.Boost.1", "R");  // Race, listed earlier, has R by default
    InputBindings bindings(*store);
    EXPECT_THAT(bindings.actionsForKey("R"), ElementsAre("Race"));
}

TEST(InputBindings, TheNextKeyHeardGoesToTheActionBeingRebound) {
    auto store = KeyValueStore::inMemory();
    InputBindings bindings(*store);
    std::vector<std::string> results;
    // No value means the binding was accepted; it is recorded as "ok" so that one list shows the
    // four outcomes in order.
    auto record = [&](const std::optional<std::string>& r) { results.push_back(r.value_or("ok")); };

    bindings.captureNext("Nitro", 0, record);
    EXPECT_TRUE(bindings.capturing());
    EXPECT_EQ(bindings.capturingAction(), "Nitro");
    bindings.heardKey("Space");  // the air brakes have it
    bindings.captureNext("Nitro", 0, record);
    bindings.heardKey("Escape");  // changes nothing
    bindings.captureNext("Nitro", 0, record);
    bindings.heardKey("M");
    bindings.captureNext("Nitro", 0, record);
    // The pad's back button cancels just as Escape does, and the result then speaks of a button
    // instead of a key.
    bindings.heardPadButton("back");
    EXPECT_FALSE(bindings.capturing());
    EXPECT_THAT(results, ElementsAre(HasSubstr("\"Air brakes\""), "no key was bound", "ok",
                                     "no button was bound"));
    EXPECT_THAT(bindings.actionsForKey("M"), ElementsAre("Nitro"));
    EXPECT_TRUE(bindings.actionsForKey("N").empty());
}

}  // namespace
