// Selling, resolving and using what the bags hold, and buying refills.

#include "netpackets/messages/card.h"
#include "netpackets/messages/equipment.h"
#include "netpackets/messages/item.h"
#include "sandbox/server/kit/feature.h"

namespace sandbox {
namespace {

/// The first number of an item's effect.
enum Effect { kHealthEffect = 3, kStaminaEffect = 4, kSilverEffect = 5, kGiftEffect = 6, kTruceEffect = 7 };

constexpr int kRefillGold = 20;
constexpr int kSilverPerGold = 50;
constexpr int kSilverPerCardLevel = 100;
// Bounds the loop that opens gifts; other effects are multiplied and need no such limit.
constexpr int kMostUsedAtOnce = 99;

/// Takes the listed entries out of a bag.
template <class Entry>
std::vector<Entry> takeOut(std::vector<Entry>& bag, std::span<const qk::CResolveItem> list) {
    std::vector<Entry> taken;
    for (const qk::CResolveItem& item : list) {
        // The entry is blanked, not erased, so the indexes still to come keep their meaning. An
        // index listed twice finds id 0 the second time and is refused.
        taken.push_back(std::exchange(entryAt(bag, item.m_Index), {}));
        require(taken.back().id != 0);
    }
    // Erasing once at the end removes the blanked entries and keeps the order of the rest. It
    // relies on a default `Entry` having id 0.
    std::erase_if(bag, [](const Entry& entry) { return entry.id == 0; });
    return taken;
}

class Bag : public Feature {
public:
    explicit Bag(GameServer& owner) : Feature(owner) {
        handle(&Bag::sellItem, &Bag::sellPiece, &Bag::sellCards, &Bag::resolve, &Bag::use, &Bag::buy);
        // The price is the same for every refill and needs nothing from the player, so a lambda
        // without captures answers it.
        handle([](const qk::CReqGetCostGold& request) {
            return qk::CAnsGetCostGold{.m_Cost = kRefillGold, .m_Award = request.m_Award};
        });
    }

private:
    int payFor(int itemId, int count) {
        const int silver = content().anyItem(itemId).sellPrice * count;
        // Refuses what has no sale price, and a count of zero.
        require(silver > 0);
        player().gain(award::silver(silver));
        return silver;
    }

    qk::CAnsSoldItem sellItem(const qk::CReqSoldItem& request) {
        // Grids are counted from one here, while `takeOut` and `use` take indexes from zero.
        const int id = entryAt(player().items, request.m_GridID - 1L).id;
        player().spend(award::goods(id, request.m_ItemNum));
        return {.m_Silver = payFor(id, request.m_ItemNum)};
    }

    qk::CAnsSoldEquip sellPiece(const qk::CReqSoldEquip& request) {
        std::vector<Equip>& bag = player().equipment;
        // The id is copied before the erase, which removes the entry it is read from.
        const int id = entryAt(bag, request.m_GridID - 1L).id;
        bag.erase(bag.begin() + request.m_GridID - 1);
        return {.m_Silver = payFor(id, 1)};
    }

    /// A card gives half the souls that buy it, and silver for its levels.
    qk::CAnsResolveHero sellCards(const qk::CReqResolveHero& request) {
        Awards proceeds;
        for (const Card& card : takeOut(player().cards, request.m_Heros)) {
            const RoleCardProperty& definition = content().card(card.id);
            // The division rounds down: a price of 25 souls returns 12. A card of level 12 adds
            // 1200 silver.
            proceeds.push_back(award::souls(definition.soulGrade, definition.soulPrice / 2));
            proceeds.push_back(award::silver(card.level * kSilverPerCardLevel));
        }
        qk::CAnsResolveHero answer;
        answer.m_Awards.assign(player().gain(award::merged(proceeds)));
        return answer;
    }

