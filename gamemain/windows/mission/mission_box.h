/*
 * Declares the chapter box, one window for both accepting and handing in, and the listener for its
 * two buttons.
 */
#pragma once

#include "gamemain/logic/mission/mission_records.h"
#include "gamemain/ui/screen.h"

struct MissionProperty;

struct GWMissionSubmit_EventListener : UIEventListener {
    void btnAcceptCallback();
    void btnSubmitCallback();
};

/// Hands in the chapter of its record or takes it on, as its `MissionBoxMode` says.
class GWindowMissionSubmit : public Screen<GWMissionSubmit_EventListener>, public TakesRecord<int32_t> {
public:
    GWindowMissionSubmit()
        : Screen({.name = "GWindowMissionSubmit",
                  .layout = "missionsubmit.layout.xml",
                  .zOrder = 10'000,
                  .modal = true}) {}

    bool open(int mode, GameScene* scene) override;
    // Keeps the mode of the last opening that had one; without any, the box hands in.
    bool open(GameScene* scene) override;

private:
    void onLoad() override;
    void fill() override;
    void showAmount(int titleTag, int valueTag, int amount) const;
    void showAward(const MissionProperty& chapter) const;

    // Set by the opening with a mode and read by `fill`.
    bool m_accepts = false;
};
