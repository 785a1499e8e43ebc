/*
 * Drives buttons, scroll views, sliders and text fields with touches and typed text on a simulated
 * stage, and checks the events, offsets, values and text that result. The button listeners append
 * their event numbers to one shared list, which eventsOf() empties after its swipe, so a call
 * returns its own events alone. The lists are 200 high over content of 1000, so without bouncing
 * their offset lies between -800 and 0.
 */
#include <gmock/gmock.h>

#include "engine/controls/button.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/slider.h"
#include "engine/controls/text_field.h"
#include "tests/support/stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class Controls : public testing::Test {
protected:
    /// A button of 100 x 100 at the origin of its parent.
    std::shared_ptr<Button> addButton(Node& parent) {
        auto button = std::make_shared<Button>();
        button->setPreferredSize({100, 100});
        button->setZoomOnTouch(false);
        button->setPosition({50, 50});
        // Added in the reverse of the order the tests expect, so what they see is the order of the
        // events and not that of registration.
        for (const unsigned event : {512, 64, 32, 1}) {
            button->addListener(event, [this, event](Node&) { events.push_back(event); });
        }
        parent.addChild(button);
        return button;
    }

    std::shared_ptr<ScrollView> addList() {
        auto list = stage.add<ScrollView>(Size{200, 200});
        list->setContentSize({200, 1000});
        return list;
    }

    std::vector<unsigned> eventsOf(Point from, Point to) {
        stage.swipe(from, to);
        return std::exchange(events, {});
    }

    support::Stage stage;
    std::vector<unsigned> events;
};

TEST_F(Controls, AButtonClicksOnlyWhenTheFingerHardlyMoved) {
    const NodePtr root = stage.add();
    const auto button = addButton(*root);
    // Moved by 7.9 and 7, more than 10 in a straight line, and still a click: the limit of 8 holds
    // for each axis by itself. Exactly 8 along one axis is already too far, and x = 150 lies
    // outside the button.
    EXPECT_THAT(eventsOf({50, 50}, {57.9f, 43}), ElementsAre(1, 32, 512));
    EXPECT_THAT(eventsOf({50, 50}, {50, 58}), ElementsAre(1, 32));
    EXPECT_THAT(eventsOf({50, 50}, {150, 50}), ElementsAre(1, 64));

    root->setVisible(false);
    EXPECT_THAT(eventsOf({50, 50}, {50, 50}), IsEmpty());
    root->setVisible(true);
    button->setEnabled(false);
    EXPECT_THAT(eventsOf({50, 50}, {50, 50}), IsEmpty());
}

TEST_F(Controls, AListenerMayDestroyItsButton) {
    const std::weak_ptr<Button> button = addButton(stage.scene());
    button.lock()->addListener(CONTROL_EVENT_TOUCH_UP_INSIDE,
                               [](Node& sender) { sender.removeFromParent(); });
    EXPECT_THAT(eventsOf({50, 50}, {50, 50}), testing::Contains(32));
    EXPECT_TRUE(button.expired());
}

TEST_F(Controls, OnlyTheShownPartOfAScrolledButtonReacts) {
    const auto list = addList();
    addButton(*list);
    // Shifts the button from 0..100 to 150..250, of which the list shows the part up to 200.
    list->setOffset({0, 150});
    EXPECT_THAT(eventsOf({50, 210}, {50, 210}), IsEmpty());
    EXPECT_THAT(eventsOf({50, 190}, {50, 190}), ElementsAre(1, 32, 512));
}

TEST_F(Controls, AFlungListGlidesOnAndSettlesExactlyAtItsEnd) {
    const auto list = addList();
    list->setOffset({0, -200});
    stage.engine().touchBegan(0, {50, 10});
    // Dragging from 10 to 130 moves the offset by 120, from -200 to -80. The frame after each move
    // gives the finger a speed, and the glide covers the remaining 80.
    for (const float y : {40, 70, 100, 130}) {
        stage.engine().touchMoved(0, {y, y});
        stage.frames(1);
    }
    stage.engine().touchEnded(0, {130, 130});
    EXPECT_EQ(list->offset(), (Point{0, -80}));

    stage.frames(200);
    EXPECT_EQ(list->offset(), Point{});
    EXPECT_FALSE(list->isCoasting());
}

TEST_F(Controls, AnOffsetIsClampedOnlyWithoutBouncingAndAlwaysHeard) {
    const auto list = addList();
    std::vector<float> heard;
    list->setScrollListener([&](ScrollView& view) { heard.push_back(view.offset().y); });
    list->setOffset({0, -900});
    stage.frames(40);
    // The same offset again still calls the listener, while the 40 frames before it added no call.
    list->setOffset({0, -900});
    list->setBounces(false);
    list->setOffset({0, -900});
    EXPECT_THAT(heard, ElementsAre(-900, -900, -800));
}

TEST_F(Controls, ATurnedSliderFollowsTheFingerWithinItsAllowedRange) {
    const auto sized = [](Size size) { return std::make_shared<Sprite>(nullptr, Rect{{}, size}); };
    const auto slider = stage.add<Slider>(sized({200, 20}), sized({200, 20}), sized({20, 20}));
    slider->setPosition({100, 100});
    slider->setRotation(90);
    slider->setMaximum(10);
    slider->setMaximumAllowed(8);

    // Turned by 90 degrees, the track runs from y = 200 to y = 0, so a tap at 150 is a quarter of
    // the way: 2.5 of 10. The swipe beyond the end would give 10 and is held at 8.
    stage.tap({100, 150});
    EXPECT_NEAR(slider->value(), 2.5, 1e-3);
    stage.swipe({100, 150}, {100, -50});
    EXPECT_EQ(slider->value(), 8);
}

TEST_F(Controls, OneFieldAtATimeTakesWhatIsTyped) {
    const auto first = stage.add<TextField>("name");
    const auto second = stage.add<TextField>();
    first->attachToInputMethod();
    stage.engine().insertText("a天下");
    stage.engine().deleteBackward();
    second->attachToInputMethod();
    EXPECT_TRUE(stage.host().keyboardOpen);
    // The line break ends the input and closes the keyboard, so "c" reaches neither field.
    stage.engine().insertText("b\nc");

    EXPECT_EQ(first->text(), "a天");
    EXPECT_EQ(second->text(), "b");
    EXPECT_FALSE(stage.host().keyboardOpen);
}

}  // namespace