    /// A piece gives a stone for each level, of a grade that rises with every second star.
    qk::CAnsResolveEquip resolve(const qk::CReqResolveEquip& request) {
        std::array<int, 3> stones{};
        Awards proceeds;
        for (const Equip& piece : takeOut(player().equipment, request.m_Equips)) {
            // Stars 1 and 2 give grade 0, 3 and 4 grade 1, 5 and above grade 2. The grade is also
            // added to the item id, so the three stones must have consecutive ids in this order.
            const int grade = std::clamp((content().equip(piece.id).star - 1) / 2, 0, 2);
            stones[grade] += piece.level;
            proceeds.push_back(award::goods(item::kLittleStone + grade, piece.level));
        }
        qk::CAnsResolveEquip answer{.m_LStone = stones[0], .m_NStone = stones[1], .m_HStone = stones[2]};
        answer.m_Awards.assign(player().gain(award::merged(proceeds)));
        return answer;
    }

    qk::CAnsUseProp use(const qk::CReqUseProp& request) {
        const EtcProperty& used = content().item(entryAt(player().items, request.m_Index).id);
        const int64_t count = request.m_Awards.m_ItemCount;
        // The request names both a position and an item; they must agree, so that a position that
        // no longer holds the expected item does not use up another one.
        require(used.itemId == static_cast<int>(request.m_Awards.m_ItemID) && count > 0);
        player().spend(award::goods(used.itemId, count));
        Awards effects;
        // For a gift, `effectAmount` is the star of the piece inside, not a quantity. Each gift
        // draws its own piece, so ten gifts can give different ones; other effects are simply
        // multiplied by the count.
        if (used.effectKind == kGiftEffect) {
            require(count <= kMostUsedAtOnce);
            for (int opened = 0; opened < count; ++opened) effects.push_back(giftOf(used.effectAmount));
        } else {
            effects.push_back(award::amount(amountOf(used.effectKind), used.effectAmount * count));
        }
        qk::CAnsUseProp answer;
        answer.m_Awards.assign(player().gain(award::merged(effects)));
        return answer;
    }

    // Gifts are not listed because `use` handles them before calling this. Any other effect is
    // refused.
    static award::Amount amountOf(int effect) {
        switch (effect) {
        case kHealthEffect: return award::kHealth;
        case kStaminaEffect: return award::kStamina;
        case kSilverEffect: return award::kSilver;
        case kTruceEffect: return award::kTruceSeconds;
        default: refuse(kBadRequest);
        }
    }

    // Collects the pieces of exactly this star, without books, from the whole table on each call.
    qk::CAward giftOf(int star) const {
        std::vector<int> ids;
        for (const auto& [id, piece] : content().equipment())
            if (piece.star == star && !piece.isBook()) ids.push_back(id);
        return award::goods(random().pick(ids));
    }

    qk::CAnsBuyAward buy(const qk::CReqBuyAward& request) {
        const qk::CAward& wanted = request.m_stAward;
        if (wanted.m_Type == award::kItem) {
            const EtcProperty& goods = content().item(static_cast<int>(wanted.m_ItemID));
            // Goods cost a fiftieth of their sale price in gold, rounded down but at least 1: 120
            // silver makes 2 gold, 30 makes 1. The requested count is not read.
            player().spend(award::gold(std::max(goods.sellPrice / kSilverPerGold, 1)));
            return {.m_stAward = player().gain(award::goods(goods.itemId))};
        }
        require(wanted.m_SubType == award::kHealth || wanted.m_SubType == award::kStamina);
        // The amount comes from the player's state, not from the request: a refill tops up to full
        // for the same 20 gold, whether 1 or 50 is missing.
        const qk::CAward missing = wanted.m_SubType == award::kHealth
                                       ? award::health(Player::kFullHealth - player().health)
                                       : award::stamina(Player::kFullStamina - player().stamina);
        // Checked before the gold is spent, so a player who is full, or above full, pays nothing.
        require(missing.m_ItemCount > 0, kAtMaximum);
        player().spend(award::gold(kRefillGold));
        return {.m_stAward = player().gain(missing)};
    }
};

const Enrol<Bag> kBag;

}  // namespace
}  // namespace sandbox
