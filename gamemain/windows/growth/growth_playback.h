#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/actions/action.h"
#include "engine/scene/sprite_frame.h"
#include "gamemain/ui/node_handle.h"

/// How far an item has come within its level.
struct LevelProgress {
    /// From the item's whole experience, that at which its level began, and what the next level takes.
    static LevelProgress of(int level, int exp, int levelStart, int need);

    /// From 0 to 1.
    float share() const { return static_cast<float>(exp) / static_cast<float>(span); }

    int level = 0;
    int exp = 0;
    int span = 1;
};

/// The show of the two growth result screens, whose layouts tag it alike: the title pops up, the bar runs
/// level by level, the rows appear one by one, and at last the continue button.
class GrowthPlayback {
public:
    enum Tag { kContinue = 10019, kLevel = 10004, kTapLayer = 1009900 };

    struct Gain {
        LevelProgress before;
        LevelProgress after;
    };
    struct Show {
        NodeHandle title;
        std::vector<NodeHandle> rows;
        std::optional<Gain> gain = {};  ///< Without one, the bar does not run.
        float secondsBeforeRows = 0;
    };

    /// Call it after each load of the layout. `figure` is the node that hops.
    void attach(const NodeLookup& screen, const NodeHandle& figure);
    /// Ends the last show, and hides the continue button.
    void reset();
    void play(Show show);
    /// Jumps to the end. The continue button works half a second later, so that a double tap cannot close.
    void skip();

    bool isOver() const { return m_continue.isVisible(); }
    bool canContinue() const { return isOver() && m_continue.isEnabled(); }
    NodeHandle bar() const { return m_bar; }

private:
    void stop();
    void _runEnterAni() const;
    engine::Action barRun(const Gain& gain);
    engine::Action reveal() const;
    void LevelLabelChangeCallback() { m_level.setNumber(++m_shownLevel); }
    void scheduleFunc() const { m_continue.setEnabled(true); }

    NodeHandle m_figure;
    engine::Point m_figureHome;
    SpriteHandle m_effect;
    engine::SpriteFrame m_effectAtRest;
    NodeHandle m_bar;
    NodeHandle m_flash;
    LabelHandle m_level;
    ButtonHandle m_continue;

    Show m_show;
    int m_shownLevel = 0;
};
