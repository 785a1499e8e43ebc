/*
 * Shows the outcome of a won slave fight: a title and a button chosen by the opening argument, the
 * opponent, and the experience and money gained. Loading hides the item cells and records the
 * layout's columns, and a fill then places the amounts by those records. Each button, like the tap
 * area, closes the screen together with the playback window.
 */
#include "gamemain/windows/combat/slave_victory.h"

#include "gamemain/shared/logger.h"

namespace {
enum Tag {
    kRobTitle = 1001,  // The titles and the buttons are in the order of the modes.
    kSaveTitle = 1002,
    kResistTitle = 1003,
    kRobOk = 1004,
    kSaveOk = 1005,
    kResistOk = 1006,
    kTapArea = 1012,
    kExperienceIcon = 10073,
    kExperience = 10074,
    kMoneyIcon = 10075,
    kMoney = 10076,
    kMaleOpponent = 10110,
    kFemaleOpponent = 10111,
    kOpponentName = 10112,
    kOpponentLevel = 10113,
    kItem1 = 100700,
    kItem2 = 100710,
    kItem3 = 100720,
};
}

GWindowCombatWinSlave::GWindowCombatWinSlave()
    : ResultScreen({.name = "GWindowCombatWinSlave",
                    .layout = "combatwin_slave.layout.xml",
                    .zOrder = kZOrder,
                    .modal = true}) {}

void GWindowCombatWinSlave::onLoad() {
    for (const int tag : {kRobOk, kSaveOk, kResistOk, kTapArea}) onTap(tag, [this] { dismiss(); });
    // Taken before any fill, since show() moves the nodes and the columns must stay those of the
    // layout.
    m_experience = {node(kExperienceIcon), label(kExperience)};
    m_money = {node(kMoneyIcon), label(kMoney)};

    // A slave fight brings no items, so the amounts move up into their room.
    for (const int tag : {kItem1, kItem2, kItem3}) node(tag).parent().hide();
    // Worked out before the loop below moves the icon it is measured from. With the icon at 100
    // and an item panel 90 high, all four nodes go to 160.
    const float y = node(kExperienceIcon).position().y + node(kItem2).parent().size().height * 2 / 3;
    for (const int tag : {kExperienceIcon, kExperience, kMoneyIcon, kMoney}) node(tag).setY(y);
}

void GWindowCombatWinSlave::fill() {
    const CombatWinSlaveArg& result = getUserData();
    logInfo(".. GWindowCombatWinSlave open type:%d ", openArgument());
    // The argument is an offset from 0 to 2: 1 gives title 1002 and button 1005.
    showOnly(kRobTitle + openArgument(), {kRobTitle, kSaveTitle, kResistTitle});
    showOnly(kRobOk + openArgument(), {kRobOk, kSaveOk, kResistOk});
    showOnly(result.opponentSex == 0 ? kMaleOpponent : kFemaleOpponent, {kMaleOpponent, kFemaleOpponent});
    label(kOpponentName).setText(result.name);
    label(kOpponentLevel).setText("LV" + std::to_string(result.level));
    m_experience.show(result.exp, m_experience);
    // Without experience, money takes over its column, so that no gap is left there.
    m_money.show(result.money, result.exp != 0 ? m_money : m_experience);
}

void GWindowCombatWinSlave::Amount::show(int amount, const Amount& column) const {
    icon.setVisible(amount != 0).setX(column.iconX);
    value.setVisible(amount != 0).setX(column.valueX).setNumber(amount);
}
