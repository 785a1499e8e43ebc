#pragma once

#include <vector>

#include "gamemain/logic/hero/stored_item.h"
#include "gamemain/ui/screen.h"

struct GWQuality_EventListener : ListenerOf<class GWindowQuality> {
    void btnStarTabCallback(int stars);
    /// Without a place, the card is not owned.
    void btnRequestCallback(int cardId, std::optional<ItemPlace> place);
};

/// The cards of one star rank with their souls: to raise the quality of an owned one, or to gain another.
/// It is opened with the rank. The game does not register it.
class GWindowQuality : public Screen<GWQuality_EventListener> {
public:
    static constexpr int kMostStars = 6;

    GWindowQuality();
    using Screen::open;
    bool open(int stars, GameScene* scene) override;

private:
    struct sQualityUnit {
        int id = 0;
        /// In the formation or the card bag; none for a card that the player lacks.
        std::optional<ItemPlace> place = {};
        int quality = 0;
        int level = 1;
        int group = 0;
    };
    using Units = std::vector<sQualityUnit>;

    void onLoad() override;
    void fill() override;

    void addOwned(Units& units, eHeroItemFieldType field, int places) const;
    void addLacking(Units& units) const;
    void fillRow(const NodeHandle& row, const Units& units);
    void fillCell(const NodeHandle& cell, const sQualityUnit& unit);

    int m_stars = kMostStars;
};
