#pragma once

#include <array>
#include <string>

#include "gamemain/data/table_rows.h"
#include "gamemain/shared/singleton.h"
#include "gamemain/ui/window_ids.h"

/// What ends a guide step; the comments name its `params`.
enum GuideType : int {
    GUIDE_TYPE_MISSION = 1,        ///< chapter, scenario
    GUIDE_TYPE_WINDOW_OPEN = 2,    ///< window id
    GUIDE_TYPE_WINDOW_CLOSE = 3,   ///< window id
    GUIDE_TYPE_EQUIP_ITEM = 4,     ///< formation slot, equipment slot, item id
    GUIDE_TYPE_JIUGUAN_BET = 5,    ///< bet place, least bet
    GUIDE_TYPE_EQUIP_CARD = 6,     ///< formation slot
    GUIDE_TYPE_CARD_INFO_POS = 7,  ///< card index
    GUIDE_TYPE_CARD_HP = 8,
    GUIDE_TYPE_DIALOG_CLOSE = 9,
    GUIDE_TYPE_INTRO_TALK = 10,  ///< where to resume after a login
};

/// What a guide step waits for before it starts; any other value is no condition.
enum GuideCondition : int {
    GUIDE_COND_MISSION = 1,  ///< chapter, scenario, step index
    GUIDE_COND_LEVEL = 2,    ///< role level
    GUIDE_COND_NEW_PLAYER = 3,
};

/// One step of the guide for new players.
struct GuideStep {
    static constexpr WindowId kNoWindow{};

    /// The window that a step waits to see opened or closed.
    WindowId targetWindow() const { return static_cast<WindowId>(params[0]); }

    int id = 0;
    WindowId focusWindow = kNoWindow;  ///< the window of the node that the player must touch
    int focusTag = 0;
    GuideType type{};
    std::array<int, 3> params{};
    std::string talk;  ///< empty for no bubble
    GuideCondition condition{};
    std::array<int, 3> conditionParams{};
};

class NewhandGuideCfgTable : public Singleton<NewhandGuideCfgTable> {
public:
    bool loadTable();

    const GuideStep* get(int id) const { return m_rows.findLoaded(id); }
    /// The first step with a greater id; 0 when there is none.
    int getNextId(int id) const;
    int getMaxStepId() const { return m_rows.largestId(); }

private:
    IndexedRows<GuideStep> m_rows{128};
};

inline NewhandGuideCfgTable& guideTable() {
    return NewhandGuideCfgTable::instance();
}
