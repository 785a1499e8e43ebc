/*
 * Checks how nodes are placed, ordered and removed, how timers beat, and when the director changes
 * scenes. Where time matters, a stage is stepped frame by frame, and the expected numbers rest on
 * a frame of 1/40 second: a move of 40 in one second advances by 1 per frame.
 */
#include <gmock/gmock.h>

#include "engine/actions/actions.h"
#include "tests/support/stage.h"

namespace {

using namespace engine;
using testing::ElementsAre;

TEST(Node, ScalesAndTurnsAboutItsAnchorHoweverItIsPlaced) {
    const auto node = std::make_shared<Node>();
    node->setContentSize({40, 20});
    node->setAnchor(kAnchorCenter);
    node->setPosition({100, 100});
    node->setScale(2, 1);
    EXPECT_EQ(node->frame(), (Rect{{60, 90}, {80, 20}}));
    // The lower left corner of the unscaled node now lies at (100, 100), so its centre is (120,
    // 110). Scaling still goes about the centre: 120 - 80 / 2 = 80.
    node->setIgnoreAnchor(true);
    EXPECT_EQ(node->frame(), (Rect{{80, 100}, {80, 20}}));

    node->setRotation(90);
    EXPECT_NEAR(node->toWorld({40, 10}).y, 70, 1e-3) << "the right edge turns downwards";
    EXPECT_NEAR(node->toLocal({120, 70}).x, 40, 1e-3);

    for (const float scale : {0.0f, 0.001f}) {
        node->setScale(scale);
        // The point is the centre itself, which a node too small to see must still refuse. The
        // conversion to local coordinates must not divide by that scale blindly.
        EXPECT_FALSE(node->hitTest({120, 110}));
        EXPECT_TRUE(std::isfinite(node->toLocal({1, 1}).x));
    }
}

TEST(Node, KeepsChildrenByZThenByInsertion) {
    const auto parent = std::make_shared<Node>();
    for (const auto& [z, tag] : {std::pair{1'010'000'000, 1}, {0, 2}, {-1, 3}, {0, 4}, {0, 0}}) {
        parent->addChild(std::make_shared<Node>(), z, tag);
    }
    // The child already has this z, but setting it again moves it behind the others of the same z:
    // 4, 0, then 2.
    parent->childByTag(2)->setZOrder(0);

    std::vector<int> tags;
    for (const NodePtr& child : parent->children()) tags.push_back(child->tag());
    EXPECT_THAT(tags, ElementsAre(3, 4, 0, 2, 1));
}

TEST(Node, RemovalPausesOrDropsWhatRuns) {
    support::Stage stage;
    const NodePtr node = stage.add();
    int calls = 0;
    node->run(moveBy(1, {40, 0}));
    // The action spends its first frame on starting. The ten frames before the removal and the ten
    // after the return then make 20; the ten in between add nothing.
    stage.frames(1);
    node->schedule("count", 0, [&](float) { ++calls; });
    stage.frames(10);

    node->removeFromParent(Node::Cleanup::Keep);
    stage.frames(10);
    stage.scene().addChild(node);
    stage.frames(10);
    EXPECT_NEAR(node->position().x, 20, 1e-3);
    EXPECT_EQ(calls, 20);

    node->removeFromParent();
    stage.scene().addChild(node);
    stage.frames(10);
    EXPECT_EQ(node->runningActionCount(), 0);
    EXPECT_EQ(calls, 20);
}

TEST(Timer, KeepsItsBeatAndMayEndItself) {
    support::Stage stage;
    int beats = 0;
    int once = 0;
    auto timer = std::make_unique<Timer>();
    timer->start(0.1f, [&](float) {
        // The timer destroys itself inside its own callback, so nothing may touch it after the
        // callback returns.
        if (++beats == 3) timer.reset();
    });
    Timer single;
    single.startOnce(0.2f, [&](float) { ++once; });

    // A beat of 0.1 seconds is four frames and the single shot of 0.2 seconds is eight, so frame 8
    // brings both the second beat and the shot.
    stage.frames(7);
    EXPECT_THAT((std::array{beats, once}), ElementsAre(1, 0));
    stage.frames(1);
    EXPECT_THAT((std::array{beats, once}), ElementsAre(2, 1));
    stage.frames(40);
    EXPECT_THAT((std::array{beats, once}), ElementsAre(3, 1));
}

TEST(Director, SwitchesAndEndsOnlyBetweenFrames) {
    support::Stage stage;
    const NodePtr walker = stage.add();
    walker->run(moveBy(1, {40, 0}));
    const auto skipped = std::make_shared<Scene>();
    const auto next = std::make_shared<Scene>();

    director().switchScene(skipped);
    // The later request replaces the earlier one, so the skipped scene is not started.
    director().switchScene(next);
    EXPECT_EQ(director().runningScene(), &stage.scene());
    stage.frames(10);
    EXPECT_TRUE(next->isRunning());
    EXPECT_FALSE(skipped->isRunning() || walker->isRunning());
    EXPECT_EQ(walker->runningActionCount(), 1) << "a scene that is left keeps its actions";

    director().end();
    EXPECT_FALSE(stage.engine().hasEnded());
    stage.frames(1);
    EXPECT_TRUE(stage.engine().hasEnded());
}

}  // namespace
