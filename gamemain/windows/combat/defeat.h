#pragma once

#include "gamemain/logic/combat/combat_results.h"
#include "gamemain/windows/combat/result_screen.h"

/// What the two defeat screens share: shortcuts to the screens where the player grows stronger.
class DefeatScreen : public ResultScreen<> {
protected:
    using ResultScreen::ResultScreen;

    /// A shortcut of the scrolling list to a full screen, which it opens from that role level on.
    void bindShortcut(int tag, WindowId target, int level = 0);
    TapSound adjustFormation();
    void openForge();
};

/// A lost combat; it is opened with an `eCombatResultType`.
class GWindowCombatLose : public DefeatScreen, public TakesRecord<CombatLoseArg> {
public:
    GWindowCombatLose();

private:
    void onLoad() override;
    void fill() override;
    TapSound forge();
    TapSound feedCard();
    void breakAgain();
};

/// A lost slave fight; it is opened with a `SlaveResultMode`.
class GWindowCombatLoseSlave : public DefeatScreen, public TakesRecord<CombatLoseSlaveArg> {
public:
    GWindowCombatLoseSlave();

private:
    void onLoad() override;
    void fill() override;
    TapSound forge();
};
