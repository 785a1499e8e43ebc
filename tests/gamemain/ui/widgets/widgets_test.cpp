/*
 * Drives single widgets on a stage with simulated touches, pictures of known size and counted
 * frames, then checks the events they report and the places where their parts end up. Each test
 * gets a fresh stage, so added pictures and nodes don't carry over. The expected coordinates
 * follow from the sizes set in the test itself and count upwards from the bottom left.
 */
#include <gmock/gmock.h>

#include "gamemain/ui/widgets/card_button.h"
#include "gamemain/ui/widgets/card_sprite.h"
#include "gamemain/ui/widgets/drag_layer.h"
#include "gamemain/ui/widgets/layer_event.h"
#include "gamemain/ui/widgets/rich_label.h"
#include "gamemain/ui/widgets/scroll_label.h"
#include "gamemain/ui/widgets/turn_card_sprite.h"
#include "tests/support/picture_stage.h"

namespace {

using engine::Point;
using engine::Rect;
using engine::Size;
using testing::ElementsAre;

struct Widgets : testing::Test {
    support::PictureStage stage;
};

TEST_F(Widgets, ATouchLayerTellsClicksFromDrags) {
    const auto layer = stage.add<LayerEvent>();
    layer->setContentSize({100, 100});
    std::vector<unsigned> heard;
    // Each bit gets its own listener, so the list shows which events came and in what order.
    for (unsigned bit = 1; bit <= LAYER_EVENT_CLICK; bit *= 2) {
        layer->addListener(bit, [&heard, bit](engine::Node&) { heard.push_back(bit); });
    }
    const auto swipeTo = [&](Point end) {
        stage.swipe({50, 50}, end);
        // Taking the list out leaves it empty for the next swipe.
        return std::exchange(heard, {});
    };
    // Both axes move by 7 here, about 9.9 in a straight line, and it is still a click; 8 along one
    // axis is not. The limit therefore holds for each axis by itself.
    EXPECT_THAT(swipeTo({57, 43}), ElementsAre(1, 2, 32, 256));
    EXPECT_THAT(swipeTo({50, 58}), ElementsAre(1, 2, 32));
    // The finger lifts outside the layer, 100 wide, so 4 and 64 come in place of 2 and 32.
    EXPECT_THAT(swipeTo({150, 50}), ElementsAre(1, 4, 64));

    // A swipe that ends where it began would be a click, but being visible again is not enough for
    // a layer that was hidden when it entered.
    layer->setVisible(false);
    layer->exit();
    layer->enter();
    layer->setVisible(true);
    EXPECT_THAT(swipeTo({50, 50}), ElementsAre()) << "it entered hidden";
}

TEST_F(Widgets, ADragLayerStaysOnScreenAndReportsOnlyTaps) {
    struct Taps : DragLayerClickDelegate {
        void OnClick(const engine::Touch&) override { ++count; }
        int count = 0;
    } taps;
    const auto layer = stage.add<DragLayer>();
    layer->setContentSize({100, 100});
    layer->setClickDelegate(&taps);
    // The finger moves by (650, -30). The layer stops at x = 620, where its right edge is at 620 +
    // 100 = 720, and at y = 0.
    stage.swipe({50, 50}, {700, 20});
    EXPECT_EQ(layer->position(), (Point{620, 0}));
    EXPECT_EQ(taps.count, 0);
    // This point lies on the layer only in its new place.
    stage.tap({650, 50});
    EXPECT_EQ(taps.count, 1);
}

TEST_F(Widgets, MarksFollowTheirCardsSize) {
    stage.addPicture("card.png", 100, 100);
    stage.addPicture("image/common/shuxing03.png", 20, 20);
    stage.addPicture("image/common/q_5.png", 30, 10);
    const auto sprite = CardSprite::create("card.png");
    const auto button = std::make_shared<CardButton>(engine::NineSlice::fromFile("card.png"));
    for (CardMarks* card : std::initializer_list<CardMarks*>{sprite.get(), button.get()}) {
        card->setWuxingValue(7);
        // The highest quality picture here is q_5.png, and a quality of 9 ends up with that one.
        card->setCardQuality(9);
    }
    sprite->stretchTo({50, 200});
    button->setPreferredSize({50, 200});

    // Stretching the sprite from 100x100 to 50x200 scales its corner mark by 0.5 and 2, so 20x20
    // becomes 10x40 at x = 50 - 10. The button's mark keeps its size and sits at 50 - 20 = 30. The
    // quality mark is not scaled either, and sticks out 3 to the left and 2 above the top.
    EXPECT_EQ(sprite->childByTag(kCornerMarkTag)->frame(), (Rect{{40, 0}, {10, 40}}));
    EXPECT_EQ(button->childByTag(kCornerMarkTag)->frame(), (Rect{{30, 0}, {20, 20}}));
    EXPECT_EQ(sprite->childByTag(kQualityMarkTag)->frame(), (Rect{{-3, 192}, {30, 10}}));
    // A negative quality takes the mark away altogether.
    sprite->setCardQuality(-1);
    EXPECT_FALSE(sprite->childByTag(kQualityMarkTag));
}

TEST_F(Widgets, ARichLabelWrapsAndAlignsAsOneBlock) {
    stage.addPicture("low.png", 40, 10);
    stage.addPicture("tall.png", 40, 30);
    // The missing picture leaves no piece behind. Two pictures fill 80 of the 100, so the third
    // one wraps.
    const auto label =
        stage.add<RichLabelTTF>("[image=low.png][image=none.png][image=low.png][image=tall.png]",
                                engine::TextStyle{.fontSize = 16, .box = {100, 100}});
    const auto places = [&] {
        std::vector<Point> all;
        for (const auto& piece : label->children()) all.push_back(piece->position());
        return all;
    };
    // The tall picture deepens the first line to 30 + 2; its own is 16 + 2.
    EXPECT_THAT(places(), ElementsAre(Point{0, 68}, Point{40, 68}, Point{0, 50}));
    EXPECT_EQ(label->getComponentFrameSize(), (Size{80, 50}));
    // The block of 80x50 moves as a whole: 100 - 80 = 20 to the right, and its bottom to (100 -
    // 50) / 2 = 25. The lone picture of the second line therefore starts at 20, not at 60.
    label->setHorizontalAlignment(engine::HorizontalAlignment::Right);
    label->setVerticalAlignment(engine::VerticalAlignment::Center);
    EXPECT_THAT(places(), ElementsAre(Point{20, 43}, Point{60, 43}, Point{20, 25}));
}

TEST_F(Widgets, AScrollLabelScrollsOnlyALongText) {
    const auto label = stage.add<ScrollLabel>();
    label->setWidgetSize({200, 30});
    label->setFontSize(20);
    label->setString("天下第一剑客天下第一剑客天下第一剑客");
    stage.swipe({150, 10}, {50, 10});
    EXPECT_EQ(label->offset(), (Point{-100, 0}));
    // A new text that fits puts the offset back to zero, and the same swipe then moves nothing.
    label->setString("剑客");
    stage.swipe({150, 10}, {50, 10});
    EXPECT_EQ(label->offset(), Point{});
}

TEST_F(Widgets, ACardTurnsOverAndBack) {
    const auto face = std::make_shared<engine::Node>(), back = std::make_shared<engine::Node>();
    // Creation fails while the face has no tag of its own, and succeeds once it has one.
    EXPECT_FALSE(TurnCardSprite::create(face, back, 1));
    face->setTag(1);
    const auto card = TurnCardSprite::create(face, back, 1);
    stage.scene().addChild(card);
    // After 15 frames the old side is still the one shown; by 45 they have changed places, in
    // either direction.
    for (const bool open : {true, false}) {
        card->openTurnCard(open);
        stage.frames(15);
        EXPECT_NE(face->isVisible(), open);
        stage.frames(30);
        EXPECT_EQ(face->isVisible(), open);
        EXPECT_NE(back->isVisible(), open);
    }
    EXPECT_EQ(back->turn(), 0);
}

}  // namespace
