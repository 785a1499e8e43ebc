#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct Milestone;

struct GWLoginDayAward_EventListener : ListenerOf<class GWindowLoginDayAward> {
    void btnApplyCallback(int day);
};

/// The awards for days logged in. The list grows by a page when it is scrolled to its end.
class GWindowLoginDayAward : public Screen<GWLoginDayAward_EventListener> {
public:
    GWindowLoginDayAward();

    bool open(int argument, GameScene* scene) override;
    bool open(GameScene* scene) override;

private:
    static constexpr size_t kRowsPerPage = 20;
    static constexpr uint32_t kPageIntervalMs = 1000;

    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void fillRow(const NodeHandle& row, const Milestone& day);
    void scrollViewDidScroll();

    ScrollHandle m_list;
    size_t m_rowLimit = kRowsPerPage;
    Throttle m_pageGrowth{kPageIntervalMs};
    bool m_needsRefresh = false;
};

struct GWLevelAward_EventListener : ListenerOf<class GWindowLevelAward> {
    void btnApplyCallback(int level);
    /// A tap on an award only sounds.
    void btnDetailCallback() {}
};

/// The awards for role levels.
class GWindowLevelAward : public Screen<GWLevelAward_EventListener> {
public:
    GWindowLevelAward();

    bool open(int argument, GameScene* scene) override;
    bool open(GameScene* scene) override;

private:
    void onLoad() override;
    void fill() override;
    void fillRow(const NodeHandle& row, const Milestone& level);
};
