#pragma once

#include <cstdint>

#include "gamemain/logic/hero/hero_records.h"
#include "gamemain/ui/screen.h"

/// The silver that was paid back.
template <>
struct WindowRecord<PWN_EXPLORE_ITEM_FAIL> : RecordIs<int32_t> {};

struct GWExploreItem_EventListener : ListenerOf<class GWindowExploreItem> {
    TapSound btnBeatCallback(int pot);
    void btnCancelCallback();
};

/// Sells a blow at one of several pots, which may hold the wanted item. The game does not register it.
class GWindowExploreItem : public Screen<GWExploreItem_EventListener>, public TakesRecord<ExploreRecord> {
public:
    GWindowExploreItem();
    /// An outcome leaves the goods, the price and the pots as they were.
    void setUserData(const ExploreRecord& record) override;

private:
    friend Listener;
    void onLoad() override;
    void fill() override;
    void onBeforeFrame() override;

    void startWaiting();
    void doBeatAnimation();
    void onBeatAnimationEnd();

    /// From a tap until its beat has been seen, no other pot can be struck.
    bool m_busy = false;
    uint32_t m_busySince = 0;
    int m_chosenPot = 0;
};

struct GWExploreItemFail_EventListener : ListenerOf<class GWindowExploreItemFail> {
    void btnOkCallback();
};

/// Says that the pot was empty. The game does not register it.
class GWindowExploreItemFail : public Screen<GWExploreItemFail_EventListener>, public TakesRecord<int32_t> {
public:
    GWindowExploreItemFail();

private:
    void onLoad() override;
    void fill() override;
};
