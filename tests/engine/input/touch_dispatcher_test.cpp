/*
 * Checks which handlers hear a touch and in what order. The listeners append to one shared string,
 * so the result of a tap shows the order of the beginnings and then of the endings. The tests
 * register listeners under changing priorities, modal levels and rules, and compare that string.
 */
#include "engine/input/touch_dispatcher.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

/// Claims every touch, and writes its letter when one begins and its capital when one ends.
class Listener : public TouchHandler {
public:
    Listener(char letter, std::string& heard) : m_letter(letter), m_heard(heard) {}

    bool onTouchBegan(const Touch&) override {
        m_heard += m_letter;
        // The reaction is taken out of the member before it is called, so it runs once and may
        // register this listener again from within.
        if (reaction) std::exchange(reaction, nullptr)();
        return true;
    }
    void onTouchEnded(const Touch&) override { m_heard += static_cast<char>(std::toupper(m_letter)); }

    std::function<void()> reaction;

private:
    char m_letter;
    std::string& m_heard;
};

class Touches : public testing::Test {
protected:
    std::string tap() {
        dispatcher.touchBegan(0, {});
        dispatcher.touchEnded(0, {});
        return std::exchange(heard, {});
    }

    TouchDispatcher dispatcher;
    std::string heard;
    // The listeners come last because they refer to the string above, and because members are
    // destroyed in reverse order, so they go while the dispatcher still exists.
    Listener a{'a', heard}, b{'b', heard}, c{'c', heard};
};

TEST(TouchRules, GiveEachBandItsPriorities) {
    // A valve of 2 with an own priority of 5 gives -2 * 1,000,000 - 5. With a valve the sign of
    // the own priority is dropped and the special base has no effect; without one the base is
    // added, as in -10 + 3. A step lowers 10,000,000 by ten each, and 1,000,003 counts like 3.
    const struct {
        TouchRules rules;
        int own, effective;
    } cases[] = {
        {{.valve = 2}, 5, -2'000'005},       {{.valve = 1, .specialBase = -10}, -5, -1'000'005},
        {{.specialBase = -10}, 3, -7},       {{.step = 3}, 0, 9'999'970},
        {{.step = 1'000'003}, 0, 9'999'970},
    };
    for (const auto& each : cases) EXPECT_EQ(each.rules.effectivePriority(each.own), each.effective);
}

TEST_F(Touches, GoByPriorityThenToTheLatestUntilOneSwallows) {
    dispatcher.add(a, 1, false);
    dispatcher.add(b, 1, false);
    dispatcher.add(c, 2, false);
    EXPECT_EQ(tap(), "bacBAC");
    // Adding a handler again makes it the latest of its priority, so it now comes before b and
    // swallows the touch.
    dispatcher.add(a, 1, true);
    EXPECT_EQ(tap(), "aA");
    // With so high a number the handler is not called at all, not even last.
    dispatcher.setPriority(a, 100'000'001);
    EXPECT_EQ(tap(), "bcBC");
}

TEST_F(Touches, OnlyTheTopModalLevelTakesThemUntilItLeaves) {
    dispatcher.setPriorityValveEnable(true);
    dispatcher.add(a, 0, false);
    dispatcher.setPriorityValveEnable(true);
    dispatcher.add(b, 0, false);
    // Switching the valve off affects later registrations: c gets no modal level, while a and b
    // keep levels 1 and 2.
    dispatcher.setPriorityValveEnable(false);
    dispatcher.add(c, 0, false);
    EXPECT_EQ(dispatcher.topModalLevel(), 2);
    EXPECT_EQ(tap(), "bB");

    dispatcher.remove(b);
    EXPECT_EQ(tap(), "aA");
    dispatcher.remove(a);
    EXPECT_EQ(tap(), "cC");
}

TEST_F(Touches, OverlaysAndRaisedHandlersLetTheLevelsBelowThrough) {
    dispatcher.setPriorityValveEnable(true);
    dispatcher.add(a, 0, false);
    dispatcher.add(c, 0, false);
    dispatcher.setPriorityValveEnable(true);
    dispatcher.setRules({.valve = 3, .overlay = true});
    dispatcher.add(b, 0, false);
    EXPECT_EQ(tap(), "bcaBCA") << "an overlay does not cover a modal window";

    dispatcher.setRules({.valve = 4});
    Listener d{'d', heard};
    dispatcher.add(d, 0, false);
    // Both a and c were registered on level 1, but just a is raised, so c stays silent under the
    // new level 4.
    dispatcher.setPriority(a, -1'000'319);
    EXPECT_EQ(tap(), "dbaDBA") << "a raised handler and the overlay answer beside the top level";
}

TEST_F(Touches, ACallbackMayRegisterAndDestroyHandlers) {
    auto doomed = std::make_unique<Listener>('d', heard);
    dispatcher.setSpecialPriorityBase(10);
    dispatcher.add(a, 1, false);
    dispatcher.add(*doomed, 2, false);
    dispatcher.add(b, 3, false);
    // This runs while the dispatcher is still going through its handlers. The base of 10 puts a at
    // 11, the doomed one at 12 and b at 13; afterwards c has 14 and a has 15, which is the order
    // of the second tap.
    a.reaction = [&] {
        doomed.reset();
        dispatcher.add(a, 5, false);
        dispatcher.add(c, 4, false);
        EXPECT_EQ(dispatcher.priorityOf(c), 14);
    };

    EXPECT_EQ(tap(), "abB") << "registering anew drops the claimed touch";
    EXPECT_EQ(tap(), "bcaBCA");
}

}  // namespace
