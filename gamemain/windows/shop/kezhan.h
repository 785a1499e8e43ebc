#pragma once

#include <optional>
#include <vector>

#include "gamemain/logic/hero/hero_records.h"
#include "gamemain/ui/screen.h"

struct GWKezhan_EventListener : ListenerOf<class GWindowKezhan> {
    void layBuyCardTagCallback(int tab);
    void layBuyMoneyTagCallback();
    void btnBuyCallback(int cardId);
    void btnSellSoulCallback(int offerIndex);
    void btnGetSoulCallback();
    void btnBackCallback();
};

/// The inn, where souls buy cards or are exchanged. Its argument and its record are both a `CardShopEvent`.
/// The game does not register it.
class GWindowKezhan : public Screen<GWKezhan_EventListener>, public TakesRecord<CardShopEvent> {
public:
    GWindowKezhan();
    using Screen::open;
    bool open(int event, GameScene* scene) override;

private:
    friend Listener;

    /// What the list was built from.
    struct Listed {
        int tab = 0;
        uint32_t cardsUpdateTime = 0;
        size_t rows = 0;
    };

    void onLoad() override;
    void fill() override;
    void selectTab(int tab);
    bool isListCurrent() const;
    void resetScrollView();
    /// Card ids, or on the soul tab the positions of the offers.
    std::vector<int> entriesOfTab() const;
    void showCard(const NodeHandle& cell, int cardId);
    void showSoulOffer(const NodeHandle& cell, int offerIndex);
    void updateTagBtnList();
    void updateSoulInfo();

    int m_tab = 0;
    std::optional<Listed> m_listed;
};
