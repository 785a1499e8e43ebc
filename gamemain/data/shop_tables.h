#pragma once

#include <array>
#include <map>
#include <string>

#include "gamemain/data/table_rows.h"
#include "gamemain/shared/singleton.h"

/// How the shop shows one of its goods; the server names the price.
struct ShopUnit {
    int id = 0;
    std::string name;
    int itemId = 0;
    std::string description;  ///< for the health refill, a pattern for `formatText`
};

class ShopGoodsTable : public Singleton<ShopGoodsTable> {
public:
    bool loadFromFile();
    const ShopUnit* getShopGoodById(int goodsId) const { return m_rows.findById(goodsId); }

private:
    ListedRows<ShopUnit> m_rows;
};

/// How often goods may be bought.
class ShopLimitTable : public Singleton<ShopLimitTable> {
public:
    /// By VIP level, 0 to 10.
    using Limits = std::array<int, 11>;

    bool loadFromFile();
    const Limits* getShopLimitByGoodsId(int goodsId) const;

private:
    std::map<int, Limits> m_limits;
};

/// The step from one VIP level to the next.
struct PrepayVipData {
    int nextLevel = 0;
    int totalRecharge = 0;  ///< needed to reach `nextLevel`
    int gift = 0;           ///< the number that the VIP screen promises for it
};

class PrepayVipTable : public Singleton<PrepayVipTable> {
public:
    bool loadFromFile();
    /// The step that follows a VIP level: the row at that position of the file.
    const PrepayVipData* getPrepayVip(int vip) const { return m_rows.at(vip); }
    /// The number of rows, which is the top VIP level.
    int getMaxId() const { return m_rows.size(); }

private:
    ListedRows<PrepayVipData> m_rows;
};

/// What a VIP level grants. The client only shows these.
struct PrivilegeUnit {
    int id = 0;  ///< the VIP level
    bool skipsCombat = false;
    int silverRateTenths = 0;
    int extraSlaves = 0;  ///< logged, never shown
    int healthRefills = 0;
    int staminaRefills = 0;
    int instanceResets = 0;
    int arenaChallenges = 0;
};

class PrivilegeTable : public Singleton<PrivilegeTable> {
public:
    bool loadFromFile();
    int getSize() const { return m_rows.size(); }
    const PrivilegeUnit* getPrivilegeByIndex(int index) const { return m_rows.at(index); }

private:
    ListedRows<PrivilegeUnit> m_rows;
};

/// An offer for card souls. The kinds are award sub-types: 7 to 9 are the three souls.
struct SoulExchangeData {
    static constexpr int kMoneyKind = 6;

    int paidKind = 0;
    int paidCount = 0;
    int givenKind = 0;
    int givenCount = 0;

    bool operator==(const SoulExchangeData&) const = default;
};

/// The offers of souls for souls, then those of souls for money.
class SoulExchangeTable : public Singleton<SoulExchangeTable> {
public:
    /// False when either file is missing; the other loads all the same.
    bool loadFromFile();
    /// By position; null also for an offer that costs nothing.
    const SoulExchangeData* getSoulExchangeById(int index) const;
    /// The number of offers.
    int getMaxId() const { return m_rows.size(); }

private:
    ListedRows<SoulExchangeData> m_rows;
};
