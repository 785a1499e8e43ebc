#pragma once

#include <optional>

#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/common/item_records.h"

class RowList;

enum class InheritSide { Source, Target };

struct GWInherit_EventListener : ListenerOf<class GWindowInherit> {
    void btnBackCallback();
    void btnInheritTypeCallback();
    TapSound btnInheritSubmitCallback(int payMode);
    void btnInheritObjectCallback(InheritSide side, const StoredItem& card, size_t rowsBelow);
};

/// Picks a grown card, and one of less than half its level that takes its growth over.
class GWindowInherit : public Screen<GWInherit_EventListener>, public TakesRecord<ItemObject> {
public:
    GWindowInherit();
    /// Presets the source. With anything but a card, the next opening fails.
    void setUserData(const ItemObject& source) override;
    using Screen::open;
    bool open(GameScene* scene) override;

private:
    friend Listener;
    struct Candidate;

    void onLoad() override;
    void updatecontent();
    void listSources();
    void listTargets();
    /// Rebuilds a list, the last candidate on top, and puts its marker on `chosen`.
    RowList setInheritList(InheritSide side, const std::vector<Candidate>& candidates,
                           const std::optional<StoredItem>& chosen);
    void setInheritUnit(InheritSide side, const NodeHandle& row, const Candidate& candidate);
    void markRow(InheritSide side, size_t rowsBelow) const;

    std::optional<StoredItem> m_pInheritObj;
    std::optional<StoredItem> m_target;
    bool m_presetIsNoCard = false;
    /// Where in its view the target's marker stood when the source last changed.
    float m_targetHeight = 0;
};
