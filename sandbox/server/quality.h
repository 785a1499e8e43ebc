#pragma once

#include <map>
#include <optional>

#include "netpackets/messages/quality.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {

/// The souls of single cards, which buy the card, raise its quality, or are sold.
class CardSouls : public Feature {
public:
    explicit CardSouls(GameServer& owner);
    void makeVeteran() override;
    /// Tells the client of every count that has changed.
    void tick() override;

    /// By card id. A new role has a few, since nothing else here gives any.
    std::map<int, int> souls{{7, 1}, {13, 3}, {19, 2}};
    /// They make up for any card's.
    int universal = 0;

private:
    qk::CAnsQualityGetHeroSoul list(const qk::CReqQualityGetHeroSoul& request);
    qk::CAnsQualityExchange buyCard(const qk::CReqQualityExchange& request);
    qk::CAnsHeroSoulSell sell(const qk::CReqHeroSoulSell& request);
    qk::CAnsQualityUp raise(const qk::CReqQualityUp& request);
    qk::CAnsQuailtyReset reroll(const qk::CReqQuailtyReset& request);
    void spend(int cardId, int count);

    /// Empty until the client has asked.
    std::optional<std::map<int, int>> m_told;
};

}  // namespace sandbox
