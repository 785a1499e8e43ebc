#pragma once

#include "gamemain/ui/screen.h"
#include "gamemain/ui/timing.h"
#include "gamemain/windows/social/social_pieces.h"

struct GWSlaveDetail_EventListener : PlayerCardListener {
    void btnReleaseCallback();
    void btnTeachCallback();

private:
    ChatTargetData shownPlayer() const override;
};

/// The card of one of the player's slaves: when he goes free, and when he can be taught again.
class GWindowSlaveDetail : public Screen<GWSlaveDetail_EventListener>, public TakesRecord<SlaveUnit> {
public:
    GWindowSlaveDetail();

private:
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void showCountdowns();

    SecondWatch m_second;
};

struct GWMyOwnerDetail_EventListener : PlayerCardListener {
    void btnResistCallback();
    void btnFlatterCallback();

private:
    ChatTargetData shownPlayer() const override;
};

/// The card of the player's owner. It closes itself when the player's term is over.
class GWindowMyOwnerDetail : public Screen<GWMyOwnerDetail_EventListener> {
public:
    GWindowMyOwnerDetail();

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;
    void showCountdowns();

    PlayerProfile m_owner;
    SecondWatch m_second;
};
