#pragma once

#include "gamemain/windows/combat/result_screen.h"
#include "gamemain/windows/common/award_strip.h"

/// The list of awards, after a combat and for every other feature. It does not open for an empty list.
class GWindowCombatWin : public ResultScreen<>, public TakesRecord<AwardList> {
public:
    GWindowCombatWin();

    bool open(GameScene* scene) override { return !getUserData().empty() && GameWindow::open(scene); }
    bool close() override;

private:
    void onLoad() override;
    void fill() override;
    void confirm();

    AwardStrip m_awards;
};

/// A victory of the formation, with the experience and money that it brought. Items follow in the award list.
class GWindowCombatWinEx : public ResultScreen<>, public TakesRecord<AwardList> {
public:
    GWindowCombatWinEx();

private:
    void onLoad() override;
    void fill() override;
    void showCard(int slot, const std::string& experience) const;
    std::string gainText(int itemId) const;
    void continueToItems();
};
