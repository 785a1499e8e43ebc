#pragma once

#include "gamemain/logic/hero/growth_results.h"
#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/ui/screen.h"
#include "gamemain/windows/growth/growth_playback.h"

struct GWindowCultivateResult_EventListener : ListenerOf<class GWindowCultivateResult> {
    void btnContinueCallback();
    TapSound btnLayerEventCallback();
};

/// Plays back what a card has gained. Its argument is an `eCultivateType`; without one it shows a feeding.
class GWindowCultivateResult : public Screen<GWindowCultivateResult_EventListener>,
                               public TakesRecord<StoredItem> {
public:
    GWindowCultivateResult();
    bool open(GameScene* scene) override { return open(CULTIVATE_RESULT_FEED_CARD, scene); }
    bool open(int mode, GameScene* scene) override;

private:
    friend Listener;
    void onLoad() override;
    void updateHeroInfo();
    void showValues(const ItemObject& card) const;
    /// Fills the mode's block, and returns its title's tag.
    int showBlock(const CardAttributes& before, const CardAttributes& after) const;
    void showLevelBlock(bool shown) const;

    int m_mode = CULTIVATE_RESULT_FEED_CARD;
    GrowthPlayback m_playback;
};
