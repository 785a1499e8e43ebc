#pragma once

#include <array>
#include <optional>

#include "gamemain/logic/activity/scratch_logic.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/activity/scratch_wallet.h"

struct GWActiveGuaGuaLe_EventListener : ListenerOf<class GWindowActiveGuaGuaLe> {
    void btnGuaGuakan();
};

/// The scratch cards' page under the activity bar.
class GWindowActiveGuaGuaLe : public Screen<GWActiveGuaGuaLe_EventListener> {
public:
    GWindowActiveGuaGuaLe();

private:
    void onLoad() override;
    void fill() override;
};

struct GWGuaGuaLe_EventListener : ListenerOf<class GWindowGuaGuaLe> {
    void btnCancelCallback();
    TapSound btnGuaLayerMoveCallback();
};

/// The card itself, whose cells are revealed by dragging over them.
class GWindowGuaGuaLe : public Screen<GWGuaGuaLe_EventListener>, public TakesRecord<CellsScratched> {
public:
    GWindowGuaGuaLe();

    void setUserData(const CellsScratched& record) override;

private:
    friend Listener;

    struct Cell {
        void show(const GuaGuaLeInfo::Cell& state);
        void setHeroCard(int heroId);
        void setGoldNum(int heroId) const;

        NodeHandle face;
        NodeHandle holder;
        NodeHandle goldMark;
        LabelHandle gold;
        NodeHandle highlight;
        NodeHandle portrait;  ///< made when it is first needed
    };

    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;

    std::optional<size_t> getTouchCardIndex() const;
    void updateWindowContent();
    void setArardSpritSelected(bool selected) const;
    void finishCard();

    std::array<Cell, GuaGuaLeInfo::kCells> m_cells;
    ScratchWallet m_wallet;
    /// The tick at which the whole card was first seen.
    std::optional<uint32_t> m_revealedAt;
};
