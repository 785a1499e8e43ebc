#pragma once

#include "gamemain/logic/hero/growth_results.h"
#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/growth/growth_playback.h"

struct GWindowIntensifyResult_EventListener : ListenerOf<class GWindowIntensifyResult> {
    void btnContinueCallback();
    TapSound btnLayerEventCallback();
};

/// Plays back what a piece or a book has gained over `GameLogic_Hero`'s copy from before the request.
/// Its argument is an `eIntensifyType`; without one it shows an intensifying.
class GWindowIntensifyResult : public Screen<GWindowIntensifyResult_EventListener>,
                               public TakesRecord<StoredItem> {
public:
    GWindowIntensifyResult();
    bool open(GameScene* scene) override { return open(INTENSIFY_RESULT_INTENSIFY, scene); }
    bool open(int mode, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void updateHeroInfo();
    int titleFor(const ItemObject& before, const ItemObject& after) const;
    /// These return the rows that they have filled.
    std::vector<NodeHandle> fillBookRows(const EquipAttributes& before, const EquipAttributes& after) const;
    std::vector<NodeHandle> fillPieceRow(const ItemObject& before, const ItemObject& after) const;
    NodeHandle fillRow(size_t index, int attribute, std::string_view before, std::string_view after,
                       bool changed) const;

    int m_mode = INTENSIFY_RESULT_INTENSIFY;
    GrowthPlayback m_playback;
};
