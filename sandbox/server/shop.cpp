// The mall and the chip exchange.

#include "netpackets/messages/shop.h"

#include <algorithm>
#include <map>

#include "sandbox/server/kit/feature.h"
#include "sandbox/server/kit/refusal.h"

namespace sandbox {
namespace {

constexpr const char* kGoods = "config/etc/shop.csv";
constexpr const char* kLimits = "config/etc/shoplimit.csv";
constexpr const char* kChipOffers = "sandbox/chips.csv";
constexpr int kNoLimit = -1;
constexpr int kMostAtOnce = 99;
constexpr int kTopVip = 10;
constexpr int kSoulsShort = 2028;
enum PriceType { kInGold = 1, kInSilver = 2, kInBlueSouls = 3 };

// Sells the mall's goods for gold, silver or souls, and trades chips for items. Prices and offers
// come from the content tables. The feature's own state is `m_bought`, which counts purchases by
// goods id; `purchasesLeft` sets it against the limit for the player's VIP level, both for the
// list and for `buy`.
class Shop : public Feature {
public:
    explicit Shop(GameServer& owner) : Feature(owner) {
        handle(&Shop::listGoods, &Shop::buy, &Shop::listChips, &Shop::exchangeChips);
        keep("shop.bought", m_bought);
    }

    /// The mall lists every row of its table.
    void note(Records& records) const override {
        records["mall goods"] = static_cast<int>(content().rows(kGoods).size());
    }

private:
    // Returns -1 for goods without a limit and 0 when they are used up.
    int purchasesLeft(int goodsId) {
        const Row* limits = content().findRow(kLimits, goodsId);
        if (!limits) return kNoLimit;
        // The columns run from `vip0` to `vip10`, so a level outside that range takes the nearest
        // one.
        const int limit = limits->number("vip" + std::to_string(std::clamp(player().vip, 0, kTopVip)));
        // The floor at 0 keeps an exceeded limit from coming out as -1, which would read as no
        // limit.
        return std::max(limit - m_bought[goodsId], 0);
    }

    void pay(int priceType, int price) {
        if (priceType == kInGold) return player().spend(award::gold(price));
        if (priceType == kInSilver) return player().spend(award::silver(price));
        // Type 3 pays with souls of kind 0, type 4 with kind 1, and so on. The check stands before
        // the spending so that a shortage is refused with the souls' own code.
        require(entryAt(player().souls, priceType - kInBlueSouls) >= price, kSoulsShort);
        player().spend(award::souls(priceType - kInBlueSouls, price));
    }

    qk::CAnsGetMallInfo listGoods(const qk::CReqGetMallInfo&) {
        qk::CAnsGetMallInfo answer;
        for (const Row& goods : content().rows(kGoods)) {
            answer.m_MallInfo.AddOneItem({.m_GoodsID = goods.id(),
                                          .m_PriceType = goods.number("price_type"),
                                          .m_Price = goods.number("price"),
                                          .m_LastBuyTimes = purchasesLeft(goods.id())});
        }
        return answer;
    }

    qk::CAnsBuyItem buy(const qk::CReqBuyItem& request) {
        const Row& goods = content().row(kGoods, request.m_ItemID);
        const int count = request.m_Count;
        const int left = purchasesLeft(goods.id());
        // The count comes from the client. A negative one would make the price negative, and the
        // upper bound keeps the products below small.
        require(count > 0 && count <= kMostAtOnce);
        // No limit needs its own test, since a count of 1 or more is greater than -1.
        require(left == kNoLimit || count <= left, kNoTriesLeft);
        // Payment comes before the goods, so a purchase refused for lack of souls hands out
        // nothing.
        pay(goods.number("price_type"), goods.number("price") * count);
        // One purchase may hold several items: 3 purchases of a row with a count of 5 give 15
        // items.
        const qk::CAward bought =
            player().gain(award::goods(goods.number("item"), goods.number("count") * count));
        // Counts purchases and not items, so those 15 items use up 3 of the limit.
        m_bought[goods.id()] += count;
        return {.m_Awards = {bought}};
    }

    qk::CAnsGetChipExchangeList listChips(const qk::CReqGetChipExchangeList&) {
        qk::CAnsGetChipExchangeList answer;
        for (const Row& offer : content().rows(kChipOffers)) {
            answer.m_List.AddOneItem({.m_GoodsID = offer.id(),
                                      .m_ChipID = offer.number("chip"),
                                      .m_CurCount = player().count(offer.number("chip")),
                                      .m_NeedCount = offer.number("needed")});
        }
        return answer;
    }

    qk::CAnsChipExchange exchangeChips(const qk::CReqChipExchange& request) {
        const Row& offer = content().row(kChipOffers, request.m_ItemID);
        // An exchange trades one batch of `needed` chips. Unlike `buy`, it is not counted against
        // a limit.
        player().spend(award::goods(offer.number("chip"), offer.number("needed")));
        return {.m_Awards = {player().gain(award::goods(offer.number("item")))}};
    }

    std::map<int, int> m_bought;  ///< by goods id
};

const Enrol<Shop> kShop;

}  // namespace
}  // namespace sandbox
