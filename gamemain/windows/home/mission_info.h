#pragma once

#include "gamemain/ui/game_window.h"

struct MissionProperty;

/// The chapter being played with its costs and awards, and bars of its progress, experience and health.
class GWindowMainMissionInfo : public GameWindow {
public:
    GWindowMainMissionInfo();

private:
    void onLoad() override;
    void fill() override;
    NodeHandle wrapInProgressBar(int pictureTag) const;
    void updateWindowContent() const;
    void showExtraAward(const MissionProperty& chapter) const;
    void showScenarios() const;
    void showExperience() const;
    void showHealth() const;

    NodeHandle m_scenarioBar;
    NodeHandle m_experienceBar;
    NodeHandle m_healthBar;
};
