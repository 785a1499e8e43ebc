/*
 * Runs actions on a node of a simulated stage and checks where the node is, how many actions still
 * run and which marks the callbacks left. start() spends an action's first tick, which takes no
 * time, so the frames after it count from zero. A default frame lasts 1/40 s: 20 frames are half
 * of a one-second move, 40 are all of it.
 */
#include "engine/actions/actions.h"

#include <gmock/gmock.h>

#include "tests/support/stage.h"

namespace {

using namespace engine;

class Actions : public testing::Test {
protected:
    Action note(char mark) {
        return call([this, mark] { notes += mark; });
    }

    /// An action's first tick takes no time, however long that frame was.
    void start(const Action& action) {
        node->run(action);
        stage.frames(1, 100);
    }

    support::Stage stage;
    NodePtr node = stage.add();
    std::string notes;
};

TEST_F(Actions, FollowTheirCurveAndEndExactly) {
    const Action move = moveBy(1, {100.3f, 0});
    // Halfway, easing in by 2 gives 0.5² = 0.25, so 25.075 of 100.3; easing out by 0.5 gives
    // 0.5^(1/0.5), the same. In "parallel" the move is over after ten frames, but the delay keeps
    // the action running. The end is compared exactly, so rounding must not add up.
    const struct {
        const char* name;
        Action action;
        float halfway, end;
    } cases[] = {
        {"by", move, 50.15f, 100.3f},
        {"ease in", easeIn(move, 2), 25.075f, 100.3f},
        {"ease out", easeOut(move, 0.5f), 25.075f, 100.3f},
        {"elastic", elasticOut(move, 0.5f), 97.166f, 100.3f},
        {"reverse", reverse(move), -50.15f, -100.3f},
        {"repeat", repeat(moveBy(0.25f, {10, 0}), 4), 20, 40},
        {"start read late", sequence(place({60, 0}), moveTo(1, {80, 0})), 70, 80},
        {"parallel", parallel(moveTo(0.25f, {7, 0}), delay(1)), 7, 7},
    };
    for (const auto& each : cases) {
        node->setPosition({});
        start(each.action);
        stage.frames(20);
        EXPECT_NEAR(node->position().x, each.halfway, 0.01) << each.name;
        EXPECT_EQ(node->runningActionCount(), 1) << each.name;
        stage.frames(20);
        EXPECT_EQ(node->position().x, each.end) << each.name;
        EXPECT_EQ(node->runningActionCount(), 0) << each.name;
    }
}

TEST_F(Actions, ALongFrameSkipsNoStepAndAnEmptyLoopDoesNotHang) {
    start(sequence(note('a'), repeat(sequence(delay(0.01f), note('b')), 3), moveBy(0, {1, 0}), note('c')));
    stage.frames(1, 100);
    EXPECT_EQ(notes, "abbbc");

    // A loop whose body takes no time runs once a frame. Repeated until the frame's time was used
    // up, it would never return.
    node->run(forever(note('.')));
    stage.frames(2);
    EXPECT_EQ(notes, "abbbc..");
}

TEST_F(Actions, ACallbackMayStopItsActionOrDestroyItsNode) {
    node->run(sequence(call([](Node& self) { self.stopAllActions(); }), note('x')));
    std::weak_ptr<Node> doomed = stage.add();
    doomed.lock()->run(sequence(note('a'), removeSelf(), note('y')));
    stage.frames(2);

    EXPECT_EQ(notes, "a");
    EXPECT_TRUE(doomed.expired());
}

TEST_F(Actions, AStepOnAnotherNodeStopsWithItsOwnerAndEndsWithItsTarget) {
    NodePtr target = stage.add();
    const Action push = sequence(on(*target, moveBy(1, {40, 0})), note('a'));
    start(push);
    stage.frames(10);
    node->stopAllActions();
    stage.frames(10);
    EXPECT_NEAR(target->position().x, 10, 1e-3);

    start(push);
    // The test gives up its own reference too. The step on the removed node then counts as over,
    // and the next one runs within a frame.
    std::exchange(target, nullptr)->removeFromParent();
    stage.frames(1);
    EXPECT_EQ(notes, "a");
}

}  // namespace
