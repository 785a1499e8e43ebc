#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/sprite_frame.h"
#include "gamemain/logic/boss/boss_logic.h"
#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"

struct GWBossMainList_EventListener : ListenerOf<class GWindowBossMain> {
    void btnBackCallback();
    void btnAttackCallback();
    void btnBestirCallback(BestirKind kind);
};

/// The fight against the world boss. It is opened with a `BossRedraw`, also by the module's answers, and
/// moves the phase on when its timer runs out.
class GWindowBossMain : public Screen<GWBossMainList_EventListener> {
public:
    GWindowBossMain();

    bool open(GameScene* scene) override;
    bool open(int redraw, GameScene* scene) override;
    bool close() override;

private:
    friend Listener;
    void onLoad() override;
    void onBeforeFrame() override;

    void runGathering();
    void runFight();
    void announceTimeUp();
    void showPhase(const char* picture, engine::Color color, int64_t secondsLeft);
    void showCooldown();

    void showRanking();
    void setBossLayer();
    void showLife();
    void showOthers();

    // The two pictures as the layout has them.
    engine::SpriteFrame m_layoutBoss;
    engine::TexturePtr m_layoutBar;

    std::optional<int> m_shownBossId;
    bool m_barBlinks = false;
    bool m_mayAttack = false;
    bool m_timeUpAnnounced = false;
    /// A server that answers that the fight has not begun ends each gathering at once: it is asked again
    /// only after a pause.
    static constexpr uint32_t kStartTimePauseMs = 5000;
    Throttle m_startTimeAsked{kStartTimePauseMs};
};
