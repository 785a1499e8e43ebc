/*
 * Fills the shop, VIP and soul exchange tables from CSV files and answers the two lookups that
 * need more than a position or an id. The column numbers in each lambda follow the layout of its
 * file, so the two have to change together. The listed tables append to what they hold, so they
 * are to be loaded once.
 */
#include "gamemain/data/shop_tables.h"

#include "gamemain/data/csv.h"

bool ShopGoodsTable::loadFromFile() {
    return loadCsv({"config/etc/shop.csv"}, [this](const CsvRow& row) {
        m_rows.append(
            {.id = row.id(), .name = row.string(2), .itemId = row.number(3), .description = row.string(9)});
    });
}

bool ShopLimitTable::loadFromFile() {
    return loadCsv({"config/etc/shoplimit.csv"}, [this](const CsvRow& row) {
        int column = 2;
        // Columns 2 to 12 fill levels 0 to 10, so the limit for level 3 is read from column 5.
        for (int& limit : m_limits[row.id()]) limit = row.number(column++);
    });
}

const ShopLimitTable::Limits* ShopLimitTable::getShopLimitByGoodsId(int goodsId) const {
    const auto found = m_limits.find(goodsId);
    return found == m_limits.end() ? nullptr : &found->second;
}

bool PrepayVipTable::loadFromFile() {
    return loadCsv({"config/etc/PrepayVip.csv"}, [this](const CsvRow& row) {
        // `getPrepayVip` goes by position, so the rows have to stand in level order, the step out
        // of level 0 first.
        m_rows.append({.nextLevel = row.id(), .totalRecharge = row.number(2), .gift = row.number(3)});
    });
}

bool PrivilegeTable::loadFromFile() {
    return loadCsv({"config/etc/vipprivilege.csv"}, [this](const CsvRow& row) {
        m_rows.append({.id = row.id(),
                       .skipsCombat = row.text(2) == "TRUE" || row.text(2) == "true",
                       .silverRateTenths = row.number(3),
                       .extraSlaves = row.number(4),
                       .healthRefills = row.number(5),
                       .staminaRefills = row.number(6),
                       .instanceResets = row.number(7),
                       .arenaChallenges = row.number(8)});
    });
}

bool SoulExchangeTable::loadFromFile() {
    const bool forSouls = loadCsv({"config/etc/soultosoul.csv"}, [this](const CsvRow& row) {
        m_rows.append({.paidKind = row.number(1),
                       .paidCount = row.number(2),
                       .givenKind = row.number(3),
                       .givenCount = row.number(4)});
    });
    const bool forMoney = loadCsv({"config/etc/SoulToMoney.csv"}, [this](const CsvRow& row) {
        // The count received stands in front of what is paid here, unlike in the file above.
        m_rows.append({.paidKind = row.number(2),
                       .paidCount = row.number(3),
                       .givenKind = SoulExchangeData::kMoneyKind,
                       .givenCount = row.number(1)});
    });
    // Combined only now: `&&` between the two calls would skip the second file when the first is
    // missing.
    return forSouls && forMoney;
}

const SoulExchangeData* SoulExchangeTable::getSoulExchangeById(int index) const {
    const SoulExchangeData* offer = m_rows.at(index);
    // An offer without a price still keeps its position and counts in `getMaxId`.
    return offer && offer->paidCount != 0 ? offer : nullptr;
}
