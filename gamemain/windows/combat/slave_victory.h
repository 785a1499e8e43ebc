#pragma once

#include "gamemain/logic/combat/combat_results.h"
#include "gamemain/windows/combat/result_screen.h"

/// A won slave fight; it is opened with a `SlaveResultMode`.
class GWindowCombatWinSlave : public ResultScreen<>, public TakesRecord<CombatWinSlaveArg> {
public:
    GWindowCombatWinSlave();

private:
    /// An icon and a label, with their places in the layout.
    struct Amount {
        Amount() = default;
        Amount(const NodeHandle& iconNode, const LabelHandle& label)
            : icon(iconNode), value(label), iconX(icon.position().x), valueX(value.position().x) {}
        /// In the place of `column`; 0 hides it.
        void show(int amount, const Amount& column) const;

        NodeHandle icon;
        LabelHandle value;
        float iconX = 0;
        float valueX = 0;
    };

    void onLoad() override;
    void fill() override;

    Amount m_experience;
    Amount m_money;
};
