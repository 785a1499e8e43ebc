#pragma once

#include <array>

#include "gamemain/logic/activity/activity_records.h"
#include "gamemain/ui/screen.h"

struct GWShootMainList_EventListener : ListenerOf<class GWindowShootMain> {
    void btnShootLayerClickCallback(int index);
    void btnAwardExplainCallback();
};

/// The shooting game: twelve talking targets and an arrow. Opened with a `ShootMode`, which a plain open and
/// a refresh repeat; `SHOOT_FIRE` is never repeated. Targets count from 0, four to a row.
class GWindowShootMain : public Screen<GWShootMainList_EventListener>, public TakesRecord<sItemData> {
public:
    GWindowShootMain();

    using Screen::open;
    bool open(int mode, GameScene* scene) override;
    bool close() override;
    void setUserData(const sItemData& award) override;

private:
    friend Listener;
    static constexpr int kTargets = 12;

    struct Target {
        NodeHandle picture;
        NodeHandle marker;  ///< the arrow that sticks in it
        LabelHandle name;
    };

    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;

    void showTargets() const;
    void showShots() const;
    void showPool() const;
    void showMarkers() const;

    void fire();
    void _runShootTargetAni(int index);
    /// Returns the seconds until the last coin has landed in `pot`.
    float dropCoins(const NodeRef& source, const NodeRef& pot, int count, int spread) const;
    void showBanner(int kind) const;
    void showCoinShower() const;
    engine::Action finishAward() const;

    void say(int index, std::string_view text);
    /// One of the lines of the target's card, counted from 1.
    void sayLine(int index, int line);

    std::array<Target, kTargets> m_targets;
    NodeHandle m_coins;
    int m_mode = SHOOT_SHOW_ALL;
    int m_aimedAt = -1;
    uint32_t m_lastSpeechTick = 0;
};
