#include "gamemain/shared/awards.h"

#include <gmock/gmock.h>

#include "netpackets/messages/records.h"

namespace MiscUtils {
namespace {

qk::CAward award(uint16_t type, uint16_t subType, int64_t count, uint32_t itemId = 0) {
    return {.m_Type = type, .m_SubType = subType, .m_ItemID = itemId, .m_ItemCount = count};
}

TEST(Awards, EachKindFillsItsFieldOrBecomesItsPseudoItem) {
    const std::tuple<qk::CAward, qkCAwardDataMap, int> cases[] = {
        {award(1, 1, 7), {.money = 7}, 3047},
        {award(1, 2, 7), {.gold = 7}, 3046},
        {award(1, 3, 7), {.health = 7}, 0},
        {award(1, 4, 7), {.token = 7}, 0},
        {award(1, 6, 7), {.attr6 = 7}, 0},
        {award(1, 7, 7), {.soul7 = 7}, 3043},
        {award(1, 8, 7), {.soul8 = 7}, 3044},
        {award(1, 9, 7), {.soul9 = 7}, 3045},
        {award(1, 14, 7), {.attr14 = 7}, 0},
        {award(1, 15, 7), {.attr15 = 7}, 3062},
        {award(5, 9, (1LL << 32) + 7), {.kind5 = 7}, 3049},
        {award(4, 1, 7, 1203), {.itemId = 1203, .itemCount = 7}, 1203},
        {award(1, 10, 7), {}, 0},
        {award(6, 1, 7, 1203), {}, 0},
    };
    for (const auto& [given, plain, itemId] : cases) {
        SCOPED_TRACE(testing::Message() << given.m_Type << "/" << given.m_SubType);
        const qkCAwardDataMap asItem{.itemId = itemId, .itemCount = 7};
        EXPECT_EQ(parseQKCAward(given, false), plain);
        EXPECT_EQ(parseQKCAward(given, true), itemId != 0 ? asItem : plain);
    }
}

}  // namespace
}  // namespace MiscUtils
