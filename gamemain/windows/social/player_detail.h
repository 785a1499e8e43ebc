#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/windows/social/social_pieces.h"

struct GWPlayerDetail_EventListener : PlayerCardListener {
    void btnForceSlaveCallback();
    void btnRobSlaveCallback();
    void btnForceFromOwnerCallback();
    void btnSaveFromOwnerCallback();

private:
    ChatTargetData shownPlayer() const override;
};

/// The card of a player who is neither the player's slave nor the owner, with the fights that his relation
/// allows. An open argument replaces that relation.
class GWindowPlayerDetail : public Screen<GWPlayerDetail_EventListener>,
                            public TakesRecord<PVPPlayerListUnit> {
public:
    GWindowPlayerDetail();

    void setUserData(const PVPPlayerListUnit& player) override;
    using Screen::open;
    bool open(int type, GameScene* scene) override;

private:
    void onLoad() override;
    void fill() override;

    int m_displayType = SOCIAL_STATE_FREE;
};
