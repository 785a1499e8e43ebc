/*
 * Checks the largest count a buyer may choose against a table of funds, prices and limits.
 */
#include "gamemain/windows/shop/price.h"

#include <gtest/gtest.h>

namespace {

TEST(ShopPrice, TheLargestCountStaysWithinFundsLimitAnd99) {
    struct Case {
        int64_t funds;
        int price;
        int limit;
        int largest;
    };
    // A limit of -1 means none, while 0 forbids buying. A price of zero or less leaves just the
    // limit and 99. Funds of 2^32 would become 0 if cut to 32 bits.
    const Case cases[] = {
        {95, 10, -1, 9},
        {95, 10, 3, 3},
        {95, 10, 0, 0},
        {9, 10, -1, 0},
        {1000, 1, -1, 99},
        {1000, 1, 500, 99},
        {0, 0, -1, 99},
        {0, 0, 4, 4},
        {5, -1, -1, 99},
        {-20, 10, -1, 0},
        {int64_t{1} << 32, 1, -1, 99},
    };
    for (const Case& given : cases) {
        EXPECT_EQ(largestCount({.price = given.price, .lastBuyTimes = given.limit}, given.funds),
                  given.largest)
            << given.funds << " for a price of " << given.price << ", limit " << given.limit;
    }
}

}  // namespace
