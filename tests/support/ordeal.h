#pragma once

#include <map>
#include <random>
#include <vector>

#include "tests/support/journey.h"

/// A journey in which chance decides, played by the veteran or by a newcomer. QORVEX_SEED chooses the run, so
/// that a failure replays; QORVEX_LENGTH multiplies its length.
class Ordeal : public Journey {
protected:
    enum Role { kVeteran, kNewcomer };

    /// A newcomer is a player whose role the journey has still to create.
    explicit Ordeal(Role role = kVeteran);

    int rounds(int usual) const;
    /// The QORVEX_SEED that chose the run; 1 when it is not set.
    static int seedSetting();
    /// From 0 to `count` - 1.
    size_t below(size_t count) { return m_random() % count; }
    bool oneIn(size_t count) { return below(count) == 0; }
    template <class List>
    auto anyOf(const List& list) {
        return list[below(std::size(list))];
    }

    /// Touches a control that a finger could reach, the less worn the likelier; any point when there is none.
    void tapSomething();
    /// A tap, or now and then a drag, some typing, the back key or a wait.
    void doSomething();
    bool isPlaying() const;
    /// A control that a finger could reach, the less worn the likelier; any point when there is none.
    engine::Point chooseTarget();
    /// Whether the last target chosen is a button that takes taps.
    bool isButtonChosen() const { return m_isButtonChosen; }
    int chosenTag() const { return m_chosenTag; }
    /// The control chosen last, until the next frame; null for a point that is none.
    const engine::Node* chosenNode() const { return m_chosenNode; }
    /// A touch that moves from one point to the other, with a few frames between its steps.
    void swipe(engine::Point from, engine::Point to);
    /// Hears each touch, key and typing of the monkey as it happens.
    virtual void onInput() {}
    /// Hears that `tapSomething` is about to touch the target that it chose.
    virtual void beforeTap() {}
    /// Hears the finger leave the screen, before the frames that follow.
    virtual void onTouchEnded() {}

    std::mt19937 m_random;
    /// What `doSomething` did so far.
    struct Tally {
        int taps = 0;
        int drags = 0;
        int typings = 0;
        int backKeys = 0;
        int waits = 0;
    } m_tally;

private:
    engine::Point anyPoint();

    /// How often each control was touched, by its place on the screen and its tag.
    std::map<std::tuple<int, int, int>, int> m_wear;
    bool m_isButtonChosen = false;
    int m_chosenTag = 0;
    const engine::Node* m_chosenNode = nullptr;
};
