#pragma once

#include <cstdint>
#include <vector>

#include "gamemain/logic/game_logic.h"
#include "gamemain/logic/shop/shop_records.h"

namespace qk {
struct CAnsBuyItem;
struct CAnsChipExchange;
struct CAnsGetChipExchangeList;
struct CAnsGetGlodNum;
struct CAnsGetMallInfo;
struct CAnsGetOrderNumber;
struct CAnsGetRechargeForm;
struct CErrorAns;
}  // namespace qk

/// The mall, the chip exchange and recharging. A sender gives false when there is no connection. A list, and
/// a pointer into it, holds until the next answer of its kind.
class GameLogic_Gold : public GameLogic {
public:
    static constexpr LogicId kId = LOGIC_GOLD;

    GameLogic_Gold();
    void onEnterGameScene() override;

    // Recharging

    bool sendGetGoldRechargeData();
    /// Asks for the total recharge, which the VIP screen needs: send it before opening that.
    bool sendGetRechargeGoldNumReq();
    /// For the channel bridges: the answer resumes their payment. `pay` is in whole units of the currency.
    bool sendNewPayOrderIdReq(int pay);
    const std::vector<GoldRechargeData>& getRechargeList() const { return mRechargeList; }

    // The mall

    bool sendGetShopGoodsReq();
    /// For the shop as it opens: asks for its goods and chip offers at once unless they came since the login.
    void askShopUnlessKnown();
    /// With `useAfterBuy`, a usable item is used at once instead of being shown.
    bool sendShopBuyGoodsReq(int goodsId, int count, bool useAfterBuy);
    const std::vector<GoldShopData>& getShopGoods() const { return mShopGoods; }
    /// Null for goods that are not on sale.
    const GoldShopData* getShopGoodByGoodsId(int goodsId) const;

    // Chips

    bool sendGetChipListReq();
    bool sendChipExchangeReq(int goodsId);
    const std::vector<sChipData>& getShopChips() const { return mShopChips; }

    bool getNeedUpdate() const { return mNeedUpdate; }
    void setNeedUpdate(bool needed) { mNeedUpdate = needed; }

private:
    void handleGetGoldRechargeData(const qk::CAnsGetRechargeForm& answer);
    void handGetRechargeGoldNumRep(const qk::CAnsGetGlodNum& answer);
    void recvNewPayOrderIdAns(const qk::CAnsGetOrderNumber& answer);
    void recvNewPayOrderIdErr(const qk::CErrorAns& refusal);
    void handGetShopGoodsRep(const qk::CAnsGetMallInfo& answer);
    void handShopBuyGoodsRep(const qk::CAnsBuyItem& answer);
    void handGetChipListRep(const qk::CAnsGetChipExchangeList& answer);
    void handChipExchangeRep(const qk::CAnsChipExchange& answer);
    void handChipExchangeErr(const qk::CErrorAns& refusal);

    std::vector<GoldRechargeData> mRechargeList;
    std::vector<GoldShopData> mShopGoods;
    std::vector<sChipData> mShopChips;
    bool mGoodsKnown = false;  ///< the goods came since the login
    bool mChipsKnown = false;  ///< the chip offers came since the login
    bool mUseAfterBuy = false;
    bool mNeedUpdate = false;
};
