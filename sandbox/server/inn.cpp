// The card shop and its souls, exploring for items, and composing equipment.

#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"
#include "netpackets/messages/item.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {
namespace {

/// The silver that a soul of each grade is worth; exchanges keep that worth.
constexpr std::array kSoulWorth{100, 300, 900};
// The quote in the constructor and the charge in explore() both read this, so the price shown and
// the price taken stay the same.
constexpr int kExploreSilver = 500;
constexpr int kPots = 8;
constexpr int kFindPercent = 50;

// Soul types are the award sub-types 7 to 9, so taking off kBlueSouls gives the index 0 to 2: type
// 8 is index 1, worth 300. The subtraction is done in long, which keeps an extreme type from
// overflowing where long is wider than int.
int worthOf(int soulType) {
    return entryAt(kSoulWorth, long{soulType} - award::kBlueSouls);
}

class Inn : public Feature {
public:
    explicit Inn(GameServer& owner) : Feature(owner) {
        handle(&Inn::offers, &Inn::buyCard, &Inn::sellSouls, &Inn::exchangeSouls, &Inn::explore,
               &Inn::compose);
        handle([](const qk::CReqGetExploreRequire& request) {
            return qk::CAnsGetExploreRequire{
                .m_GoodsId = request.m_GoodsId, .m_SilverCount = kExploreSilver, .m_PotCount = kPots};
        });
    }

private:
    qk::CAnsInExChangeHero offers(const qk::CReqInExChangeHero&) const {
        qk::CAnsInExChangeHero answer;
        // The list goes by previewLevel, while buyCard() goes by needLevel and needVip, so a
        // listed card need not be one that the player may buy yet.
        for (const auto& [id, card] : content().cards())
            if (card.previewLevel <= player().level)
                answer.m_Heros.AddOneItem({.m_HeroID = id, .m_Level = 1});
        return answer;
    }

    qk::CAnsExChangeHero buyCard(const qk::CReqExChangeHero& request) {
        const RoleCardProperty& card = content().card(static_cast<int>(request.m_HeroID));
        require(player().level >= card.needLevel, kLevelTooLow);
        require(player().vip >= card.needVip, kVipTooLow);
        // award::souls turns the grade into a soul sub-type, and the answer reports that same
        // sub-type as the currency paid.
        const qk::CAward price = award::souls(card.soulGrade, card.soulPrice);
        player().spend(price);
        player().gain(award::goods(card.itemId));
        return {.m_HeroID = request.m_HeroID, .m_Type = price.m_SubType, .m_Count = card.soulPrice};
    }

    /// The request names no count, so all of the kind are sold.
    qk::CAnsExchangeSilver sellSouls(const qk::CReqExchangeSilver& request) {
        // The exchange empties the pile and hands back what was in it. With nothing to sell it
        // puts 0 in place of 0, so the refusal on the next line leaves the souls as they were.
        // Four purple souls bring 4 * 300 = 1200 silver.
        const int count = std::exchange(entryAt(player().souls, long{request.m_Type} - award::kBlueSouls), 0);
        require(count > 0, kItemShort);
        const int silver = count * worthOf(request.m_Type);
        player().gain(award::silver(silver));
        return {.m_Type = request.m_Type, .m_SoulCount = count, .m_Silver = silver};
    }

    qk::CAnsExchangeSoul exchangeSouls(const qk::CReqExchangeSoul& request) {
        // Multiplying in 64 bits before dividing keeps the fraction until the end. 7 blue souls
        // for purple ones give 7 * 100 / 300 = 2, and all 7 are spent.
        const int64_t count =
            int64_t{request.m_Count} * worthOf(request.m_SrcType) / worthOf(request.m_DestType);
        // This refuses an exchange too small for one soul, such as 2 blue for purple (200 / 300 =
        // 0), and also a negative count, which would otherwise turn the spending round.
        require(count > 0, kItemShort);
        player().spend(award::souls(request.m_SrcType - award::kBlueSouls, request.m_Count));
        player().gain(award::souls(request.m_DestType - award::kBlueSouls, count));
        return {.m_DestType = request.m_DestType, .m_GetCount = static_cast<int32_t>(count)};
    }

    qk::CAnsExplore explore(const qk::CReqExplore& request) {
        // The lookup comes before the payment, so an unknown id is refused while the silver is
        // still there.
        const ItemProperty& wanted = content().anyItem(request.m_goodsId);
        player().spend(award::silver(kExploreSilver));
        // Zero doubles as the sign of a find. On a miss half the price comes back, so the player
        // is 250 silver down and gets no item.
        const int payBack = random().chance(kFindPercent) ? 0 : kExploreSilver / 2;
        player().gain(payBack == 0 ? award::goods(wanted.itemId) : award::silver(payBack));
        return {.m_PayBack = payBack, .m_Silver = kExploreSilver, .m_goodsId = wanted.itemId};
    }

    /// It costs twice what the piece sells for, and never fails.
    qk::CAnsComposeAward compose(const qk::CReqComposeAward& request) {
        // The price lookup refuses an unknown id before anything is spent. A piece that sells for
        // 150 costs 300.
        player().spend(award::silver(2 * content().equip(request.m_EquipId).sellPrice));
        player().gain(award::goods(request.m_EquipId));
        return {.m_EquipId = request.m_EquipId};
    }
};

const Enrol<Inn> kInn;

}  // namespace
}  // namespace sandbox
